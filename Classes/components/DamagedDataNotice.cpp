#include "Classes/components/DamagedDataNotice.h"

#include "Classes/common/InfoDialog.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "platform/scene/Label.h"

namespace vesko {
namespace {

// A path has no spaces to wrap at: it goes on lines of its own, broken after a
// separator ('/', '.', '-') so that each line stays within the dialog's width.
constexpr std::size_t kLineLength = 30;

std::string brokenIntoLines(const std::string& path) {
  std::string text = "\n", line;
  std::size_t lastBreak = 0;  // in `line`, just after its last separator (0: none)
  for (const char c : path) {
    if (line.size() == kLineLength) {
      const std::size_t cut = lastBreak > 0 ? lastBreak : line.size();
      text += line.substr(0, cut) + "\n";
      line.erase(0, cut);
      lastBreak = 0;
    }
    line += c;
    if (c == '/' || c == '.' || c == '-') lastBreak = line.size();
  }
  return text + line + "\n";
}

std::string& dueCopy() {
  static std::string path;
  return path;
}

}  // namespace

void setDamagedDataCopy(std::string path) { dueCopy() = std::move(path); }

bool showDamagedDataNoticeIfNeeded() {
  if (dueCopy().empty()) return false;
  InfoDialog* dialog = InfoDialog::openNode();
  if (dialog == nullptr) return false;
  dialog->setContent(text_key::kDamagedDataNotice, {brokenIntoLines(dueCopy())});
  // A long folder takes more lines than the dialog's text area holds at its size.
  if (MultilingualLabel* text = dialog->getDescriptionLabel())
    text->getVirtualRenderer()->setOverflow(platform::TextOverflow::Shrink);
  dialog->addButton(text_key::kInfoDialogOk);
  dialog->show(uvo::dialog::Dialog::TopLevel);
  dueCopy().clear();
  return true;
}

}  // namespace vesko
