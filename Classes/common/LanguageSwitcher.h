#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "uvo/data/SettingKeys.h"

namespace vesko {

using Language = uvo::Language;

class MultilingualDelegate;

// The texts of both languages, by key, and the widgets that show them.
// initialize() loads "configs/en.lproj/strings.plist", then the "vi" table (a
// key's text of one language is replaced only by a later load of that language).
// A look-up of a key the table of that language lacks gives the key itself,
// logged once per key and language, so a missing text is visible and findable.
// "%%" in a text is a percent sign; each single "%" takes the next argument, and
// nothing once the arguments are used up (logged once per key). changeLanguage
// stores key 7 and refreshes every living widget at once. Main thread only.
class LanguageSwitcher {
 public:
  static constexpr const char* NullKey = "_______this_is_a_null_key___";

  static LanguageSwitcher* getInstance();

  void initialize();
  // Loads one table: "configs/" + code + ".lproj/strings.plist"; false when the
  // file is missing or has no entries.
  bool loadDictionary(Language language, const std::string& code);
  bool loadDictionary();  // both, English first

  Language getCurrentLanguage() const;
  void changeLanguage(Language language);

  std::string getText(Language language, const std::string& key) const;
  std::string getText(Language language, const std::string& key, const std::vector<std::string>& arguments) const;
  bool hasText(Language language, const std::string& key) const;
  // Every key with its languages, for tests and tools.
  const std::map<std::string, std::map<Language, std::string>>& dictionary() const { return dictionary_; }

  void addDelegate(MultilingualDelegate* delegate);
  void removeDelegate(MultilingualDelegate* delegate);
  std::size_t delegateCount() const { return delegates_.size(); }

  // Forgets every text and what was logged (tests).
  void clear();

 private:
  std::map<std::string, std::map<Language, std::string>> dictionary_;
  std::unordered_set<MultilingualDelegate*> delegates_;
  mutable std::unordered_set<std::string> reported_;  // "<language>|<key>" already logged
};

// A text holder that follows the language: the key, the language it shows and
// the format arguments. It registers itself with the switcher for its lifetime.
class MultilingualDelegate {
 public:
  MultilingualDelegate();
  virtual ~MultilingualDelegate();
  MultilingualDelegate(const MultilingualDelegate&) = delete;
  MultilingualDelegate& operator=(const MultilingualDelegate&) = delete;

  virtual void setText(const std::string& text) = 0;

  void setKey(const std::string& key);
  void setKey(const std::string& key, const std::vector<std::string>& arguments);
  void setFormat(const std::vector<std::string>& arguments);
  void setLanguage(Language language);
  void updateText();

  const std::string& getKey() const { return key_; }
  Language getLanguage() const { return language_; }
  const std::vector<std::string>& getArguments() const { return arguments_; }

 private:
  std::string key_ = LanguageSwitcher::NullKey;
  Language language_;
  std::vector<std::string> arguments_;
};

}  // namespace vesko
