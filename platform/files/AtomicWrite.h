#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace platform {

// The steps of an atomic write, in order; a fault hook may fail any of them.
enum class AtomicWriteStep { CreateTemporary, Write, Flush, Rename };

// Test seam: returns true to make that step fail as if the system had refused it.
// A failed Write step leaves half of the data in the temporary file first, like a
// disk that filled up mid-way.
using AtomicWriteFault = std::function<bool(AtomicWriteStep)>;

// Replaces the file at `path` with `data` so that a reader only ever sees the old
// content or the new one: the data goes to a temporary file in the same folder,
// is flushed to the disk (fsync), then renamed over `path`. On failure the
// temporary file is removed, the old file is left as it was, and false is returned.
// Temporaries left in the folder by killed writes are removed first.
bool writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                         const AtomicWriteFault& fault = {});

// The prefix of the temporary files, so that tests and clean-ups can spot leftovers.
inline constexpr char kAtomicWriteTemporaryPrefix[] = ".vesko-tmp-";

// Removes the temporaries of writes that were killed midway from `folder` (every
// write does this first). A writer holds a lock on its temporary until the rename, so
// the temporaries of writes still running, in this process or another, are kept.
void removeStaleTemporaries(const std::string& folder);

}  // namespace platform
