#pragma once

#include <optional>
#include <string>

#include "engine/render/Geometry.h"
#include "tools/content/source/SourceError.h"

namespace pelor::content {

/// Pixels for each design unit, in every texture.
inline constexpr double kTextureScale = 2;

/// Where a picture goes, apart from the clips that show it: its `to="kind:path"`.
struct Destination {
  enum class Kind {
    None,
    /// The image asset path + id, in an atlas with the others of its file.
    Image,
    /// A named image of the animation pack at the path.
    Pack,
    /// The texture asset path + id.
    Texture,
    /// The picture that the update screen shows from the next start on.
    Splash,
    /// A region of the atlas at the path, which ships with the application.
    Atlas,
    /// A glyph of the bitmap font at the path, which ships with the application.
    Font,
    /// The PNG file path + id, which ships with the application.
    Png,
  };

  Kind kind = Kind::None;
  std::string path;
};

/// One drawing, ready for librsvg. All measures are design units.
struct Picture {
  std::string id;
  Location where;
  /// SVG elements that refer to nothing outside themselves.
  std::string markup;
  /// The part of the drawing that is shown; without one, all that it paints.
  std::optional<Rect> canvas;
  /// How far a picture without a canvas may paint beyond its shapes, by blurs and shadows.
  double margin = 0;
  /// The point of the drawing that lies on the position of a layer that shows it.
  Point origin;
  /// The point of the drawing about which such a layer turns and scales.
  Point pivot;
  /// The stretching centre of a scale-9 picture.
  std::optional<Rect> grid;
  /// Pixels for each design unit. Only what clips alone show may differ from kTextureScale.
  double resolution = kTextureScale;
  /// Asks for a texture in DXT, which loads faster but is lossy.
  bool dxt = false;
  /// Images of a file that name the same page share pages of their own, apart from the rest of
  /// their family: the pictures that one screen shows together. Empty: pages by family.
  std::string page;
  /// At most this many pixels across and down for the JPEG XR pages of its pack's pictures that
  /// share its page (a power of two; 0 for the usual). Each such page is decoded whole, by one
  /// process, in a time that grows with its area; smaller pages decode side by side.
  int pageSide = 0;
  Destination destination;
  /// Changes whenever the pixels or any of the above do.
  std::string fingerprint;
};

}  // namespace pelor::content
