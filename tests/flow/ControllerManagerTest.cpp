/*
 * Checks the process-wide manager that holds the current game controller and the seats at the
 * table. The controller is owned, so replacing or resetting it destroys it; a seat is registered
 * as a plain pointer to an object the caller owns. As the tests share the one manager, the fixture
 * empties it after each of them, and they count on finding it empty.
 */
#include "engine/core/ControllerListenerProtocol.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using engine::core::ControllerManager;
using engine::core::ControllerProtocol;

// Answers with a default placement, as the tests look only at its address.
class FakeSeat : public engine::core::detail::CardPlayerProtocolBase {
 public:
  engine::core::Transformation getTransformation(const engine::core::TransformationArgumentProtocol&) const override {
    return {};
  }
};

// Reports its own destruction so that ownership can be checked.
class FakeController : public ControllerProtocol {
 public:
  explicit FakeController(int& destroyed) : destroyed_(destroyed) {}
  ~FakeController() override { ++destroyed_; }

  void newGame() override {}
  void continueGame() override {}
  void loadGame(const mcts::detail::StateProtocolBase&) override {}
  void resume() override {}
  void pause() override {}
  bool isPaused() const override { return true; }
  bool undo() override { return false; }
  bool redo() override { return false; }
  void step() override {}
  bool canUndo() const override { return false; }
  bool canRedo() const override { return false; }
  bool canStep() const override { return false; }
  void refresh() override {}
  const mcts::detail::StateProtocolBase* getCurrentState() const override { return nullptr; }
  void processCommand(const engine::core::detail::StateCommandProtocolBase&) override {}
  bool canProcessCommand(const engine::core::detail::StateCommandProtocolBase&) const override { return false; }
  void think(unsigned int, std::chrono::milliseconds, std::chrono::milliseconds) override {}

 private:
  // The count lives in the test, outside the controller, so it can still be read after the
  // controller is destroyed.
  int& destroyed_;
};

class ControllerManagerTest : public ::testing::Test {
 protected:
  // Clearing the seats matters for tests that register local objects: these are already gone when
  // TearDown runs, and the manager must not keep their addresses for the next test.
  void TearDown() override {
    ControllerManager& manager = ControllerManager::getInstance();
    manager.resetController();
    for (unsigned int seat = 0; seat < ControllerManager::PlayerCount; ++seat) {
      manager.resetPlayer(seat, nullptr);
    }
  }
};

TEST_F(ControllerManagerTest, IsOneInstanceWithItsDispatcherAndScheduler) {
  ControllerManager& manager = ControllerManager::getInstance();
  EXPECT_EQ(&manager, &ControllerManager::getInstance());
  EXPECT_NE(manager.getEventDispatcher(), nullptr);
  EXPECT_NE(manager.getScheduler(), nullptr);
  EXPECT_EQ(manager.getController(), nullptr);

  struct Listener : engine::core::ControllerListenerProtocol {};
  // The listener is handed no manager and must still reach the same one.
  EXPECT_EQ(&Listener().getControllerManager(), &manager);
}

TEST_F(ControllerManagerTest, SetControllerDestroysThePreviousOne) {
  ControllerManager& manager = ControllerManager::getInstance();
  int firstDestroyed = 0;
  int secondDestroyed = 0;
  manager.setController(std::make_unique<FakeController>(firstDestroyed));
  // Kept only for comparing addresses; it must not be followed once the next setController has
  // destroyed the object.
  ControllerProtocol* first = manager.getController().get();
  manager.setController(std::make_unique<FakeController>(secondDestroyed));
  EXPECT_EQ(firstDestroyed, 1);
  EXPECT_EQ(secondDestroyed, 0);
  // The second controller was built while the first still existed, so their addresses must differ;
  // built afterwards, it could have reused the memory.
  EXPECT_NE(manager.getController().get(), first);
  manager.resetController();
  EXPECT_EQ(secondDestroyed, 1);
  EXPECT_EQ(manager.getController(), nullptr);
}

TEST_F(ControllerManagerTest, SeatsRegisterByIndex) {
  ControllerManager& manager = ControllerManager::getInstance();
  FakeSeat seats[ControllerManager::PlayerCount];
  for (unsigned int seat = 0; seat < ControllerManager::PlayerCount; ++seat) {
    EXPECT_EQ(manager.getPlayer(seat), nullptr);
    manager.setPlayer(seat, &seats[seat]);
  }
  for (unsigned int seat = 0; seat < ControllerManager::PlayerCount; ++seat) {
    EXPECT_EQ(manager.getPlayer(seat), &seats[seat]);
  }
  // The pointer given to resetPlayer is not compared: the seat is cleared anyway.
  manager.resetPlayer(2, &seats[0]);
  EXPECT_EQ(manager.getPlayer(2), nullptr);
  EXPECT_EQ(manager.getPlayer(0), &seats[0]);
}

TEST_F(ControllerManagerTest, SeatsOutsideTheTableThrowOutOfRange) {
  ControllerManager& manager = ControllerManager::getInstance();
  FakeSeat seat;
  // 4 is the first index past the four seats, and -1 becomes the largest unsigned value, which
  // must not wrap back to a seat.
  for (unsigned int index : {4u, 5u, static_cast<unsigned int>(-1)}) {
    SCOPED_TRACE(index);
    // An exception of another type passes through this helper and fails the test; a missing
    // exception or a different message is reported without ending the loop.
    const auto expectArrayAt = [](auto&& call) {
      try {
        call();
        ADD_FAILURE() << "no exception";
      } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "array::at");
      }
    };
    expectArrayAt([&] { manager.getPlayer(index); });
    expectArrayAt([&] { manager.setPlayer(index, &seat); });
    expectArrayAt([&] { manager.resetPlayer(index, &seat); });
  }
}

}  // namespace
