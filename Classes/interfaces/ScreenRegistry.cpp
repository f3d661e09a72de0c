#include "Classes/interfaces/ScreenRegistry.h"

#include "Classes/interfaces/template-screen/TemplateDialog.h"

namespace vesko {

const std::vector<ScreenEntry>& screenRegistry() {
  using Kind = ScreenEntry::Kind;
  using BackKey = ScreenEntry::BackKey;
  static const std::vector<ScreenEntry> rows{
      {TemplateDialog::kSceneFile, TemplateDialog::kScreenName, Kind::Dialog, BackKey::Closes,
       [] { return TemplateDialog::openNode(); }},
  };
  return rows;
}

}  // namespace vesko
