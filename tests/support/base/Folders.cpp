/*
 * Joins relative paths to root folders compiled in as macros; nothing checks that the result
 * exists.
 */
#include "tests/support/base/Folders.h"

namespace pelor::test {

std::string sourcePath(std::string_view relative) {
  return std::string(PELOR_SOURCE_DIR "/").append(relative);
}

std::string buildPath(std::string_view relative) {
  return std::string(PELOR_BINARY_DIR "/").append(relative);
}

}  // namespace pelor::test
