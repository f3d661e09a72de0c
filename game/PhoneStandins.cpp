#include "game/PhoneStandins.h"

#include <exception>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/TextKeys.h"
#include "standins/Standins.h"
#include "standins/ads/AdOverlay.h"

namespace game {
namespace {

// The simulated networks' overlay in the chosen language; "%" stays for the overlay
// to fill (the network's name, the seconds left).
standins::AdOverlayTexts overlayTexts() {
  vesko::LanguageSwitcher* switcher = vesko::LanguageSwitcher::getInstance();
  vesko::Language language = vesko::Language::English;
  try {
    language = switcher->getCurrentLanguage();
  } catch (const std::exception&) {
    return {};  // no settings yet (before start-up): the overlay's own English
  }
  auto text = [&](const char* key) { return switcher->getText(language, key, {"%"}); };
  namespace key = vesko::text_key;
  standins::AdOverlayTexts texts;
  texts.title = text(key::kAdOverlayTitle);
  texts.interstitial = text(key::kAdOverlayInterstitial);
  texts.rewardedVideo = text(key::kAdOverlayRewarded);
  texts.closeIn = text(key::kAdOverlayCloseIn);
  texts.canClose = text(key::kAdOverlayCanClose);
  texts.rewardIn = text(key::kAdOverlayRewardIn);
  texts.rewardEarned = text(key::kAdOverlayRewardEarned);
  texts.close = text(key::kAdOverlayClose);
  texts.font = "fonts/DejaVuSans-Bold.ttf";  // the screens' own
  return texts;
}

}  // namespace

void installPhoneStandins() {
  standins::installPhoneStandins();
  standins::AdOverlayPresenter::setTextSource(overlayTexts);
}

}  // namespace game
