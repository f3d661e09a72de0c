#pragma once
// One card on the table: shows its face in the chosen front style, or the chosen back
// when face down or without a card, each in the current language's picture (the fronts
// print the piece's name); redraws itself when either style setting or the language
// changes; can raise a highlight that blinks.

#include <string>

#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/core/CardProtocol.h"
#include "engine/vesko/CardTypes.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Sprite.h"

namespace vesko {

using CardFace = engine::core::CardProtocol<engine::vesko::Card>;

class CardSprite : public platform::Sprite, public CardFace {
 public:
  // No card, face down.
  static CardSprite* create();
  static CardSprite* create(engine::vesko::Card card, bool faceUp);
  bool init() override;
  CardSprite* clone() const;

  // Picture for the card, state and styles, by its language-neutral name (CardPictures.h):
  // "classic-card-Si-2.png", "card-back-1.png".
  static std::string frameNameFor(const std::optional<engine::vesko::Card>& card, std::uint32_t state,
                                  std::uint64_t frontStyle, std::uint64_t backStyle);

  void updateDisplay();
  void updateCardFrontStyle();
  void updateCardFrontStyle(std::uint64_t style);
  void updateCardBackStyle();
  void updateCardBackStyle(std::uint64_t style);
  void updateCardLanguage();
  // Shows a card picture, named language-neutrally, in the current language.
  void updateSpriteFrame(const std::string& frameName);
  // The picture shown, language-neutral ("normal-card-M-0.png").
  const std::string& getFrameName() const { return frameName_; }
  uvo::Language getLanguage() const { return language_; }

  // Face-up cards only: shows the highlight, blinking and bobbing when asked.
  void highlight(bool blink);
  void unHighlight();
  bool isHighlighted() const;

  engine::core::Transformation getTransformation() const override;
  void onCardChanged() override { updateDisplay(); }
  void onCardStateChanged() override { updateDisplay(); }
  void onEnter() override;

 private:
  std::uint64_t frontStyle_ = 0;
  std::uint64_t backStyle_ = 0;
  uvo::Language language_ = uvo::Language::Vietnamese;
  std::string frameName_;
  platform::RefPtr<platform::Sprite> highlight_;
  table::SettingWatch settingsWatch_;
};

}  // namespace vesko
