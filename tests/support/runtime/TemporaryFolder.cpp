/*
 * Makes a folder whose unique name mkdtemp writes over the six X of the pattern, and deletes it at
 * the end without throwing.
 */
#include "tests/support/runtime/TemporaryFolder.h"

#include <cstdlib>

#include "engine/base/Error.h"

namespace pelor::test {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "pelor-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw Error("can't create {}", pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace pelor::test
