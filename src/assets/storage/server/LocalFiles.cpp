/*
 * Turns names and pool hashes into places on the device, and checks a version name before it
 * becomes part of an index path.
 */
#include "assets/storage/server/LocalFiles.h"

#include "assets/storage/index/AssetsIndex.h"
#include "engine/base/Error.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"

namespace pelor {

std::filesystem::path getFileRef(std::string_view name) {
  const Folders& folders = Folders::current();
  const auto documents = folders.documents() / Application::current().descriptor().id / "storage";
  // The first hit wins, so a file in the storage folder hides its namesake in the install folder.
  for (const auto& folder : {folders.storage(), documents, folders.install()}) {
    if (fileExists(folder / name)) return folder / name;
  }
  return folders.storage() / name;
}

std::filesystem::path getPoolItem(std::uint32_t hash) {
  return getFileRef(getPoolPath(hash));
}

std::string getIndexPath(std::string_view resVersion) {
  using namespace std::string_view_literals;
  // The suffix keeps the zero character in the set. Dots are refused only as whole names, so
  // "1.2.3" passes.
  if (resVersion.empty() || resVersion == "." || resVersion == ".." ||
      resVersion.find_first_of("/\\\0"sv) != std::string_view::npos) {
    throw Error("The content server names an invalid resource version.");
  }
  return "index/" + std::string(resVersion);
}

}  // namespace pelor
