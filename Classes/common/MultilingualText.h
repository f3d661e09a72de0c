#pragma once
// Texts and buttons of the scene files that speak both languages: a node carrying the
// custom property "multilingual_key" shows that key's text and follows every language
// change at once (the LanguageSwitcher refreshes each living delegate).

#include <string>
#include <vector>

#include "Classes/common/LanguageSwitcher.h"
#include "platform/reader/ReaderProtocols.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uvo/widgets/ButtonEx.h"

namespace vesko {

// The scene-file side shared by the label and the button.
class MultilingualText : public MultilingualDelegate,
                         public platform::CustomPropertyAssignerProtocol,
                         public platform::NodeLoadedListenerProtocol {
 public:
  static constexpr const char* kKeyProperty = "multilingual_key";
  bool onAssignCustomProperty(platform::Ref* target, const std::string& name, const platform::Value& value) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;
};

class MultilingualLabel : public platform::ui::Text, public MultilingualText {
 public:
  static MultilingualLabel* create();
  void setText(const std::string& text) override { setString(text); }
  std::string getText() const { return getString(); }
};

// The toolkit's button, so that a disabled one looks disabled (grey).
class MultilingualButton : public uvo::detail::ButtonEx, public MultilingualText {
 public:
  static MultilingualButton* create();
  void setText(const std::string& text) override { setTitleText(text); }
  std::string getText() const { return getTitleText(); }
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;
};

// Code that shows a text in a label or button of a scene file names the key: a
// multilingual one keeps following the language; a plain one gets the key's text in
// the current language once.
void setTextKey(platform::ui::Text* label, const std::string& key, const std::vector<std::string>& arguments = {});
void setTitleKey(platform::ui::Button* button, const std::string& key, const std::vector<std::string>& arguments = {});

}  // namespace vesko
