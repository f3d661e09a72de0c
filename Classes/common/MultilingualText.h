#pragma once

#include <string>
#include <vector>

#include "Classes/common/LanguageSwitcher.h"
#include "platform/reader/ReaderProtocols.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/ui/Text.h"
#include "uvo/widgets/ButtonEx.h"

namespace vesko {

// A multilingual widget as a scene file makes it: the custom property
// "multilingual_key" (a string) gives its key, with ten empty arguments so up to
// ten placeholders show empty until the screen formats them. A widget whose
// loading ends without a key reports an assertion; it binds no members.
class MultilingualText : public MultilingualDelegate,
                         public platform::NodeLoadedListenerProtocol,
                         public platform::MemberAssignerProtocol,
                         public platform::CustomPropertyAssignerProtocol {
 public:
  static constexpr char kKeyProperty[] = "multilingual_key";

  bool onAssignMember(platform::Ref*, const std::string&, platform::Node*) override { return false; }
  bool onAssignCustomProperty(platform::Ref* target, const std::string& name, const platform::Value& value) override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;

 protected:
  // After the key check, for widgets that lay their text out once loaded.
  virtual void onTextLoaded() {}
};

// The engine's text widget in the current language.
class MultilingualLabel : public platform::ui::Text, public MultilingualText {
 public:
  static MultilingualLabel* create();
  void setText(const std::string& text) override { setString(text); }
  const std::string& getText() const { return getString(); }
  std::string getDescription() const override { return "MultilingualLabel"; }
};

// The toolkit's button with a title in the current language. Once loaded, the
// title fits 0.9 of the button's width and its height, shrinking its font when
// needed, centred on the button.
class MultilingualButton : public uvo::detail::ButtonEx, public MultilingualText {
 public:
  static MultilingualButton* create();
  void setText(const std::string& text) override { setTitleText(text); }
  std::string getText() const { return getTitleText(); }
  std::string getDescription() const override { return "MultilingualButton"; }

 protected:
  void onTextLoaded() override;
};

// Registers "MultilingualLabel" (a text loader) and "MultilingualButton" (a
// button loader) in a screen's loader library.
void registerMultilingualLoaders(platform::NodeLoaderLibrary& library);

}  // namespace vesko
