#pragma once
// The full-window table cloth behind the home scene, the table and the settings dialog.
// It shows "background-<key 1>.jpg" from the moment it enters a scene and follows every
// later write of key 1 at once (a lowest-priority settings listener), so the cloth
// changes under an open settings dialog. When its scene file has been read it scales
// itself to the window's visible area, and again after every resize (a window of
// another shape shows bands beside the design, which the cloth covers too): NoBorder
// covers the area (one scale, the overflow cropped), any other policy stretches each
// axis.

#include <memory>

#include "platform/director/View.h"
#include "platform/reader/ReaderProtocols.h"
#include "platform/scene/Sprite.h"

namespace uvo {
class DataHandler;
}

namespace platform {
class EventListener;
}

namespace vesko {

class BackgroundSprite : public platform::Sprite, public platform::NodeLoadedListenerProtocol {
 public:
  static BackgroundSprite* create(platform::ResolutionPolicy policy = platform::ResolutionPolicy::NoBorder);
  ~BackgroundSprite() override;
  using platform::Sprite::init;
  bool init(platform::ResolutionPolicy policy);

  void updateSprite();  // from key 1
  void updateSprite(std::uint64_t index);
  // Scales to the window by the policy (also called when loading ends).
  void fitToWindow();

  void onEnter() override;
  void onExit() override;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) override;

  static std::string textureName(std::uint64_t index);

 private:
  platform::ResolutionPolicy policy_ = platform::ResolutionPolicy::NoBorder;
  platform::EventListener* resized_ = nullptr;  // while running: refits on a window resize
  std::unique_ptr<uvo::DataHandler> settingsListener_;
};

}  // namespace vesko
