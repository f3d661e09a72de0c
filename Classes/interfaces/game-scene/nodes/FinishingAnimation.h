/*
 * Declares a scene node whose badge and light are bound by the scene loader and may be null until
 * then, so setRanking() tests them before use.
 */
#pragma once
// The end-of-game badge of a seat: won (with the turning light), lost or tie.

#include <string>

#include "engine/vesko/PlayerRanking.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "uvo/loaders/ScreenBinding.h"

namespace vesko {

class FinishingAnimation : public platform::Node, public uvo::SceneBound {
 public:
  static FinishingAnimation* create();
  void setRanking(engine::vesko::PlayerRanking ranking);
  void showStatus(platform::Sprite* sprite);
  platform::Sprite* getStatusSprite() const { return status_.get(); }
  platform::Sprite* getLightSprite() const { return light_.get(); }
  const std::string& getStatusFrame() const { return statusFrame_; }

 protected:
  const uvo::SceneBinding& sceneBinding() const override;
  void onSceneLoaded() override;

 private:
  platform::RefPtr<platform::Sprite> status_;
  platform::RefPtr<platform::Sprite> light_;
  // Name of the frame last chosen, kept even when no badge sprite is bound; empty when the ranking
  // has no picture.
  std::string statusFrame_;
};

}  // namespace vesko
