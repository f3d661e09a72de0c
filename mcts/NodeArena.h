#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace mcts {

/// The storage of one search tree's nodes and their lists: memory handed out by bumping a
/// pointer through chunks, given back all at once when the last tree using it ends, and
/// then reused by the next tree, so a worker's searches allocate (and fault in) their
/// memory once instead of once per node. One thread at a time; it never runs destructors
/// (the nodes destroy themselves).
///
/// Nodes and lists are kept apart: large requests (the nodes, all of one size) fill chunks
/// of exactly `LargePerChunk` of them, small ones (the lists) chunks of `SmallChunkBytes`,
/// so neither leaves gaps the size of a node, and what a search holds beyond its nodes and
/// lists is the unused rest of one chunk of each kind.
class NodeArena : public std::enable_shared_from_this<NodeArena> {
 public:
  static constexpr std::size_t LargeBytes = 1024;
  static constexpr std::size_t LargePerChunk = 8;
  static constexpr std::size_t SmallChunkBytes = 4096 - 64;

  NodeArena() = default;
  NodeArena(const NodeArena&) = delete;
  NodeArena& operator=(const NodeArena&) = delete;
  ~NodeArena() {
    large_.free();
    small_.free();
  }

  /// Memory for `bytes` bytes aligned to `alignment` (a power of two, at most 16), valid
  /// until the arena rewinds.
  void* allocate(std::size_t bytes, std::size_t alignment) {
    bytes = roundUp(bytes == 0 ? 1 : bytes, alignment);
    if (bytes >= LargeBytes) {
      if (largeUnit_ == 0) largeUnit_ = roundUp(bytes, 16);
      const std::size_t chunk = bytes > largeUnit_ ? bytes : largeUnit_ * LargePerChunk;
      return large_.allocate(bytes, alignment, chunk, *this);
    }
    return small_.allocate(bytes, alignment, SmallChunkBytes, *this);
  }

  /// A root node whose tree lives here. While one is attached the arena keeps itself
  /// alive (a tree may outlive its search); when the last detaches, it rewinds.
  void attach() {
    if (attached_++ == 0) keepAlive_ = shared_from_this();
  }
  void detach() {
    if (--attached_ != 0) return;
    rewind();
    // May destroy this arena, so it is the last thing done here.
    std::shared_ptr<NodeArena> self = std::move(keepAlive_);
  }
  unsigned int getAttachedCount() const { return attached_; }

  /// Forgets every allocation and keeps the chunks for the next tree.
  void rewind() {
    large_.rewind();
    small_.rewind();
  }

  /// Chunks taken from the heap so far, and their bytes.
  std::size_t getChunkCount() const { return chunkCount_; }
  std::size_t getReservedBytes() const { return reservedBytes_; }

 private:
  struct alignas(16) Chunk {
    Chunk* next;
    std::size_t bytes;  // usable bytes after the header
  };

  static std::uintptr_t roundUp(std::uintptr_t value, std::size_t alignment) {
    return (value + alignment - 1) & ~static_cast<std::uintptr_t>(alignment - 1);
  }

  struct Region {
    Chunk* first = nullptr;
    Chunk* current = nullptr;
    std::uintptr_t next = 0, end = 0;

    void* allocate(std::size_t bytes, std::size_t alignment, std::size_t chunkBytes, NodeArena& arena) {
      std::uintptr_t at = roundUp(next, alignment);
      if (current == nullptr || at > end || end - at < bytes) {
        moveOn(bytes, chunkBytes, arena);
        at = roundUp(next, alignment);
      }
      next = at + bytes;
      return reinterpret_cast<void*>(at);
    }

    // The next chunk with room: one kept from before the last rewind, else a new one.
    void moveOn(std::size_t bytes, std::size_t chunkBytes, NodeArena& arena) {
      Chunk** link = current == nullptr ? &first : &current->next;
      while (*link != nullptr && (*link)->bytes < bytes) link = &(*link)->next;
      if (*link == nullptr) {
        const std::size_t usable = bytes > chunkBytes ? bytes : chunkBytes;
        Chunk* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + usable));
        chunk->next = nullptr;
        chunk->bytes = usable;
        *link = chunk;
        ++arena.chunkCount_;
        arena.reservedBytes_ += sizeof(Chunk) + usable;
      }
      current = *link;
      next = reinterpret_cast<std::uintptr_t>(current) + sizeof(Chunk);
      end = next + current->bytes;
    }

    void rewind() {
      current = nullptr;
      next = end = 0;
    }

    void free() {
      for (Chunk* chunk = first; chunk != nullptr;) {
        Chunk* following = chunk->next;
        ::operator delete(chunk);
        chunk = following;
      }
      first = current = nullptr;
    }
  };

  Region large_;
  Region small_;
  std::size_t largeUnit_ = 0;
  unsigned int attached_ = 0;
  std::shared_ptr<NodeArena> keepAlive_;
  std::size_t chunkCount_ = 0;
  std::size_t reservedBytes_ = 0;
};

/// The calling thread's arena for trees that were given none; it lives as long as the
/// thread (and any tree still growing in it), and rewinds whenever no tree uses it.
inline const std::shared_ptr<NodeArena>& threadNodeArena() {
  thread_local const std::shared_ptr<NodeArena> arena = std::make_shared<NodeArena>();
  return arena;
}

}  // namespace mcts
