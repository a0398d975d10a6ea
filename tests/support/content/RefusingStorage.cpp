/*
 * Stands before another storage and denies names that start with a refused prefix.
 */
#include "tests/support/content/RefusingStorage.h"

namespace pelor::test {

bool RefusingStorage::refuses(const std::string& name) const {
  // An empty prefix matches every name; an empty list refuses none.
  for (const auto& prefix : refused_) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

std::optional<std::string> RefusingStorage::convertPath(const std::string& name,
                                                        RawResType rawType) {
  if (refuses(name)) return std::nullopt;
  return inner_->convertPath(name, rawType);
}

// The path is not tested against the prefixes: refusal happens at the lookups by name, and loads
// pass straight through.
void RefusingStorage::asyncGetResData(const std::string& path, DataCallback callback,
                                      RawResType rawType) {
  inner_->asyncGetResData(path, std::move(callback), rawType);
}

bool RefusingStorage::resExists(const std::string& name) const {
  return !refuses(name) && inner_->resExists(name);
}

}  // namespace pelor::test
