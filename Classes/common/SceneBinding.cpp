/*
 * Turns handler names from scene files into callbacks and plays the click sound when an audio
 * service is present.
 */
#include "Classes/common/SceneBinding.h"

#include "Classes/services/ServiceLocator.h"

namespace vesko {

platform::MenuItemCallback resolveSelector(const std::string& selector, SelectorTable table) {
  for (const auto& [name, handler] : table)
    if (selector == name) return [handler = handler](platform::Ref*) { handler(); };
  return {};
}

void clickEffect() {
  if (AudioInterface* audio = ServiceLocator::getAudio()) audio->playSoundEffect(SoundEffect::ButtonClick);
}

}  // namespace vesko
