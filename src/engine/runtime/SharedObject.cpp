#include "engine/runtime/SharedObject.h"

#include <optional>
#include <system_error>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "engine/runtime/Url.h"

namespace pelor {

namespace {

std::filesystem::path pathOf(std::string_view name) {
  const bool isPlain = !name.empty() && percentEncode(name) == name;
  if (!isPlain) throw Error("\"{}\" is not a name for a shared object", name);
  return Folders::current().storage() / "shared" / fmt::format("{}.json", name);
}

constexpr int kCorruptCopies = 3;

std::filesystem::path corruptCopy(const std::filesystem::path& path, int number) {
  return fmt::format("{}.corrupt-{}", path.string(), number);
}

/// Keeps the record beside it, so that the next flush does not write over what may be the only
/// copy of an account. The newest copy is number 1.
void moveAside(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(corruptCopy(path, kCorruptCopies), ignored);
  for (int number = kCorruptCopies - 1; number >= 1; --number) {
    std::filesystem::rename(corruptCopy(path, number), corruptCopy(path, number + 1), ignored);
  }
  std::error_code error;
  std::filesystem::rename(path, corruptCopy(path, 1), error);
  // The content stays out of the trace: it may hold an account.
  if (error) {
    traceFault("The shared object {} is corrupt, and can't be moved aside: {}",
               path.filename().string(), error.message());
  } else {
    traceFault("The shared object {} is corrupt, and was moved to {}", path.filename().string(),
               corruptCopy(path, 1).filename().string());
  }
}

Json load(const std::filesystem::path& path) {
  if (!fileExists(path)) return Json::object();
  std::optional<Json> data;
  try {
    data = Json::parse(readTextFile(path));
  } catch (const Error&) {
    // Unreadable is as bad as corrupt.
  }
  if (data && data->isObject()) return std::move(*data);
  moveAside(path);
  return Json::object();
}

}  // namespace

SharedObject::SharedObject(std::string_view name) : path_(pathOf(name)), data_(load(path_)) {}

bool SharedObject::flush() const {
  try {
    FileWriter writer(path_, FileAccess::OwnerOnly);
    writer.write(asBytes(data_.dump()));
    writer.sync();
    writer.commit();
    return true;
  } catch (const Error& error) {
    trace("{}", error.what());
    return false;
  }
}

}  // namespace pelor
