#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

// The debug trace. Never pass it a secret: a token, a password, the visitor account or the
// arguments of a request.

namespace pelor {

enum class TraceKind {
  Note,   ///< Something that happens in ordinary play.
  Fault,  ///< Something that sound code and data never cause. It fails a test.
};

/// Receives the trace in place of the standard error stream for as long as it lives.
/// Sinks nest: the newest one gets the lines.
class TraceSink {
 public:
  TraceSink(const TraceSink&) = delete;
  TraceSink& operator=(const TraceSink&) = delete;

  virtual void write(TraceKind kind, std::string_view line) = 0;

 protected:
  TraceSink();
  virtual ~TraceSink();

 private:
  TraceSink* previous_;
};

/// Writes one line. Safe to call from any thread.
void writeTrace(TraceKind kind, std::string_view line);

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
  writeTrace(TraceKind::Note, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void traceFault(fmt::format_string<Args...> format, Args&&... args) {
  writeTrace(TraceKind::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pelor
