#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"
#include "tools/content/formats/Pixmap.h"

namespace pelor::content {

/// An index lists this asset when its textures have two pixels for each design unit.
inline constexpr std::string_view kDoubleScaleMarker = "textures@2x";

enum class AssetKind : uint8_t {
  Plain = 1,
  AtlasRegion = 2,
  RotatedAtlasRegion = 3,
  Sound = 4,
  /// An upright atlas region that is transparent outside its `painted` part.
  PaintedAtlasRegion = 5,
};

struct Asset {
  /// The logical path.
  std::string name;
  AssetKind kind = AssetKind::Plain;
  /// Where an atlas region lies in its texture.
  Region region = {};
  /// Where a painted region paints, from the region's top left corner.
  Region painted = {};
};

/// A pool file, and the assets that it holds.
struct IndexedFile {
  uint32_t hash = 0;
  /// The size as downloaded.
  uint32_t size = 0;
  std::vector<Asset> assets;
};

/// An assets index. Throws `Error` for a name of more than 255 bytes.
Bytes writeIndex(const std::vector<IndexedFile>& files);

}  // namespace pelor::content
