#include "tools/assets/CardArt.h"

#include <array>
#include <stdexcept>

#include "tools/assets/TextPainter.h"

namespace assets {
namespace {

struct Piece {
  const char* code;  // the rank name without its copy digit
  const char* character;  // Chinese-chess character
  const char* vi;  // the names the game's texts use ("You drew: Horse")
  const char* en;
};

// In piece-number order.
constexpr std::array<Piece, 7> kPieces{{
    {"C", "卒", "Chốt", "Soldier"},
    {"M", "馬", "Mã", "Horse"},
    {"P", "炮", "Pháo", "Cannon"},
    {"X", "車", "Xe", "Chariot"},
    {"T", "象", "Tượng", "Elephant"},
    {"Si", "士", "Sĩ", "Advisor"},
    {"S", "將", "Tướng", "General"},
}};

constexpr Rgba kInk{28, 24, 22, 255};
constexpr Rgba kGold{222, 178, 84, 255};
constexpr Rgba kNavyTop{36, 52, 86, 255};
constexpr Rgba kNavyBottom{18, 28, 52, 255};
constexpr Rgba kPaperTop{250, 244, 226, 255};
constexpr Rgba kPaperBottom{236, 224, 196, 255};
constexpr float kCorner = 14.0f;

// Dark card, the piece in a ring like a chess piece, the name under it, a small mirrored
// piece at the foot so the card reads from both ends.
Canvas drawClassicFront(const Piece& piece, const std::string& name, int colour, const CardFonts& fonts) {
  const Rgba ink = cardColour(colour);
  const TextPainter cjk(fonts.cjk);
  Canvas card(kCardWidth, kCardHeight);
  const float w = kCardWidth, h = kCardHeight;
  card.fillRoundedRect(0, 0, w, h, kCorner, kInk);
  card.fillRoundedRectGradient(3, 3, w - 6, h - 6, kCorner - 3, kNavyTop, kNavyBottom);
  card.strokeRoundedRect(9, 9, w - 18, h - 18, kCorner - 7, 4, kGold);

  card.fillCircle(w / 2, 96, 64, Rgba{48, 66, 104, 255});
  card.strokeCircle(w / 2, 96, 64, 7, ink);
  card.drawCentred(cjk.render(piece.character, 92, ink, 4, kInk), w / 2, 96);
  card.drawCentred(drawCardName(fonts.latinBold, name, 34, kClassicNameRoom, ink), w / 2, 210);

  card.fillCircle(w / 2, 312, 42, Rgba{48, 66, 104, 255});
  card.strokeCircle(w / 2, 312, 42, 5, ink);
  card.drawCentred(cjk.render(piece.character, 58, ink, 3, kInk), w / 2, 312, true);
  return card;
}

// Paper card with bands in the piece colour and a large outlined character.
Canvas drawNormalFront(const Piece& piece, const std::string& name, int colour, const CardFonts& fonts) {
  const Rgba ink = cardColour(colour);
  const TextPainter cjk(fonts.cjk);
  Canvas card(kCardWidth, kCardHeight);
  const float w = kCardWidth, h = kCardHeight;
  card.fillRoundedRect(0, 0, w, h, kCorner, Rgba{120, 104, 80, 255});
  card.fillRoundedRectGradient(3, 3, w - 6, h - 6, kCorner - 3, kPaperTop, kPaperBottom);
  card.fillRoundedRect(10, 10, w - 20, 22, 6, ink);
  card.strokeRoundedRect(10, 10, w - 20, 22, 6, 2, kInk);
  card.fillRoundedRect(10, h - 32, w - 20, 22, 6, ink);
  card.strokeRoundedRect(10, h - 32, w - 20, 22, 6, 2, kInk);

  card.drawCentred(cjk.render(piece.character, 112, ink, 5, kInk), w / 2, 128);
  card.drawCentred(drawCardName(fonts.latinBold, name, 36, kNormalNameRoom, ink), w / 2, 238);
  card.drawCentred(cjk.render(piece.character, 54, ink, 3, kInk), w / 2, 318, true);
  return card;
}

// A lattice back with a solid medallion in the middle.
Canvas drawBack(Rgba base, Rgba line, Rgba medallion, bool diamonds) {
  Canvas card(kCardWidth, kCardHeight);
  const float w = kCardWidth, h = kCardHeight;
  card.fillRoundedRect(0, 0, w, h, kCorner, Rgba{245, 240, 230, 255});
  card.fillRoundedRect(8, 8, w - 16, h - 16, kCorner - 6, base);
  for (int y = 12; y < h - 12; ++y) {
    for (int x = 12; x < w - 12; ++x) {
      const int u = diamonds ? (x + y) % 24 : x % 20;
      const int v = diamonds ? (x - y + 1000) % 24 : y % 20;
      if (u < 3 || v < 3) card.blend(x, y, line, 0.55f);
    }
  }
  card.strokeRoundedRect(12, 12, w - 24, h - 24, kCorner - 8, 3, line);
  card.fillCircle(w / 2, h / 2, 34, line);
  card.fillCircle(w / 2, h / 2, 28, medallion);
  return card;
}

// A soft glow along the edge, clear in the middle; the game scales it to the card.
Canvas drawHighlight() {
  Canvas glow(kCardWidth, kCardHeight);
  const Rgba gold{255, 214, 64, 255};
  for (int i = 0; i < 14; ++i) {
    const auto alpha = static_cast<std::uint8_t>(230 - i * 16);
    glow.strokeRoundedRect(static_cast<float>(i), static_cast<float>(i), kCardWidth - 2.0f * i, kCardHeight - 2.0f * i,
                           kCorner, 1.2f, withAlpha(gold, alpha));
  }
  return glow;
}

}  // namespace

Canvas drawCardName(const std::string& font, const std::string& name, int size, int room, Rgba ink) {
  // A slightly long name is narrowed (the letters keep their height, so it reads as
  // well); a longer one is drawn smaller too. Narrower than this and the letters stop
  // looking like the font's.
  constexpr float kNarrowest = 0.8f;
  const TextPainter painter(font);
  Canvas line = painter.render(name, size, ink, 3, kInk);
  if (line.width() * kNarrowest > room) {
    // Glyph widths do not scale exactly with the size: guess, then step down until it fits.
    int smaller = static_cast<int>(size * room / (line.width() * kNarrowest)) + 1;
    do {
      line = painter.render(name, smaller--, ink, 3, kInk);
    } while (line.width() * kNarrowest > room && smaller > 8);
  }
  return line.narrowedTo(room);
}

Rgba cardColour(int colour) {
  static constexpr std::array<Rgba, 4> kColours{{
      {34, 170, 76, 255},  // green
      {222, 52, 44, 255},  // red
      {250, 250, 250, 255},  // white
      {246, 196, 30, 255},  // yellow
  }};
  return kColours.at(static_cast<std::size_t>(colour));
}

const std::vector<std::string>& cardLanguages() {
  static const std::vector<std::string> codes{"vi", "en"};
  return codes;
}

std::string pieceName(int piece, const std::string& language) {
  const Piece& p = kPieces.at(static_cast<std::size_t>(piece));
  if (language == "vi") return p.vi;
  if (language == "en") return p.en;
  throw std::invalid_argument("no card names in language \"" + language + "\"");
}

std::vector<NamedPicture> drawCardFrames(const CardFonts& fonts, const std::string& language) {
  const std::string ending = "-" + language + ".png";
  std::vector<NamedPicture> frames;
  for (int p = 0; p < static_cast<int>(kPieces.size()); ++p) {
    const Piece& piece = kPieces[static_cast<std::size_t>(p)];
    const std::string name = pieceName(p, language);
    for (int colour = 0; colour < 4; ++colour) {
      const std::string suffix = std::string(piece.code) + "-" + std::to_string(colour) + ending;
      frames.push_back({"classic-card-" + suffix, drawClassicFront(piece, name, colour, fonts)});
      frames.push_back({"normal-card-" + suffix, drawNormalFront(piece, name, colour, fonts)});
    }
  }
  // The backs and the highlight carry no words; each language's sheet has its own copy
  // so that every card of a table, face up or down, draws from one texture.
  frames.push_back(
      {"card-back-0" + ending, drawBack({150, 30, 34, 255}, {232, 190, 96, 255}, {120, 20, 24, 255}, true)});
  frames.push_back(
      {"card-back-1" + ending, drawBack({22, 92, 120, 255}, {200, 230, 236, 255}, {14, 64, 88, 255}, false)});
  frames.push_back({"card-hilight" + ending, drawHighlight()});
  return frames;
}

}  // namespace assets
