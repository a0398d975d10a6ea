#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/art/PictureLibrary.h"
#include "tools/content/source/Arguments.h"

namespace pelor::content {

/// Finds the pictures that an animation file names: in the files of its `pictures` statements,
/// the latest first, then in the SVG file of its own name, then among the shared ones.
class PictureFinder {
 public:
  /// The library must outlive the finder.
  PictureFinder(const PictureLibrary& library, const std::filesystem::path& animationFile);

  /// Carries out `pictures FILE [prefix=TEXT]`.
  void addSource(Arguments& arguments);

  /// Null if there is no such picture.
  const Picture* find(const std::string& id) const;
  /// Throws a SourceError at `where` if there is none.
  const Picture& get(const std::string& id, const Location& where) const;

 private:
  struct Source {
    std::filesystem::path file;
    std::string prefix;
  };

  const PictureLibrary& library_;
  std::filesystem::path folder_;
  std::vector<Source> sources_;
};

}  // namespace pelor::content
