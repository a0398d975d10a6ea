/*
 * Hands each trace line to the newest living sink, or to stderr if there is none. The sinks form a
 * list through `previous_`, and one mutex guards it.
 */
#include "engine/base/Trace.h"

#include <cstdio>
#include <mutex>

namespace pelor {
namespace {

// Recursive, because it is held during `write`, and a sink may itself trace on the same thread.
std::recursive_mutex sinkMutex;
TraceSink* currentSink = nullptr;

}  // namespace

TraceSink::TraceSink() {
  const std::scoped_lock lock(sinkMutex);
  previous_ = std::exchange(currentSink, this);
}

TraceSink::~TraceSink() {
  const std::scoped_lock lock(sinkMutex);
  // Walks the links, so a sink can also be removed from the middle of the list.
  TraceSink** link = &currentSink;
  while (*link != this) link = &(*link)->previous_;
  *link = previous_;
}

void writeTrace(TraceKind kind, std::string_view line) {
  const std::scoped_lock lock(sinkMutex);
  if (currentSink) {
    currentSink->write(kind, line);
    return;
  }
  // Unlike fmt::print, fputs does not throw when the stream is closed.
  const char* prefix = kind == TraceKind::Fault ? "fault: " : "";
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

}  // namespace pelor
