/*
 * Works out the application's four folders once, in the constructor, without creating them. A
 * given `home` bypasses the environment and the user's account; otherwise each folder comes from
 * its XDG setting or a default below the home folder.
 */
#include "engine/runtime/Folders.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include <pwd.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace pelor {

namespace {

namespace fs = std::filesystem;

/// The XDG conventions ask that a relative path be ignored.
std::optional<fs::path> absolutePathIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return value;
}

// `HOME` wins over the account's entry in the user database.
fs::path userHome() {
  if (auto home = absolutePathIn("HOME")) return *home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw Error("the user has no home folder");
}

fs::path baseFolder(const char* variable, const char* defaultInHome) {
  // The home folder is looked up only when the variable is no help, so a user without one can
  // still have this set.
  if (auto folder = absolutePathIn(variable)) return *folder;
  return userHome() / defaultInHome;
}

fs::path userDocuments() {
  constexpr std::string_view setting = "XDG_DOCUMENTS_DIR=\"";
  constexpr std::string_view inHome = "$HOME/";

  std::ifstream settings(baseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(setting)) continue;
    // For `XDG_DOCUMENTS_DIR="$HOME/Papers"` the value is `$HOME/Papers`, which gives "Papers"
    // below the home folder. A value of another form is skipped, and a missing file leads straight
    // to the default.
    const std::string value = line.substr(setting.size(), line.rfind('"') - setting.size());
    if (value.starts_with(inHome)) return userHome() / value.substr(inHome.size());
    if (value.starts_with('/')) return value;
  }
  return userHome() / "Documents";
}

fs::path installPrefix() {
  // "/opt/pelor/bin/pelor" gives "/opt/pelor".
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

Folders::Folders(const Options& options)
    : install_(options.install.empty() ? installPrefix() / "share" / options.name
                                       : fs::absolute(options.install)) {
  if (options.home.empty()) {
    storage_ = baseFolder("XDG_DATA_HOME", ".local/share") / options.name;
    cache_ = baseFolder("XDG_CACHE_HOME", ".cache") / options.name;
    documents_ = userDocuments();
  } else {
    const fs::path home = fs::absolute(options.home);
    storage_ = home / "storage";
    cache_ = home / "cache";
    documents_ = home / "documents";
  }
}

}  // namespace pelor
