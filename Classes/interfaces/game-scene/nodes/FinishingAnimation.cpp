/*
 * Shows a seat's end result as one of three picture frames, plus a turning light for a win. The
 * scene loader fills the two sprites through sceneBinding(), and onSceneLoaded() hides the badge
 * and starts the light's endless turn. setRanking() hides both first, then reveals what the
 * ranking needs, handing the badge to showStatus() for a delayed reveal.
 */
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.h"

#include "Classes/common/WordedPictures.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/actions/RepeatForever.h"

namespace vesko {

using namespace platform;

FinishingAnimation* FinishingAnimation::create() { return createInitialised<FinishingAnimation>(); }

const uvo::SceneBinding& FinishingAnimation::sceneBinding() const {
  UVO_SCENE_BINDING(FinishingAnimation, B::member("sprStatus", &FinishingAnimation::status_),
                    B::member("sprLight", &FinishingAnimation::light_));
}

void FinishingAnimation::onSceneLoaded() {
  if (status_) status_->setVisible(false);
  if (light_) light_->runAction(RepeatForever::create(RotateBy::create(2, 180)));
}

void FinishingAnimation::setRanking(engine::vesko::PlayerRanking ranking) {
  if (status_) status_->setVisible(false);
  if (light_) light_->setVisible(false);
  const char* frame = nullptr;
  switch (ranking) {
    case engine::vesko::PlayerRanking::Win:
      frame = "Thang.png";
      if (light_) light_->setVisible(true);
      break;
    case engine::vesko::PlayerRanking::Lose: frame = "Thua.png"; break;
    case engine::vesko::PlayerRanking::Tie: frame = "Hoa.png"; break;
    // A ranking without a picture leaves both sprites hidden and the frame name empty.
    default: statusFrame_.clear(); return;
  }
  statusFrame_ = frame;
  if (status_) {
    showWordedFrame(status_.get(), frame);
    showStatus(status_.get());
  }
}

// The captured reference keeps the sprite alive until the queued action runs.
void FinishingAnimation::showStatus(Sprite* sprite) {
  // Through the action system, so the badge appears with the next step of the table's animations.
  runAction(CallFunc::create([sprite = RefPtr<Sprite>(sprite)] { sprite->setVisible(true); }));
}

}  // namespace vesko
