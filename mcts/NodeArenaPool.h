#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "mcts/NodeArena.h"

namespace mcts {

/// Node arenas kept from one decision to the next. A worker borrows an arena for its
/// searches (`borrow`) and the lease gives it back when the worker ends, so the workers of
/// the next decision, on new threads, grow their trees in memory that is already faulted
/// in instead of taking it from the heap (and the kernel) again.
///
/// - `borrow` hands out the arena given back last (its memory is the warmest), else a new one.
/// - A lease gives its arena back only when no tree uses it any more; an arena a tree still
///   holds frees itself with that tree, as any arena does.
/// - At most `capacity` idle arenas are kept; one given back beyond that is freed. So the
///   memory kept between decisions is at most `capacity` times the largest tree of a worker.
/// - Thread-safe: the workers of a decision borrow and give back at once.
class NodeArenaPool {
 public:
  /// One decision of the game runs 4 workers; the arena tool runs up to 4 games at once.
  static constexpr std::size_t DefaultCapacity = 16;

  explicit NodeArenaPool(std::size_t capacity = DefaultCapacity) : capacity_(capacity) {}
  NodeArenaPool(const NodeArenaPool&) = delete;
  NodeArenaPool& operator=(const NodeArenaPool&) = delete;

  /// An arena and the duty to give it back; movable, not copyable.
  class Lease {
   public:
    Lease(NodeArenaPool& pool, std::shared_ptr<NodeArena> arena) : pool_(&pool), arena_(std::move(arena)) {}
    Lease(Lease&& other) noexcept : pool_(other.pool_), arena_(std::move(other.arena_)) {}
    Lease& operator=(Lease&&) = delete;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() {
      if (arena_ != nullptr) pool_->giveBack(std::move(arena_));
    }
    const std::shared_ptr<NodeArena>& arena() const { return arena_; }

   private:
    NodeArenaPool* pool_;
    std::shared_ptr<NodeArena> arena_;
  };

  Lease borrow() {
    std::shared_ptr<NodeArena> arena;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!idle_.empty()) {
        arena = std::move(idle_.back());
        idle_.pop_back();
      }
    }
    if (arena == nullptr) arena = std::make_shared<NodeArena>();
    return Lease(*this, std::move(arena));
  }

  std::size_t getIdleCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return idle_.size();
  }
  std::size_t getCapacity() const { return capacity_; }

  /// The pool of the searches that are given none. Never destroyed, so that a search
  /// still running while the process exits cannot give an arena back to a dead pool.
  static NodeArenaPool& shared() {
    static NodeArenaPool* const pool = new NodeArenaPool();
    return *pool;
  }

 private:
  void giveBack(std::shared_ptr<NodeArena> arena) {
    // A tree still growing in it owns it now; reusing it would hand its memory out twice.
    if (arena->getAttachedCount() != 0) return;
    std::shared_ptr<NodeArena> surplus;  // freed outside the lock
    std::lock_guard<std::mutex> lock(mutex_);
    if (idle_.size() < capacity_) {
      idle_.push_back(std::move(arena));
    } else {
      surplus = std::move(arena);
    }
  }

  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<NodeArena>> idle_;
};

}  // namespace mcts
