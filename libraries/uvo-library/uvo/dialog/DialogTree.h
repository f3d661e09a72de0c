#pragma once
// The dialog stack of one scene and its queue of waiting requests (see Dialog.h for
// the order of a push and a pop). Levels count from 1 at the bottom.

#include <deque>
#include <vector>

#include "platform/base/RefPtr.h"
#include "platform/scene/Scene.h"
#include "uvo/dialog/Dialog.h"

namespace uvo::dialog {

// Keeps a dialog's container (and so the dialog) alive while it is queued or stacked.
struct Guard {
  Guard() = default;
  explicit Guard(Dialog* dialog) : dialog(dialog), container(dialog ? dialog->getContainer() : nullptr) {}
  Dialog* dialog = nullptr;
  platform::RefPtr<platform::Node> container;
};

enum class CommandType { Push = 0, Pop = 1 };

struct Command {
  CommandType type;
  Dialog* dialog;
  unsigned level;
  Guard guard;
};

class DialogTree {
 public:
  explicit DialogTree(platform::Scene* scene);
  ~DialogTree();
  DialogTree(const DialogTree&) = delete;
  DialogTree& operator=(const DialogTree&) = delete;

  // Queue a request and run what can run; true when a command ran.
  bool pushDialog(Dialog* dialog) { return pushDialog(dialog, Dialog::TopLevel); }
  bool pushDialog(Dialog* dialog, unsigned level);
  bool popDialog(Dialog* dialog);
  bool popDialog();

  // False (and an assertion line) when the same request is already queued.
  bool pushCommand(Command command);
  // Runs the oldest command that can run, if the tree is not locked.
  bool processCommandQueue();
  bool processCommand(const Command& command);
  bool processPushCommand(Dialog* dialog, unsigned level);
  bool processPopCommand(Dialog* dialog, unsigned level);
  void pushDialogImmediately(Dialog* dialog);
  void popDialogImmediately(Dialog* dialog);

  // Null with an empty stack; TopLevel gives the top; 1 is the bottom.
  Dialog* getDialog(unsigned level) const;
  Dialog* getTopDialog() const;
  unsigned getLevel() const { return levelCount_; }
  // The top dialog's container, or the scene.
  platform::Node* getRunningNode() const;
  platform::Scene* getScene() const { return scene_; }
  std::size_t getQueuedCommandCount() const { return queue_.size(); }

  bool isLocked() const { return lockHolder_ != nullptr; }
  void lock(Dialog* dialog);
  void unlock(Dialog* dialog);
  void reset();

 private:
  unsigned levelCount_ = 0;
  platform::Scene* scene_ = nullptr;  // not retained: the manager holds it
  Dialog* lockHolder_ = nullptr;
  std::deque<Command> queue_;
  std::vector<Guard> stack_;
};

}  // namespace uvo::dialog
