#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/content/animation/Clip.h"
#include "tools/content/animation/Emitter.h"
#include "tools/content/art/PictureLibrary.h"

namespace pelor::content {

/// Everything that the sources put into one animation pack. Its nested clips exist, and none
/// nests itself.
struct PackSource {
  /// Null if there is no such clip.
  const Clip* findClip(const std::string& name) const;
  /// Changes whenever the pack's file would.
  std::string fingerprint() const;

  /// The first line that names the pack.
  Location where;
  fle::Metadata metadata;
  std::map<std::string, const Picture*> images;
  std::vector<Clip> clips;
  /// The statements about the pack, and the animation files in which they stand.
  std::string statements;
  std::set<std::filesystem::path> files;
};

/// The packs and particle emitters of all animation files. Any number of files,
/// of animations or of pictures, may add to one pack.
struct AnimationLibrary {
  /// The pictures must outlive the result. Throws a SourceError.
  static AnimationLibrary read(const std::vector<SourceFile>& files,
                               const PictureLibrary& pictures);

  /// By logical path.
  std::map<std::string, PackSource> packs;
  std::vector<Emitter> emitters;
};

}  // namespace pelor::content
