/*
 * Passes the dialog stack's pause and resume on to optional callbacks, and switches the owner's
 * opt-out flag as the component comes and goes.
 */
#include "uvo/dialog/DialogComponent.h"

#include "platform/scene/Node.h"

namespace uvo::dialog {

DialogComponent* DialogComponent::create() { return platform::createInitialised<DialogComponent>(); }

bool DialogComponent::init() {
  // The tree finds the component on a node by this name.
  setName(DefaultName);
  return true;
}

void DialogComponent::pause(Dialog* cause) {
  if (pauseCallback_) pauseCallback_(cause);
}

void DialogComponent::resume(Dialog* cause) {
  if (resumeCallback_) resumeCallback_(cause);
}

void DialogComponent::onAdd() {
  if (getOwner()) getOwner()->setIgnoresSubtreePause(true);
}

void DialogComponent::onRemove() {
  if (getOwner()) getOwner()->setIgnoresSubtreePause(false);
}

}  // namespace uvo::dialog
