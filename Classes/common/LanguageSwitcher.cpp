/*
 * Holds the texts of two languages by key and keeps the registered widgets in step with the chosen
 * language. Dictionaries are loaded first; after that a MultilingualDelegate registers itself on
 * construction, asks getText for its key and passes the result to setText. changeLanguage stores
 * the choice and makes every registered delegate do this again. The registry holds plain pointers,
 * so a delegate has to leave it on destruction.
 */
#include "Classes/common/LanguageSwitcher.h"

#include "platform/base/Log.h"
#include "platform/files/FileLayer.h"

namespace vesko {
namespace {

std::string reportKey(Language language, const std::string& key) {
  // The language is part of the key, so a text missing in both languages is reported once for
  // each.
  return std::to_string(static_cast<int>(language)) + "|" + key;
}

}  // namespace

LanguageSwitcher* LanguageSwitcher::getInstance() {
  static LanguageSwitcher* instance = new LanguageSwitcher();  // widgets may unregister during exit
  return instance;
}

void LanguageSwitcher::initialize() { loadDictionary(); }

bool LanguageSwitcher::loadDictionary() {
  // Both loads run before the results are joined; a direct && would skip Vietnamese when English
  // fails.
  const bool english = loadDictionary(Language::English, "en");
  const bool vietnamese = loadDictionary(Language::Vietnamese, "vi");
  return english && vietnamese;
}

bool LanguageSwitcher::loadDictionary(Language language, const std::string& code) {
  const std::string file = "configs/" + code + ".lproj/strings.plist";
  const platform::ValueMap table = platform::FileLayer::getInstance().getValueMapFromFile(file);
  if (table.empty()) {
    platform::logWrite(platform::LogPriority::Error, platform::kLogTag, "no texts in " + file);
    return false;
  }
  // Merges into what is there: a repeated load overwrites equal keys and keeps the others.
  for (const auto& [key, text] : table) dictionary_[key][language] = text.asString();
  return true;
}

Language LanguageSwitcher::getCurrentLanguage() const { return uvo::get<uvo::setting::CurrentLanguage>(); }

void LanguageSwitcher::changeLanguage(Language language) {
  // Stored before the relabelling, so a delegate created during the loop, which is not in the
  // copy, already starts with the new language.
  uvo::set<uvo::setting::CurrentLanguage>(language);
  // A copy: a widget may be created or destroyed while it relabels.
  const std::vector<MultilingualDelegate*> delegates(delegates_.begin(), delegates_.end());
  for (MultilingualDelegate* delegate : delegates) {
    // Looked up again because an earlier setLanguage may have destroyed this delegate, leaving a
    // dangling pointer in the copy.
    if (delegates_.count(delegate) != 0) delegate->setLanguage(language);
  }
}

bool LanguageSwitcher::hasText(Language language, const std::string& key) const {
  auto entry = dictionary_.find(key);
  return entry != dictionary_.end() && entry->second.count(language) != 0;
}

std::string LanguageSwitcher::getText(Language language, const std::string& key) const {
  if (key == NullKey) return "null";
  auto entry = dictionary_.find(key);
  if (entry != dictionary_.end()) {
    auto text = entry->second.find(language);
    if (text != entry->second.end()) return text->second;
  }
  // insert reports true only for a new entry, so a label that refreshes often logs its missing
  // text once.
  if (reported_.insert(reportKey(language, key)).second) {
    platform::logWrite(platform::LogPriority::Error, platform::kAssertTag,
                       "no text for \"" + key + "\" in language " + std::to_string(static_cast<int>(language)));
  }
  // The key itself stands in for the text, which keeps the gap visible on screen.
  return key;
}

std::string LanguageSwitcher::getText(Language language, const std::string& key,
                                      const std::vector<std::string>& arguments) const {
  const std::string text = getText(language, key);
  std::string result;
  result.reserve(text.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A single % is a whole placeholder and "%%" a literal sign: "%: 50%%" with "An" gives "An:
    // 50%". A letter after the sign is kept, so "%s" would give "Ans".
    if (text[i] != '%') {
      result.push_back(text[i]);
    } else if (i + 1 < text.size() && text[i + 1] == '%') {
      result.push_back('%');
      ++i;
    } else if (next < arguments.size()) {
      // Arguments are used in order of appearance; surplus ones are ignored.
      result += arguments[next++];
    } else if (reported_.insert("%|" + key).second) {
      // More placeholders than arguments: the rest stay empty.
      platform::logWrite(
          platform::LogPriority::Error, platform::kAssertTag,
          "text \"" + key + "\" has more placeholders than its " + std::to_string(arguments.size()) + " arguments");
    }
  }
  return result;
}

void LanguageSwitcher::addDelegate(MultilingualDelegate* delegate) {
  if (delegate) delegates_.insert(delegate);
}

void LanguageSwitcher::removeDelegate(MultilingualDelegate* delegate) { delegates_.erase(delegate); }

void LanguageSwitcher::clear() {
  dictionary_.clear();
  // Forgotten too, so gaps are logged afresh after a reload.
  reported_.clear();
}

MultilingualDelegate::MultilingualDelegate() : language_(Language::Vietnamese) {
  // The current language when the store can answer; Vietnamese, the default, otherwise.
  try {
    language_ = LanguageSwitcher::getInstance()->getCurrentLanguage();
  } catch (const std::exception&) {}
  // Only registers; no text is set until a key, arguments or a language arrive.
  LanguageSwitcher::getInstance()->addDelegate(this);
}

MultilingualDelegate::~MultilingualDelegate() { LanguageSwitcher::getInstance()->removeDelegate(this); }

void MultilingualDelegate::setKey(const std::string& key) {
  key_ = key;
  // Arguments of the previous key must not fill the new text's placeholders.
  arguments_.clear();
  updateText();
}

void MultilingualDelegate::setKey(const std::string& key, const std::vector<std::string>& arguments) {
  key_ = key;
  arguments_ = arguments;
  updateText();
}

void MultilingualDelegate::setFormat(const std::vector<std::string>& arguments) {
  // Keeps the key and changes only the values filled into it.
  arguments_ = arguments;
  updateText();
}

void MultilingualDelegate::setLanguage(Language language) {
  language_ = language;
  updateText();
}

void MultilingualDelegate::updateText() {
  // Goes through the formatting overload even without arguments, so "%%" still becomes "%".
  setText(LanguageSwitcher::getInstance()->getText(language_, key_, arguments_));
}

}  // namespace vesko
