#pragma once
// Pictures that carry words exist once per language: tools/assets draws "Thang-vi.png"
// and "Thang-en.png" for the picture the table names "Thang.png". The table keeps the
// language-neutral name; showWordedFrame puts the current language's picture on the
// sprite and keeps it in step with every later language change for the sprite's life
// (a hidden child of the sprite listens to the switcher), so a badge on screen changes
// with the settings dialog's language button like the texts around it.

#include <functional>
#include <string>
#include <vector>

#include "Classes/common/LanguageSwitcher.h"

namespace platform {
class Node;
class Sprite;
}  // namespace platform

namespace vesko {

// "Thang.png" -> "Thang-en.png" for English, "Thang-vi.png" for Vietnamese.
std::string wordedFrameName(const std::string& picture, Language language);
// Every picture with words, by its language-neutral name (tests walk them).
const std::vector<std::string>& wordedPictures();
// Shows `picture` in the current language on the sprite and follows the language.
// False when the sheet lacks that frame (the sprite is left as it was).
bool showWordedFrame(platform::Sprite* sprite, const std::string& picture);
// For worded pictures that are not a sprite's own (a button's): calls `show` with every
// later language, for `owner`'s life. A second call replaces the first one's `show`.
void followLanguage(platform::Node* owner, std::function<void(Language)> show);

}  // namespace vesko
