/*
 * Checks the undo history of StateTree with a state of one integer and two commands, one that adds
 * and one that throws. A command receives the current state and returns a new one, which becomes
 * the current leaf; undo and redo then move the position along the leaves. The tests read the
 * outcome by value, by address, and through a weak pointer that shows when a leaf has been
 * released.
 */
#include "engine/core/StateTree.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using engine::core::EventVector;
using engine::core::StateCommandProtocol;
using engine::core::StateTree;

// A state small enough to tell leaves apart by value.
struct Counter {
  int value = 0;
};

class Add : public StateCommandProtocol<Counter> {
 public:
  explicit Add(int amount) : amount_(amount) {}
  // The state is null for the first command, because the root holds none, so the sum starts from
  // 0: Add(1), Add(10) and Add(100) leave 1, 11 and 111 on the path.
  Counter process(const Counter* state, EventVector&) const override {
    return Counter{(state ? state->value : 0) + amount_};
  }
  bool canProcess(const Counter*) const override { return true; }

 private:
  int amount_;
};

class Fail : public StateCommandProtocol<Counter> {
 public:
  Counter process(const Counter*, EventVector&) const override { throw std::logic_error("fail"); }
  bool canProcess(const Counter*) const override { return false; }
};

// Gives -1 for the stateless root. The tests add only positive amounts, so no leaf can hold that
// value and the root can stand in a list of expected values.
int currentValue(const StateTree<Counter>& tree) {
  const Counter* state = tree.getCurrentState();
  return state ? state->value : -1;
}

TEST(StateTree, StartsOnAStatelessRootThatCannotMove) {
  auto tree = StateTree<Counter>::create();
  EXPECT_FALSE(tree->hasState());
  EXPECT_EQ(tree->getCurrentState(), nullptr);
  EXPECT_NE(tree->getCurrentLeaf(), nullptr);
  EXPECT_FALSE(tree->canUndo());
  EXPECT_FALSE(tree->canRedo());
  EXPECT_FALSE(tree->undo());
  EXPECT_FALSE(tree->redo());
}

TEST(StateTree, UndoAndRedoWalkThePathWithoutLosingLeaves) {
  auto tree = StateTree<Counter>::create();
  tree->processCommand(Add(1));
  tree->processCommand(Add(10));
  tree->processCommand(Add(100));
  EXPECT_EQ(currentValue(*tree), 111);
  EXPECT_FALSE(tree->canRedo());

  // Walk up to the root and back down; each step is one leaf.
  const std::vector<int> upwards{11, 1, -1};
  for (int expected : upwards) {
    ASSERT_TRUE(tree->undo());
    EXPECT_EQ(currentValue(*tree), expected);
  }
  EXPECT_FALSE(tree->hasState());
  EXPECT_FALSE(tree->undo());
  const std::vector<int> downwards{1, 11, 111};
  for (int expected : downwards) {
    ASSERT_TRUE(tree->redo());
    EXPECT_EQ(currentValue(*tree), expected);
  }
  EXPECT_FALSE(tree->redo());
}

TEST(StateTree, ACommandAfterUndoReplacesTheRedoBranch) {
  auto tree = StateTree<Counter>::create();
  tree->processCommand(Add(1));
  tree->processCommand(Add(10));
  // The weak pointer watches the leaf that holds 11 without keeping it alive, so expired() tells
  // whether the tree has let go of it.
  std::weak_ptr<engine::core::detail::StateLeafBase> discarded = tree->getCurrentLeaf();

  ASSERT_TRUE(tree->undo());
  // Undo only moves the position: the old branch is still there to redo.
  EXPECT_TRUE(tree->canRedo());
  EXPECT_FALSE(discarded.expired());

  // Add(5) works on the leaf that holds 1, which gives 6. The leaf with 11 must be released by
  // this call, not only when the tree itself goes.
  tree->processCommand(Add(5));
  EXPECT_EQ(currentValue(*tree), 6);
  EXPECT_FALSE(tree->canRedo());
  EXPECT_TRUE(discarded.expired());
  ASSERT_TRUE(tree->undo());
  EXPECT_EQ(currentValue(*tree), 1);
  ASSERT_TRUE(tree->redo());
  EXPECT_EQ(currentValue(*tree), 6);
}

TEST(StateTree, LeavesHoldCopiesAndNeverChange) {
  auto tree = StateTree<Counter>::create();
  tree->processCommand(Add(3));
  const Counter* first = tree->getCurrentState();
  tree->processCommand(Add(4));
  ASSERT_TRUE(tree->undo());
  // Compares addresses, not values: undo has to come back to the very state stored earlier, so a
  // pointer to it stays good while later commands add leaves.
  EXPECT_EQ(tree->getCurrentState(), first);
  EXPECT_EQ(first->value, 3);
}

TEST(StateTree, AThrowingCommandLeavesThePositionWhereItWas) {
  auto tree = StateTree<Counter>::create();
  tree->processCommand(Add(2));
  tree->processCommand(Add(2));
  // The undo leaves a redo branch behind, so the test can also show that a failed command does not
  // discard it.
  ASSERT_TRUE(tree->undo());
  EXPECT_THROW(tree->processCommand(Fail()), std::logic_error);
  EXPECT_EQ(currentValue(*tree), 2);
  EXPECT_TRUE(tree->canRedo());
}

TEST(StateTree, ALongSessionIsReleasedWithoutDeepRecursion) {
  // Far more leaves than a recursive release could survive on a normal stack.
  auto tree = StateTree<Counter>::create();
  for (int i = 0; i < 300000; ++i) {
    tree->processCommand(Add(1));
  }
  EXPECT_EQ(currentValue(*tree), 300000);
  // Going back to the root puts all 300000 leaves on the redo branch, so the next command has to
  // release the whole chain at once.
  for (int i = 0; i < 300000; ++i) {
    ASSERT_TRUE(tree->undo());
  }
  // Replacing the whole redo branch releases it the same way.
  tree->processCommand(Add(7));
  EXPECT_EQ(currentValue(*tree), 7);
  tree.reset();
  SUCCEED();
}

}  // namespace
