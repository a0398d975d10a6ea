#include "tools/sandbox/WorldStore.h"

#include <ctime>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "engine/base/Error.h"
#include "engine/runtime/Files.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {
namespace {

/// Deletes what a writer that was killed left under a temporary name beside the file.
void deleteLeftovers(const std::filesystem::path& file) {
  const std::string prefix = file.filename().string() + ".";
  for (const auto& entry : listFolder(file.parent_path())) {
    const std::string name = entry.filename().string();
    if (name.starts_with(prefix) && name.ends_with(".tmp")) deletePath(entry);
  }
}

}  // namespace

void WorldStore::load() {
  deleteLeftovers(file_);
  if (!fileExists(file_)) return;
  try {
    Bytes bytes = readFile(file_);
    passport_.restore(decodeWorld(bytes, world_));
    written_ = std::move(bytes);
  } catch (const std::exception& error) {
    // Whatever the reason, the next start would meet it again.
    setAside(error.what());
  }
}

void WorldStore::setAside(std::string_view reason) {
  std::filesystem::path aside = file_;
  aside += fmt::format(".{}.old", std::time(nullptr));
  std::error_code failed;
  std::filesystem::rename(file_, aside, failed);
  // A new world would write over the only copy of the old one.
  if (failed) {
    throw Error("the world in {} cannot be read ({}), nor moved aside: {}", file_.string(), reason,
                failed.message());
  }
  fmt::print(stderr,
             "pelor-sandbox: the world in {} cannot be read: {}. A new world begins; the old one "
             "is kept as {}.\n",
             file_.string(), reason, aside.string());
}

void WorldStore::save() {
  Bytes bytes = encodeWorld(world_, passport_.accounts());
  if (bytes == written_) return;
  try {
    // It holds the accounts' password hashes.
    FileWriter writer(file_, FileAccess::OwnerOnly);
    writer.write(bytes);
    writer.sync();
    writer.commit();
    written_ = std::move(bytes);
    isFailing_ = false;
  } catch (const Error& error) {
    if (!std::exchange(isFailing_, true))
      fmt::print(stderr, "pelor-sandbox: the world could not be kept: {}\n", error.what());
  }
}

}  // namespace pelor::sandbox
