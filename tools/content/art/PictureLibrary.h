#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/content/art/Picture.h"
#include "tools/content/source/Scope.h"
#include "tools/content/source/SourceFolder.h"

namespace pelor::content {

/// The pictures of all SVG files. What the files in the folder "shared" declare is known in all.
class PictureLibrary {
 public:
  using Pictures = std::vector<Picture>;

  /// Throws a SourceError.
  explicit PictureLibrary(const std::vector<SourceFile>& files);

  /// By the names of the files.
  const std::map<std::filesystem::path, Pictures>& files() const { return files_; }
  /// The values that the shared files set with `<let>`.
  const Scope& palette() const { return palette_; }

  /// Null if there is no such picture.
  const Picture* find(const std::filesystem::path& file, const std::string& id) const;
  const Picture* findShared(const std::string& id) const;

 private:
  Scope palette_;
  std::map<std::filesystem::path, Pictures> files_;
};

}  // namespace pelor::content
