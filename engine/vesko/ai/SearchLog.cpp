/*
 * Keeps one sink for the whole process and hands each line to it, or to standard error while it is
 * empty.
 */
#include "engine/vesko/ai/SearchLog.h"

#include <cstdio>
#include <utility>

namespace engine::vesko {
namespace {

// Built on first use, so a caller never meets it before its construction.
SearchLogSink& sink() {
  static SearchLogSink current;
  return current;
}

}  // namespace

SearchLogSink setSearchLogSink(SearchLogSink next) { return std::exchange(sink(), std::move(next)); }

void logSearchLine(const std::string& line) {
  if (sink()) {
    sink()(line);
  } else {
    std::fprintf(stderr, "vesko: %s\n", line.c_str());
  }
}

}  // namespace engine::vesko
