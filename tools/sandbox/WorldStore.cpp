#include "tools/sandbox/WorldStore.h"

#include <ctime>
#include <string_view>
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
  Bytes bytes = readFile(file_);
  try {
    passport_.restore(decodeWorld(bytes, world_));
    written_ = std::move(bytes);
  } catch (const Error& error) {
    std::filesystem::path aside = file_;
    aside += fmt::format(".{}.old", std::time(nullptr));
    std::filesystem::rename(file_, aside);
    fmt::print(stderr,
               "pelor-sandbox: the world in {} cannot be read: {}. A new world begins; the old "
               "one is kept as {}.\n",
               file_.string(), error.what(), aside.string());
  }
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
