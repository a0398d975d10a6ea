/*
 * Keeps traced lines by kind and judges the faults when the scope ends.
 */
#include "tests/support/base/ExpectedFaults.h"

#include <gmock/gmock.h>

namespace pelor::test {

void TraceLog::write(TraceKind kind, std::string_view line) {
  (kind == TraceKind::Fault ? faults_ : notes_).emplace_back(line);
}

ExpectedFaults::~ExpectedFaults() {
  // Each passes on an empty list, so a missing fault needs this check.
  EXPECT_FALSE(faults().empty()) << "expected a fault with \"" << text_ << '"';
  EXPECT_THAT(faults(), testing::Each(testing::HasSubstr(text_)));
}

}  // namespace pelor::test
