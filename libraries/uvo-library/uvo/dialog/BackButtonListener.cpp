/*
 * Both back-key classes get their keyboard listener from one shared function and keep it in a
 * RefPtr, where null means nothing is registered. The listener takes its priority from a node's
 * place in the scene graph and ignores the key while that node is not running. Removal also clears
 * the pointer, so the same object can register again afterwards.
 */
#include "uvo/dialog/BackButtonListener.h"

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/scene/Node.h"

namespace uvo::dialog {

namespace {

platform::EventDispatcher* dispatcher() { return platform::Director::getInstance()->getEventDispatcher(); }

void removeListener(platform::RefPtr<platform::EventListenerKeyboard>& listener) {
  // A listener that is no longer registered is only released, and a null one is left alone, so the
  // destructors can call this after an earlier removal.
  if (listener && listener->isRegistered()) dispatcher()->removeEventListener(listener.get());
  listener = nullptr;
}

}  // namespace

platform::EventListenerKeyboard* createBackKeyListener(platform::Node* node, std::function<void()> onBack) {
  auto* listener = platform::EventListenerKeyboard::create();
  listener->onKeyReleased = [node, onBack = std::move(onBack)](platform::KeyCode key, platform::Event* event) {
    if (key != platform::KeyCode::Back || !node->isRunning()) return;
    event->stopPropagation();
    // Runs last, since it may hide the dialog: nothing after it touches the node or the event.
    onBack();
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  return listener;
}

BackButtonListenerBase::~BackButtonListenerBase() { removeListener(listener_); }

void BackButtonListenerBase::registerListener(platform::Node* node) {
  PLATFORM_ASSERT(listener_ == nullptr);
  // A second registration is refused and the first one stays in place.
  if (listener_ || !node) return;
  listener_ = createBackKeyListener(node, [this] { onBackButtonPressed(); });
}

void BackButtonListenerBase::unregisterListener() {
  PLATFORM_ASSERT(listener_ != nullptr);
  removeListener(listener_);
}

BackButtonComponent* BackButtonComponent::create(std::function<void()> callback) {
  return platform::createInitialisedBy<BackButtonComponent>(
      [&](BackButtonComponent& component) { return component.initWithCallback(std::move(callback)); });
}

bool BackButtonComponent::initWithCallback(std::function<void()> callback) {
  setName(DefaultName);
  callback_ = std::move(callback);
  return true;
}

BackButtonComponent::~BackButtonComponent() { removeListener(listener_); }

void BackButtonComponent::onAdd() {
  PLATFORM_ASSERT(listener_ == nullptr);
  if (listener_ || !getOwner()) return;
  listener_ = createBackKeyListener(getOwner(), [this] {
    // An empty callback still uses up the key, as the event was stopped before this point.
    if (callback_) callback_();
  });
}

void BackButtonComponent::onRemove() { removeListener(listener_); }

}  // namespace uvo::dialog
