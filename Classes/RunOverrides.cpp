/*
 * Answers reads of the debug mode and language settings from values given at construction, through
 * two callbacks on one data handler that share this object's fields.
 */
#include "Classes/RunOverrides.h"

#include <limits>

#include "uvo/data/DataHandler.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

RunOverrides::RunOverrides(bool debug, std::optional<int> language)
    : debug_(debug),
      language_(language),
      handler_(std::make_unique<uvo::DataHandler>(std::numeric_limits<int>::min())) {
  handler_->setLoadCallback([this](std::uint64_t id, const std::string&, std::string& text) {
    if (id == uvo::setting::DebugMode::id && debug_) {
      text = "1";
      return true;
    }
    if (id == uvo::setting::CurrentLanguage::id && language_) {
      text = std::to_string(*language_);
      return true;
    }
    return false;
  });
  handler_->setSaveCallback([this](std::uint64_t id, const std::string&, const std::string&) {
    if (id == uvo::setting::CurrentLanguage::id) language_.reset();  // the player's own choice wins
  });
}

// handler_ is declared last and so destroyed first, before the fields its callbacks use.
// DataHandler must also be a complete type here for unique_ptr to delete it.
RunOverrides::~RunOverrides() = default;

}  // namespace vesko
