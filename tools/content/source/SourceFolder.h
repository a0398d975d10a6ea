#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelor::content {

struct SourceFile {
  /// The path as error messages show it.
  std::string path;
  /// The path inside the folder that was asked for.
  std::filesystem::path name;
  std::string text;
};

/// The files at any depth below the folder, in order of their paths. A missing folder has none.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

/// Reads those of them that have the extension, or all when it is empty. Hidden files are skipped.
std::vector<SourceFile> readSources(const std::filesystem::path& folder,
                                    std::string_view extension = {});

}  // namespace pelor::content
