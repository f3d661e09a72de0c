/*
 * Decides whether an update notice is due and runs its two buttons. showUpdateNoticeIfNeeded()
 * compares the configured version with the build's, then opens the dialog and passes on the
 * mandatory flag, which both buttons consult to choose between exit and hide.
 */
#include "Classes/interfaces/home-scene/layer/NotifyDialog.h"

#include <algorithm>
#include <vector>

#include "Classes/common/MultilingualText.h"
#include "Classes/services/Config.h"
#include "Classes/services/PlatformAgent.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/director/Director.h"
#include "platform/files/BuildSettings.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"

namespace vesko {

const uvo::SceneBinding& NotifyDialog::sceneBinding() const {
  UVO_SCENE_BINDING(NotifyDialog, UVO_MEMBERS(backgroundSprite_, descriptionLabel_, descriptionLabelMulti_),
                    UVO_HANDLERS(onTryButtonPressed, onNoButtonPressed));
}

// The scene has two description labels; the multilingual one is hidden so that the plain text does
// not appear over it.
void NotifyDialog::setDescrition(const std::string& text) {
  if (descriptionLabelMulti_) descriptionLabelMulti_->setVisible(false);
  if (descriptionLabel_) {
    descriptionLabel_->setVisible(true);
    descriptionLabel_->setString(text);
  }
}

void NotifyDialog::onTryButtonPressed() {
  reportButtonPress(kNames.screenName, "Try button");
  // Opened before the exit below, because a mandatory update ends the application straight after.
  platform::Director::getInstance()->openURL(Config::getInstance().getApiUrl());
  if (mustUpdate_)
    PlatformAgent::getInstance().exitApplication();
  else
    hide();
}

void NotifyDialog::onNoButtonPressed() {
  reportButtonPress(kNames.screenName, "No button");
  if (mustUpdate_)
    PlatformAgent::getInstance().exitApplication();
  else
    hide();
}

bool isNewerVersion(const std::string& offered, const std::string& running) {
  // Dotted whole numbers, compared part by part ("1.4" > "1" > "0.9"); a missing part is 0.
  auto parts = [](const std::string& text, std::vector<long long>& out) {
    std::size_t at = 0;
    // The bound includes the end of the text so that "" and "1." each yield an empty last part and
    // are rejected.
    while (at <= text.size()) {
      const std::size_t dot = std::min(text.find('.', at), text.size());
      const std::string part = text.substr(at, dot - at);
      // At most 15 digits per part, which fits a long long, so stoll cannot throw for overflow.
      if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 15) return false;
      out.push_back(std::stoll(part));
      at = dot + 1;
    }
    return true;
  };
  std::vector<long long> a, b;
  // If either text cannot be parsed the answer is false, so a malformed version code never
  // triggers a notice.
  if (!parts(offered, a) || !parts(running, b)) return false;
  const std::size_t n = std::max(a.size(), b.size());
  // Vectors compare a longer one as greater when the rest is equal; padding makes "1.4" and
  // "1.4.0" the same version.
  a.resize(n, 0);
  b.resize(n, 0);
  return a > b;
}

bool showUpdateNoticeIfNeeded() {
  const Config& config = Config::getInstance();
  const AppVersion update = config.getAppVersion();
  // Without an address the try button would have nothing to open, so no notice is shown, not even
  // a mandatory one.
  if (config.getApiUrl().empty() || !isNewerVersion(update.versionCode, platform::build::versionCode())) return false;
  NotifyDialog* dialog = NotifyDialog::openNode();
  if (dialog == nullptr) return false;
  dialog->setMustUpdate(update.mustUpdate);
  dialog->show(uvo::dialog::Dialog::TopLevel);
  return true;
}

}  // namespace vesko
