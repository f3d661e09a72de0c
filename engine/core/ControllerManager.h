#pragma once

#include <array>
#include <memory>

#include "engine/core/CardPlayerProtocol.h"
#include "engine/core/ControllerProtocol.h"

namespace engine::core {

class EventDispatcher;
class Scheduler;

/// The process-wide owner of the running table's controller, the one event dispatcher,
/// the scheduler, and the seat objects (not owned) by seat index. Main thread only.
class ControllerManager {
 public:
  static constexpr unsigned int PlayerCount = 4;

  /// Created on first use, destroyed at process exit.
  static ControllerManager& getInstance();

  ControllerManager(const ControllerManager&) = delete;
  ControllerManager& operator=(const ControllerManager&) = delete;

  const std::unique_ptr<ControllerProtocol>& getController() const { return controller_; }
  /// Installs `controller`; the previous one is destroyed first.
  void setController(std::unique_ptr<ControllerProtocol> controller);
  void resetController();

  const std::unique_ptr<EventDispatcher>& getEventDispatcher() const { return dispatcher_; }
  const std::unique_ptr<Scheduler>& getScheduler() const { return scheduler_; }

  /// Null where no seat object is registered. Seats of 4 or more throw
  /// `std::out_of_range` ("array::at").
  detail::CardPlayerProtocolBase* getPlayer(unsigned int playerIndex) const;
  void setPlayer(unsigned int playerIndex, detail::CardPlayerProtocolBase* player);
  /// Clears the seat; `player` is not compared with what is stored.
  void resetPlayer(unsigned int playerIndex, detail::CardPlayerProtocolBase* player);

 private:
  ControllerManager();
  ~ControllerManager();

  std::unique_ptr<ControllerProtocol> controller_;
  std::unique_ptr<EventDispatcher> dispatcher_;
  std::unique_ptr<Scheduler> scheduler_;
  std::array<detail::CardPlayerProtocolBase*, PlayerCount> players_{};
};

}  // namespace engine::core
