#pragma once

#include <filesystem>
#include <string_view>

#include "engine/runtime/Json.h"

namespace pelor {

/// A small named record in the storage folder that only the user can read.
///
/// Open it, change its data and flush: `data().member("gameDatas").member("player") = 1`. Each
/// instance is a copy of its own, so don't keep one while others write.
class SharedObject {
 public:
  /// A missing record opens empty. So does a corrupt one, after it has been traced as a fault and
  /// moved aside, to "<name>.json.corrupt-1", where the next flush can't reach it; the three newest
  /// such copies are kept. Throws for a name that is not a plain file name.
  explicit SharedObject(std::string_view name);

  /// An object, from keys to values.
  Json& data() { return data_; }
  const Json& data() const { return data_; }

  /// Stores the data in one step. A failure is traced and leaves the old record.
  bool flush() const;

 private:
  std::filesystem::path path_;
  Json data_;
};

}  // namespace pelor
