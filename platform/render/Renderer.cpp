/*
 * Collects a frame's draw commands and hands them to the backend merged into batches. The sortable
 * queue is entries_, whose items point by index into commands_ or customs_, while quads_ holds the
 * vertices of the quad commands back to back. Every change of render target or clip calls flush()
 * first, so quads already queued are drawn under the state in force until then. Submissions,
 * pushes and pops outside a frame are ignored.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/Texture2D.h"

namespace platform {

// Frames do not nest. The parameters are kept because popRenderTarget() returns to their
// projection once the last target is gone.
void Renderer::beginFrame(const FrameParams& params) {
  PLATFORM_ASSERT(!inFrame_);
  params_ = params;
  inFrame_ = true;
  current_ = {};
  entries_.clear();
  commands_.clear();
  customs_.clear();
  quads_.clear();
  targets_.clear();
  clips_.clear();
  onBeginFrame(params);
}

void Renderer::submit(const QuadCommand& command) {
  if (!inFrame_ || command.quadCount == 0 || !command.quads) return;
  entries_.push_back({command.globalZ, static_cast<std::uint32_t>(entries_.size()), false, commands_.size()});
  // firstQuad is the size of quads_ before the copy, so this must come before the insert: commands
  // of 3 and 2 quads get firstQuad 0 and 3.
  commands_.push_back({command.texture, command.programState, command.blend, quads_.size(), command.quadCount});
  quads_.insert(quads_.end(), command.quads, command.quads + command.quadCount);
  ++current_.commands;
  current_.quads += command.quadCount;
}

void Renderer::submitCustom(float globalZ, std::function<void(Renderer&)> draw) {
  if (!inFrame_ || !draw) return;
  entries_.push_back({globalZ, static_cast<std::uint32_t>(entries_.size()), true, customs_.size()});
  customs_.push_back(std::move(draw));
  ++current_.customCommands;
}

void Renderer::flush() {
  if (entries_.empty()) return;
  // Usually every command has global z 0 and the queue is already in order.
  bool ordered = std::is_sorted(entries_.begin(), entries_.end(),
                                [](const Entry& a, const Entry& b) { return a.globalZ < b.globalZ; });
  if (!ordered) {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.globalZ < b.globalZ; });
  }
  // Customs run inside the flush and may submit more: take the queue out first.
  std::vector<Entry> entries;
  entries.swap(entries_);
  std::vector<Stored> commands;
  commands.swap(commands_);
  std::vector<std::function<void(Renderer&)>> customs;
  customs.swap(customs_);
  std::vector<Quad> quads;
  quads.swap(quads_);

  const Quad* base = quads.data();
  if (!ordered) {
    // Lay the quads out in drawing order so each batch is one contiguous run.
    sortedQuads_.clear();
    for (Entry& entry : entries) {
      if (entry.custom) continue;
      Stored& stored = commands[entry.index];
      std::size_t first = sortedQuads_.size();
      sortedQuads_.insert(sortedQuads_.end(), quads.begin() + static_cast<std::ptrdiff_t>(stored.firstQuad),
                          quads.begin() + static_cast<std::ptrdiff_t>(stored.firstQuad + stored.quadCount));
      // The command now points into sortedQuads_. If 4 quads at z 1 were submitted before 2 quads
      // at z 0, the later command moves from firstQuad 4 to 0 and the earlier one from 0 to 2.
      stored.firstQuad = first;
    }
    base = sortedQuads_.data();
  }

  DrawBatch batch;
  bool open = false;
  std::size_t batchEnd = 0;
  // Runs before a custom command, before a batch with other state, and once after the loop,
  // without which the last batch would not be drawn.
  auto close = [&] {
    if (open) {
      drawBatch(batch);
      ++current_.drawCalls;
      open = false;
    }
  };
  for (const Entry& entry : entries) {
    if (entry.custom) {
      close();
      customs[entry.index](*this);
      continue;
    }
    const Stored& stored = commands[entry.index];
    // A batch is one pointer and a count, so a command joins only if its quads start where the
    // batch ends. Commands of 2 and 3 quads with equal state become one batch of 5 and one draw
    // call.
    bool same = open && batch.texture == stored.texture && batch.programState == stored.programState &&
                batch.blend == stored.blend && stored.firstQuad == batchEnd;
    if (same) {
      batch.quadCount += stored.quadCount;
    } else {
      close();
      // The clip is read when the batch opens, not at submit, which is why pushClip() and
      // popClip() flush before they change clips_.
      batch = {stored.texture,   stored.programState,
               stored.blend,     base + stored.firstQuad,
               stored.quadCount, clips_.empty() ? std::nullopt : std::optional<Rect>(clips_.back())};
      open = true;
    }
    batchEnd = stored.firstQuad + stored.quadCount;
  }
  close();
  // Keep the storage for the next frame.
  entries.clear();
  // If a custom submitted more during this flush, the new entries stay queued and the old storage
  // is let go.
  if (entries_.empty()) entries_.swap(entries);
  commands.clear();
  if (commands_.empty()) commands_.swap(commands);
  quads.clear();
  if (quads_.empty()) quads_.swap(quads);
}

void Renderer::endFrame() {
  if (!inFrame_) return;
  // Custom commands may submit more while they run.
  for (int round = 0; round < 8 && !entries_.empty(); ++round) flush();
  while (!clips_.empty()) popClip();
  while (!targets_.empty()) popRenderTarget();
  onEndFrame();
  // The pops above return early outside a frame, so this flag may only drop after them. The counts
  // are copied last to include the draw calls of those final flushes.
  inFrame_ = false;
  lastFrame_ = current_;
}

void Renderer::pushRenderTarget(Texture2D* target, const Mat4& projection, std::optional<Color4F> clear) {
  if (!inFrame_) return;
  flush();
  targets_.push_back({target, projection});
  onBindTarget(target, projection, clear);
}

void Renderer::popRenderTarget() {
  if (!inFrame_ || targets_.empty()) return;
  flush();
  targets_.pop_back();
  // Neither branch passes a clear colour, so what was drawn there before the push is kept.
  if (targets_.empty()) {
    onBindTarget(nullptr, params_.projection, std::nullopt);
  } else {
    onBindTarget(targets_.back().texture, targets_.back().projection, std::nullopt);
  }
}

void Renderer::pushClip(const Rect& worldRect) {
  if (!inFrame_) return;
  flush();
  Rect clip = worldRect;
  if (!clips_.empty()) {
    const Rect& outer = clips_.back();
    float minX = std::max(outer.getMinX(), clip.getMinX());
    float minY = std::max(outer.getMinY(), clip.getMinY());
    float maxX = std::min(outer.getMaxX(), clip.getMaxX());
    float maxY = std::min(outer.getMaxY(), clip.getMaxY());
    // An outer clip from 0 to 100 and an inner one from 80 to 130 leave a width of 20. Without
    // overlap the difference is negative and becomes 0, an empty clip.
    clip = Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
  }
  clips_.push_back(clip);
  onSetClip(clip);
}

void Renderer::popClip() {
  if (!inFrame_ || clips_.empty()) return;
  flush();
  clips_.pop_back();
  if (clips_.empty()) {
    onSetClip(std::nullopt);
  } else {
    onSetClip(clips_.back());
  }
}

void NullRenderer::onBeginFrame(const FrameParams&) { recorded_.clear(); }

void NullRenderer::onBindTarget(Texture2D*, const Mat4&, std::optional<Color4F>) { ++targetSwitches_; }

// The quads are copied because the batch points into storage that flush() reuses. Draw calls are
// counted in flush(), so they are right even with recording off.
void NullRenderer::drawBatch(const DrawBatch& batch) {
  if (!recording_) return;
  recorded_.push_back({batch.texture, batch.programState, batch.blend,
                       std::vector<Quad>(batch.quads, batch.quads + batch.quadCount), batch.clip});
}

// The swap keeps the finished frame readable while the next one is being recorded.
void NullRenderer::onEndFrame() {
  ++frames_;
  lastRecorded_.swap(recorded_);
  recorded_.clear();
}

}  // namespace platform
