#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Trace.h"

namespace pelor::test {

/// Collects the trace for as long as it lives. Otherwise each traced fault fails the test.
class TraceLog : public TraceSink {
 public:
  const std::vector<std::string>& notes() const { return notes_; }
  const std::vector<std::string>& faults() const { return faults_; }

  void write(TraceKind kind, std::string_view line) override;

 private:
  std::vector<std::string> notes_;
  std::vector<std::string> faults_;
};

/// Says that the code in its scope traces at least one fault, and that each one contains `text`.
class ExpectedFaults : public TraceLog {
 public:
  explicit ExpectedFaults(std::string_view text = "") : text_(text) {}
  ~ExpectedFaults() override;

 private:
  std::string text_;
};

}  // namespace pelor::test
