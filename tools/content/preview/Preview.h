#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/art/Surface.h"

namespace pelor::content {

struct PreviewOptions {
  std::filesystem::path source;
  /// Picture files, animation files and paths of packs.
  std::vector<std::string> subjects;
  /// Shows only the pictures and clips whose names hold this text.
  std::string only = {};
  /// How many frames of each clip are shown at most.
  int frames = 8;
  double zoom = 1.5;
  std::string background = "#5a5048";
};

/// A contact sheet of the subjects: every picture, and every clip as a row of frames with its
/// origin, points and anchors marked. Throws a SourceError, or `Error` if nothing is to be shown.
Surface preview(const PreviewOptions& options);

}  // namespace pelor::content
