#pragma once

#include <filesystem>
#include <string>

#include "engine/runtime/Current.h"

namespace pelor {

/// Where the application keeps its files. Every path is absolute; the folders come into being when
/// something is first written to them.
class Folders : public Current<Folders> {
 public:
  struct Options {
    /// The name of the application's own folder inside the user's data and cache folders.
    std::string name = "pelor";
    /// When set, the storage, cache and documents folders are made inside this folder instead.
    std::filesystem::path home = {};
    /// When set, takes the place of the install folder that is found from the program's location.
    std::filesystem::path install = {};
  };

  /// Throws when no home is given and the user has none.
  explicit Folders(const Options& options);

  /// Downloaded content and shared objects: `$XDG_DATA_HOME/<name>`.
  const std::filesystem::path& storage() const { return storage_; }
  /// What may be deleted at any time: `$XDG_CACHE_HOME/<name>`.
  const std::filesystem::path& cache() const { return cache_; }
  /// The user's documents: `XDG_DOCUMENTS_DIR` of `user-dirs.dirs`.
  const std::filesystem::path& documents() const { return documents_; }
  /// The read-only files shipped with the application: `../share/<name>` from the program's folder.
  const std::filesystem::path& install() const { return install_; }

 private:
  std::filesystem::path storage_;
  std::filesystem::path cache_;
  std::filesystem::path documents_;
  std::filesystem::path install_;
};

}  // namespace pelor
