#pragma once
// The back key for a dialog or a scene.
//
// registerListener(node) adds a key listener with the node's scene-graph priority; on
// the release of the back key, while the node runs, it calls onBackButtonPressed() and
// stops the event there. Nodes under an open dialog are paused with their listeners,
// so the key reaches the top-most running dialog only, or the scene's own listener
// when no dialog is open. A dialog class registers on itself in create() and
// unregisters in its destructor (the base also unregisters when it goes).

#include <functional>

#include "platform/base/RefPtr.h"
#include "platform/events/EventListener.h"
#include "platform/scene/Component.h"

namespace platform {
class Node;
}

namespace uvo::dialog {

class BackButtonListenerBase {
 public:
  virtual ~BackButtonListenerBase();
  virtual void onBackButtonPressed() = 0;

  void registerListener(platform::Node* node);
  void unregisterListener();
  bool isListenerRegistered() const { return listener_ != nullptr; }

 private:
  platform::RefPtr<platform::EventListenerKeyboard> listener_;
};

// Mixed into a dialog or scene class T.
template <class T>
class BackButtonListener : public BackButtonListenerBase {
 public:
  void registerBackButtonListener() { registerListener(static_cast<T*>(this)); }
};

// The same for a node that is not a listener class: the callback runs on the back key
// while the component's owner runs. Registers when added to a node, unregisters when
// removed from it.
class BackButtonComponent : public platform::Component {
 public:
  static constexpr const char* DefaultName = "___uvo_library_back_button_component_";
  static BackButtonComponent* create(std::function<void()> callback);
  bool initWithCallback(std::function<void()> callback);
  ~BackButtonComponent() override;

  void onAdd() override;
  void onRemove() override;

 private:
  std::function<void()> callback_;
  platform::RefPtr<platform::EventListenerKeyboard> listener_;
};

// The key listener both use: `onBack` on a back-key release while `node` runs.
platform::EventListenerKeyboard* createBackKeyListener(platform::Node* node, std::function<void()> onBack);

}  // namespace uvo::dialog
