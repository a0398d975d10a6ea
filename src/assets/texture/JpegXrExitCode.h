#pragma once

namespace pelor::jxr {

/// How pelor-jxr ends, unless it crashes or meets one of its limits.
enum ExitCode : int {
  Decoded = 0,
  Corrupt = 1,
  WrongPixelFormat = 2,
  WrongSize = 3,
  /// Nothing to do with the image: bad arguments, or the system refused something.
  CannotRun = 4,
};

}  // namespace pelor::jxr
