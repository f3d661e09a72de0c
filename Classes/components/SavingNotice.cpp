/*
 * Keeps one small label at the bottom of the running scene for as long as the saving state is not
 * Fine. A call to show stores the state, then either drops the label and its per-frame update, or
 * creates the label if needed, sets its text and schedules the update. That update moves the label
 * over whenever another scene has taken the running one's place.
 */
#include "Classes/components/SavingNotice.h"

#include "Classes/common/MultilingualText.h"
#include "Classes/common/TextKeys.h"
#include "platform/director/Director.h"
#include "platform/director/Scheduler.h"
#include "platform/scene/Scene.h"

namespace vesko {
namespace {

constexpr int kAboveEverything = 1 << 20;
constexpr float kFontSize = 9.0f;

}  // namespace

SavingNotice& SavingNotice::getInstance() {
  static SavingNotice instance;
  return instance;
}

const char* SavingNotice::textKey() const {
  switch (saving_) {
    case Preferences::Saving::Failing: return text_key::kSavingNoticeFailing;
    case Preferences::Saving::AnotherCopy: return text_key::kSavingNoticeAnotherCopy;
    case Preferences::Saving::Fine: break;
  }
  return nullptr;
}

void SavingNotice::show(Preferences::Saving saving) {
  saving_ = saving;
  platform::Director* director = platform::Director::getInstance();
  if (saving == Preferences::Saving::Fine) {
    // The update goes together with the label, so nothing runs per frame while no notice is shown.
    director->getScheduler()->unscheduleUpdate(this);
    if (label_) label_->removeFromParent();
    label_ = nullptr;
    return;
  }
  if (!label_) {
    label_ = MultilingualLabel::create();
    label_->setFontName("fonts/DejaVuSans-Bold.ttf");
    label_->setFontSize(kFontSize);
    label_->setTextColor(platform::Color4B(255, 236, 140, 255));
    label_->setName("saving-notice");
  }
  label_->setKey(textKey());
  followRunningScene();
  director->getScheduler()->scheduleUpdate(this, 0, false, [this](float) { followRunningScene(); });
}

void SavingNotice::followRunningScene() {
  platform::Director* director = platform::Director::getInstance();
  platform::Scene* scene = director->getRunningScene();
  // Once the label sits in the running scene this returns at once, so the position is worked out
  // only on a move.
  if (!label_ || scene == nullptr || label_->getParent() == scene) return;
  // It must leave the old scene before it can join another; label_ holds the reference that keeps
  // it alive in between.
  label_->removeFromParent();
  const platform::Vec2 origin = director->getVisibleOrigin();
  const platform::Size size = director->getVisibleSize();
  label_->setPosition(origin.x + size.width / 2, origin.y + kFontSize);
  scene->addChild(label_.get(), kAboveEverything);
}

}  // namespace vesko
