#pragma once
// Marks a node that the dialog stack must not pause: when a dialog opens above it, the
// node keeps running and this component's pause callback is called instead (and the
// resume callback when the dialog closes). A button's press animation uses it so that
// it runs to its end under a dialog that its own press opened.

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace uvo::dialog {

class Dialog;

class DialogComponent : public platform::Component {
 public:
  static constexpr const char* DefaultName = "___uvo_library_dialog_component_";
  using Callback = std::function<void(Dialog* cause)>;

  static DialogComponent* create();
  bool init() override;

  void setPauseCallback(Callback callback) { pauseCallback_ = std::move(callback); }
  void setResumeCallback(Callback callback) { resumeCallback_ = std::move(callback); }
  void pause(Dialog* cause);
  void resume(Dialog* cause);

  // The owner opts out of subtree pauses while the component is on it.
  void onAdd() override;
  void onRemove() override;

 private:
  Callback pauseCallback_;
  Callback resumeCallback_;
};

}  // namespace uvo::dialog
