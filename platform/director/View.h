#pragma once
// The window as the director sees it: the frame (window drawable) size in pixels, the
// design resolution the game lays out in, and the input entry points a host feeds.
//
// Design resolution policies:
// - FixedHeight: the design height fills the frame height; the design width grows or
//   shrinks to the frame's aspect, so the whole height is always visible.
// - NoBorder: the frame is filled at one scale (the larger of width and height ratios);
//   whatever overflows is cut off evenly, so the visible area is a centred part of the
//   design rectangle and the visible origin is positive.
// - ShowAll: the whole design rectangle is shown at the smaller ratio, with bars.
// - ExactFit: each axis is stretched on its own.
// - FixedWidth: the width counterpart of FixedHeight.
//
// Resizing (setFitsDesignOnResize, the desktop window's choice): scenes are laid out
// once, in the design size the policy gave when the design resolution was set. A later
// frame size keeps that design size and fits the whole design rectangle into the frame
// at one scale, centred. The drawn area is then the whole frame: it shows the design
// rectangle plus bands beside it (or above and below), in design points left of 0 or
// right of the design width; the visible origin and size describe that area, so
// backgrounds can reach into the bands, and input maps through the same rectangle, so
// everything inside the design rectangle stays where a click lands on it. Without it a
// new frame size runs the policy again.
//
// Input coordinates are frame pixels with the origin at the top-left corner (as windows
// report them); the view turns them into design points with the origin bottom-left
// before the event dispatcher sees them.

#include <functional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/events/KeyCode.h"

namespace platform {

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll, FixedHeight, FixedWidth };

// Raised through the director's event dispatcher after the frame size changed (a
// resized or full-screen window): whatever follows the visible area fits itself again.
inline constexpr const char* kEventViewResized = "event_view_resized";

class View : public Ref {
 public:
  static View* create(Size frameSize);
  ~View() override;

  void setFrameSize(Size pixels);
  Size getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The design size after the policy (FixedHeight/FixedWidth adjust one side).
  Size getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  // The part of the design rectangle that shows in the frame, in design points.
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  // Frame pixels per design point.
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Where the drawn area lands in the frame, in pixels, origin bottom-left.
  Rect getViewportRect() const { return viewport_; }
  // The drawn area in design points: what the viewport shows (the projection's bounds).
  Rect getDrawnRect() const { return drawn_; }
  void setFitsDesignOnResize(bool fits);
  bool fitsDesignOnResize() const { return fitsOnResize_; }

  // Frame pixels (top-left origin) to design points (bottom-left origin) and back.
  Vec2 frameToDesign(Vec2 framePixels) const;
  Vec2 designToFrame(Vec2 designPoint) const;

  // Input from the host. Ids tell fingers apart (the mouse is one id); positions are
  // frame pixels. Touches go to the director's event dispatcher.
  void handleTouchBegan(int id, float x, float y);
  void handleTouchMoved(int id, float x, float y);
  void handleTouchEnded(int id, float x, float y);
  void handleTouchCancelled(int id, float x, float y);
  // A mouse wheel turned `scrollY` notches over (x, y) frame pixels.
  void handleMouseScroll(float x, float y, float scrollY);
  void handleKeyDown(KeyCode key);
  void handleKeyUp(KeyCode key);

  // The host's window: ending the director closes it. Headless views are "open" until
  // end() is called.
  virtual void end();
  virtual bool isOpen() const { return open_; }
  // Called by end(); a host sets it to close its window and leave its loop.
  void setEndHandler(std::function<void()> handler) { endHandler_ = std::move(handler); }

 protected:
  View() = default;

 private:
  void updateDesignResolution();
  void fitDesignToFrame();
  bool isFitted() const;
  void finishTouch(int id, float x, float y, bool cancelled);

  Size frameSize_;
  Size requestedDesignSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  Rect viewport_;
  Rect drawn_;
  bool fitsOnResize_ = false;
  bool designSet_ = false;  // the design size scenes were laid out in is known
  bool open_ = true;
  std::function<void()> endHandler_;
};

}  // namespace platform
