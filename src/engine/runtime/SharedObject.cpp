#include "engine/runtime/SharedObject.h"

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

Json load(const std::filesystem::path& path) {
  if (!fileExists(path)) return Json::object();
  try {
    auto data = Json::parse(readTextFile(path));
    if (data && data->isObject()) return std::move(*data);
    trace("ignoring the corrupt shared object {}", path.string());
  } catch (const Error& error) {
    trace("{}", error.what());
  }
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
