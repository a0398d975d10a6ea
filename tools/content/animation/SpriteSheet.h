#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/content/art/Atlas.h"
#include "tools/content/art/Raster.h"
#include "tools/content/formats/FleWriter.h"

namespace pelor::content {

/// The sprites of one pack, drawn when they are first asked for. The client makes a texture of a
/// page when it first draws from it, so the pictures of a pack that name a `page`, which a screen
/// shows apart from the rest, share pages of their own.
class SpriteSheet {
 public:
  /// A sprite, and the matrix that puts it where it belongs in its picture.
  struct Tile {
    size_t sprite;
    Matrix matrix;
  };

  /// The one sprite that holds the whole picture, as a named image needs it. Ask for it before
  /// asking for the picture's tiles.
  size_t wholeSprite(const Picture& picture);

  /// The sprites that make up the picture: one, unless it is too large for a usual page. Then it
  /// is cut up, and what is transparent is left out. A pack cannot tint, so a tint makes a copy.
  const std::vector<Tile>& tiles(const Picture& picture, Pixel tint);

  /// Fills in the textures and sprites of the pack.
  void writeTo(fle::Pack& pack) const;

 private:
  struct Entry {
    Raster raster;
    std::vector<Tile> tiles;
  };

  Entry& entryFor(const Picture& picture, Pixel tint, bool mayCut);

  /// The sprites that share pages: those of the pictures that name one `page`, or of all the
  /// others, by the numbers of their cutouts; and whether a picture among them asks for DXT.
  struct PageSet {
    std::vector<size_t> cutouts;
    bool dxt = false;
    /// Of JPEG XR pages; DXT blocks are only copied, and fewer pages draw with fewer calls.
    int side = Atlas::kUsualSide;
  };

  std::map<std::pair<const Picture*, uint32_t>, Entry> entries_;
  std::vector<Cutout> cutouts_;
  /// By the page's name, the unnamed first.
  std::map<std::string, PageSet> pageSets_;
};

}  // namespace pelor::content
