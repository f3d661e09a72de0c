// vesko-assets: builds every picture, sheet, sound and font the game ships into one
// resources folder (Resources-gen/..., Resources-main/...), the layout the game's
// search paths expect.
//
//   vesko-assets --out DIR --font-latin F --font-latin-bold F --font-cjk F

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/render/TextureFile.h"
#include "tools/assets/CardArt.h"
#include "tools/assets/ShellArt.h"
#include "tools/assets/SoundSynth.h"
#include "tools/assets/TableArt.h"
#include "tools/assets/TextureFileWriter.h"
#include "tools/assets/TexturePacker.h"
#include "tools/assets/UiArt.h"

namespace fs = std::filesystem;

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "vesko-assets: %s\n", message.c_str());
  return 1;
}

void copyFont(const std::string& from, const fs::path& folder) {
  fs::copy_file(from, folder / fs::path(from).filename(), fs::copy_options::overwrite_existing);
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int i = 1; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  for (const char* required : {"--out", "--font-latin", "--font-latin-bold", "--font-cjk"}) {
    if (!args.count(required)) return fail(std::string("missing ") + required);
    if (std::string(required) != "--out" && !fs::exists(args[required]))
      return fail("font not found: " + args[required] + " (install fonts-dejavu-core and fonts-wqy-microhei)");
  }
  if (TTF_Init() != 0) return fail(std::string("TTF_Init: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

  try {
    const fs::path out = args["--out"];
    // Sheets an older build wrote as PNG would otherwise stay and be installed too.
    std::error_code ignored;
    for (int n = 0; n < 16; ++n)
      fs::remove(out / "Resources-gen" / "auto" / "resources-ipadhd" / ("pack-" + std::to_string(n) + ".png"), ignored);
    fs::remove(out / "Resources-main" / "images" / "bg-welcome.jpg", ignored);
    const fs::path fonts = out / "Resources-gen" / "fonts";
    const fs::path sheets = out / "Resources-gen" / "auto" / "resources-ipadhd";
    const fs::path sounds = out / "Resources-main" / "sound";
    for (const fs::path& p : {fonts, sheets, sounds}) fs::create_directories(p);

    copyFont(args["--font-latin"], fonts);
    copyFont(args["--font-latin-bold"], fonts);
    copyFont(args["--font-cjk"], fonts);

    // Each language's cards get a sheet to themselves (pack-0 Vietnamese, pack-1 English):
    // a table draws all its cards, faces, backs and highlights, from one texture.
    int cardSheets = 0;
    for (const std::string& language : assets::cardLanguages()) {
      const auto packed =
          assets::packPictures(assets::drawCardFrames({args["--font-latin-bold"], args["--font-cjk"]}, language), {});
      if (packed.size() != 1) return fail("the " + language + " cards need more than one sheet");
      cardSheets += assets::writeSheets(packed, sheets.string(), cardSheets);
    }
    std::vector<assets::NamedPicture> pictures = assets::drawUiFrames();
    for (auto& table : assets::drawTableFrames(args["--font-latin-bold"])) pictures.push_back(std::move(table));
    const assets::ShellFonts shellFonts{args["--font-latin"], args["--font-latin-bold"]};
    for (auto& shell : assets::drawShellFrames(shellFonts)) pictures.push_back(std::move(shell));
    const fs::path images = out / "Resources-main" / "images";
    fs::create_directories(images);
    // The welcome picture is a texture file like the sheets (the first frame waits for
    // it); the table backgrounds are real JPEGs; the icon, for the desktop, a PNG.
    for (const auto& image : assets::drawShellImages(shellFonts)) {
      const std::string path = (images / image.name).string();
      const std::string kind = fs::path(image.name).extension().string();
      if (kind == platform::kTextureFileExtension) {
        assets::writeTextureFile(image.picture, path);
      } else if (!(kind == ".jpg" ? image.picture.saveJpeg(path, 92) : image.picture.savePng(path))) {
        return fail("cannot write " + image.name + (kind == ".jpg" ? " (a JPEG must be opaque)" : ""));
      }
    }
    const int sheetCount =
        cardSheets + assets::writeSheets(assets::packPictures(std::move(pictures), {}), sheets.string(), cardSheets);

    int soundCount = 0;
    for (const auto& sound : assets::synthesiseGameSounds()) {
      if (!assets::writeMp3(sound.samples, (sounds / sound.file).string())) return fail("cannot encode " + sound.file);
      ++soundCount;
    }
    std::ofstream(out / "assets.stamp") << sheetCount << " sheets, " << soundCount << " sounds\n";
    std::printf("vesko-assets: %d sheets, %d sounds, 3 fonts into %s\n", sheetCount, soundCount, out.c_str());
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  IMG_Quit();
  TTF_Quit();
  return 0;
}
