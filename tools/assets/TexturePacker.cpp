/*
 * Packs pictures into sheets and describes them for the loader. Each picture is first trimmed,
 * optionally rotated and checked against the sheet limit; the results are sorted and laid out left
 * to right on shelves, with a new sheet started when the height runs out. A PackedFrame travels
 * with its pixels through these steps, gaining its trim data first and its position later, and the
 * property list is then written from it. Writing keeps each texture and its list under the same
 * number.
 */
#include "tools/assets/TexturePacker.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/render/TextureFile.h"
#include "tools/assets/TextureFileWriter.h"

namespace assets {
namespace {

struct Item {
  std::string name;
  Canvas stored;  // trimmed, possibly rotated
  PackedFrame frame;
};

// Smallest power of two not below v: 1025 gives 2048, 1024 stays 1024, and 0 gives 1.
int nextPowerOfTwo(int v) {
  int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Takes the picture by value so that its pixels can be moved, not copied, when nothing is trimmed.
// The frame's x and y stay 0 until packPictures places it.
Item prepare(NamedPicture picture, const PackOptions& options) {
  Item item;
  item.name = std::move(picture.name);
  PackedFrame& f = item.frame;
  f.name = item.name;
  f.sourceWidth = picture.picture.width();
  f.sourceHeight = picture.picture.height();
  Canvas::Box box{0, 0, f.sourceWidth, f.sourceHeight};
  if (options.trim) {
    box = picture.picture.opaqueBounds();
    if (box.w == 0) box = {0, 0, 1, 1};  // a fully clear picture keeps one pixel
  }
  f.trimLeft = box.x;
  f.trimTop = box.y;
  f.width = box.w;
  f.height = box.h;
  item.stored =
      (box.w == f.sourceWidth && box.h == f.sourceHeight) ? std::move(picture.picture) : picture.picture.crop(box);
  // Only the stored pixels turn; f.width and f.height keep the upright size, so a rotated frame
  // covers f.height by f.width pixels in the sheet.
  if (options.allowRotation && f.width > f.height) {
    item.stored = item.stored.rotatedClockwise();
    f.rotated = true;
  }
  // Padding is needed on both sides: with a limit of 2048 and padding 2, the longest side allowed
  // is 2044. The packing loop depends on this check, because it guarantees that the first item
  // fits on an empty sheet and so each round makes progress.
  if (item.stored.width() + 2 * options.padding > options.maxSize ||
      item.stored.height() + 2 * options.padding > options.maxSize)
    throw std::runtime_error("picture larger than a sheet: " + item.name);
  return item;
}

std::string pointText(int x, int y) { return "{" + std::to_string(x) + "," + std::to_string(y) + "}"; }
std::string rectText(int x, int y, int w, int h) { return "{" + pointText(x, y) + "," + pointText(w, h) + "}"; }

// Enough for text between tags, the only place it is used; quotes would matter only inside
// attributes.
std::string xmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<PackedSheet> packPictures(std::vector<NamedPicture> pictures, const PackOptions& options) {
  std::vector<Item> items;
  items.reserve(pictures.size());
  for (auto& p : pictures) items.push_back(prepare(std::move(p), options));
  // Tallest first, then by name, so shelves waste little and the output is reproducible.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.stored.height() != b.stored.height()) return a.stored.height() > b.stored.height();
    return a.name < b.name;
  });

  std::vector<PackedSheet> sheets;
  std::size_t next = 0;
  const int pad = options.padding;
  // Each round fills one sheet with a consecutive run of the sorted items and leaves next at the
  // first one not placed.
  while (next < items.size()) {
    std::vector<Item*> placed;
    int shelfY = pad, shelfHeight = 0, cursorX = pad, usedW = 0, usedH = 0;
    for (std::size_t i = next; i < items.size(); ++i) {
      Item& item = items[i];
      const int w = item.stored.width(), h = item.stored.height();
      // The right-hand padding counts too: at the default limit, a 100-pixel picture still fits at
      // cursorX 1946 but wraps at 1947.
      if (cursorX + w + pad > options.maxSize) {  // new shelf
        shelfY += shelfHeight + pad;
        cursorX = pad;
        shelfHeight = 0;
      }
      // Stops at the first item that does not fit, even if a later, shorter one would, so that the
      // placed items stay one unbroken run and next can mark where to resume.
      if (shelfY + h + pad > options.maxSize) break;  // sheet full; the rest go to the next one
      item.frame.x = cursorX;
      item.frame.y = shelfY;
      cursorX += w + pad;
      shelfHeight = std::max(shelfHeight, h);
      usedW = std::max(usedW, cursorX);
      usedH = std::max(usedH, shelfY + h + pad);
      // The pointers stay valid because items no longer grows or moves after the sort.
      placed.push_back(&item);
      next = i + 1;
    }
    PackedSheet sheet;
    // The used extents already include the padding on the right and bottom. The sheet is created
    // only now so that a part-filled one is no larger than it needs to be.
    sheet.picture = Canvas(nextPowerOfTwo(usedW), nextPowerOfTwo(usedH));
    for (Item* item : placed) {
      sheet.picture.draw(item->stored, item->frame.x, item->frame.y);
      sheet.frames.push_back(item->frame);
    }
    std::sort(sheet.frames.begin(), sheet.frames.end(),
              [](const PackedFrame& a, const PackedFrame& b) { return a.name < b.name; });
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

std::string sheetPlist(const PackedSheet& sheet, const std::string& textureFileName) {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
  for (const PackedFrame& f : sheet.frames) {
    // Offset: from the source centre to the trimmed centre, y pointing up.
    const int offsetX = f.trimLeft + f.width / 2 - f.sourceWidth / 2;
    // A source 80 high trimmed to 40 rows from row 10 gives 40 - (10 + 20) = 10, so the trimmed
    // centre lies 10 pixels above the source centre. Each half is an integer division, so odd
    // sizes round down.
    const int offsetY = f.sourceHeight / 2 - (f.trimTop + f.height / 2);
    out << "    <key>" << xmlEscape(f.name) << "</key>\n    <dict>\n"
        << "      <key>frame</key><string>" << rectText(f.x, f.y, f.width, f.height) << "</string>\n"
        << "      <key>offset</key><string>" << pointText(offsetX, offsetY) << "</string>\n"
        << "      <key>rotated</key>" << (f.rotated ? "<true/>" : "<false/>") << "\n"
        << "      <key>sourceColorRect</key><string>" << rectText(f.trimLeft, f.trimTop, f.width, f.height)
        << "</string>\n"
        << "      <key>sourceSize</key><string>" << pointText(f.sourceWidth, f.sourceHeight) << "</string>\n"
        << "    </dict>\n";
  }
  out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>realTextureFileName</key><string>" << xmlEscape(textureFileName) << "</string>\n"
      << "    <key>size</key><string>" << pointText(sheet.picture.width(), sheet.picture.height()) << "</string>\n"
      << "    <key>textureFileName</key><string>" << xmlEscape(textureFileName) << "</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
  return out.str();
}

// Numbering starts at first, so a caller can add the returned count to it and continue the series
// without overwriting earlier sheets.
int writeSheets(const std::vector<PackedSheet>& sheets, const std::string& folder, int first) {
  int index = first;
  for (const PackedSheet& sheet : sheets) {
    const std::string base = "pack-" + std::to_string(index);
    writeTextureFile(sheet.picture, folder + "/" + base + platform::kTextureFileExtension);
    std::ofstream plist(folder + "/" + base + ".plist", std::ios::binary);
    plist << sheetPlist(sheet, base + platform::kTextureFileExtension);
    if (!plist) throw std::runtime_error("cannot write " + folder + "/" + base + ".plist");
    ++index;
  }
  return index - first;
}

}  // namespace assets
