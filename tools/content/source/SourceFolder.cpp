/*
 * Lists the files below a folder and reads the wanted ones into memory, each with its full path
 * and its path relative to the folder.
 */
#include "tools/content/source/SourceFolder.h"

#include <algorithm>

#include "engine/runtime/Files.h"

namespace pelor::content {

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::vector<SourceFile> readSources(const std::filesystem::path& folder,
                                    std::string_view extension) {
  std::vector<SourceFile> files;
  for (const std::filesystem::path& path : filesBelow(folder)) {
    if (path.filename().string().starts_with('.')) continue;
    // The extension of a path includes its dot, so callers must pass it with one, as in ".txt".
    if (!extension.empty() && path.extension() != extension) continue;
    const Bytes bytes = readFile(path);
    files.push_back({path.string(), path.lexically_relative(folder), {bytes.begin(), bytes.end()}});
  }
  return files;
}

}  // namespace pelor::content
