/*
 * Maps one SDL event at a time to at most one HostInput. State kept between calls links the events
 * of one gesture: a press or finger-down opens a touch, and moves and releases count only while
 * that touch is open. SDL gives finger positions as fractions of the window, so setWindowSize()
 * has to run before the first finger event, or those positions come out as 0. Later size changes
 * are picked up from the event stream itself.
 */
#include "platform/desktop/InputTranslator.h"

#include <SDL.h>

namespace platform::desktop {

std::optional<HostInput> InputTranslator::translate(const SDL_Event& e) {
  using Kind = HostInput::Kind;
  switch (e.type) {
    case SDL_QUIT: return HostInput{Kind::Quit};
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return HostInput{Kind::Quit};
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) return HostInput{Kind::EnterBackground};
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) return HostInput{Kind::EnterForeground};
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) return HostInput{Kind::Exposed};
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // Stored as well as reported, so finger events after this one scale to the new size.
        setWindowSize(e.window.data1, e.window.data2);
        return HostInput{Kind::Resized, 0, static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)};
      }
      return std::nullopt;
    case SDL_APP_DIDENTERBACKGROUND: return HostInput{Kind::EnterBackground};
    case SDL_APP_DIDENTERFOREGROUND: return HostInput{Kind::EnterForeground};
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events SDL synthesises from a touch are dropped here and below, since the finger
      // events already report that contact.
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID || mouseDown_) return std::nullopt;
      mouseDown_ = true;
      return HostInput{Kind::TouchBegan, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
    case SDL_MOUSEMOTION:
      // Movement with the button up is only hovering and belongs to no touch.
      if (!mouseDown_ || e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return HostInput{Kind::TouchMoved, 0, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_ || e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      mouseDown_ = false;
      return HostInput{Kind::TouchEnded, 0, static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      HostInput input{Kind::Wheel};
#if SDL_VERSION_ATLEAST(2, 26, 0)
      input.x = static_cast<float>(e.wheel.mouseX);
      input.y = static_cast<float>(e.wheel.mouseY);
#else
      int x = 0, y = 0;
      // Before 2.26 the wheel event carries no position, so the pointer is asked for its current
      // one.
      SDL_GetMouseState(&x, &y);
      input.x = static_cast<float>(x);
      input.y = static_cast<float>(y);
#endif
#if SDL_VERSION_ATLEAST(2, 0, 18)
      // preciseY keeps fractions of a notch; when it is 0 the whole-notch count is used.
      input.scroll = e.wheel.preciseY;
      if (input.scroll == 0.0f) input.scroll = static_cast<float>(e.wheel.y);
#else
      input.scroll = static_cast<float>(e.wheel.y);
#endif
      // With natural scrolling SDL reports the sign reversed; negating restores positive as away
      // from the user.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) input.scroll = -input.scroll;
      if (input.scroll == 0.0f) return std::nullopt;  // a sideways wheel
      return input;
    }
    case SDL_FINGERDOWN: {
      // Ids count up and are not reused: a finger that lifts and returns goes from touch 1 to
      // touch 2, even if SDL repeats its finger id.
      const std::intptr_t id = nextFinger_++;
      fingers_[e.tfinger.fingerId] = id;
      // In a window 960 points wide, a finger at x 0.5 lands at 480.
      return HostInput{Kind::TouchBegan, id, e.tfinger.x * width_, e.tfinger.y * height_};
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) return std::nullopt;
      return HostInput{Kind::TouchMoved, it->second, e.tfinger.x * width_, e.tfinger.y * height_};
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) return std::nullopt;
      // Copied first, because erasing invalidates the iterator.
      const std::intptr_t id = it->second;
      fingers_.erase(it);
      return HostInput{Kind::TouchEnded, id, e.tfinger.x * width_, e.tfinger.y * height_};
    }
    case SDL_KEYDOWN:
      // Auto-repeat is dropped, so holding Escape gives one BackKey.
      if (e.key.repeat) return std::nullopt;
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return HostInput{Kind::BackKey};
        case SDLK_F11: return HostInput{Kind::ToggleFullscreen};
        default: {
          HostInput input{Kind::KeyDown};
          input.keyCode = e.key.keysym.sym;
          return input;
        }
      }
    default: return std::nullopt;
  }
}

}  // namespace platform::desktop
