#pragma once
// Runs actions, per target node, in the order they were added. A target with actions
// is retained until its last action ends or is stopped. Targets pause with their node.

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts the action on the target at once (see Action.h) and keeps it.
  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeAllActionsFromTarget(Node* target);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  std::size_t getNumberOfTargets() const;
  // True while an action of a target that is not paused is still to run: the director
  // then keeps stepping frames at the display's rate.
  bool hasActiveActions() const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  void update(float dt);

 private:
  struct Slot {
    Action* action;  // retained
    bool removed;
    bool fresh;  // added during this step
  };
  struct TargetEntry {
    Node* target;  // retained while the entry lives
    std::vector<Slot> actions;
    bool paused;
    bool dead;
  };

  TargetEntry* find(const Node* target) const;
  void compact();
  void markRemoved(TargetEntry& entry, std::size_t index, bool stop);

  std::vector<std::unique_ptr<TargetEntry>> targets_;
  std::unordered_map<const Node*, TargetEntry*> index_;
  bool updating_ = false;
  bool dirty_ = false;
};

}  // namespace platform
