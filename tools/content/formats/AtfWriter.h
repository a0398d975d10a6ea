#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/base/Bytes.h"
#include "tools/content/formats/Pixmap.h"

namespace pelor::content {

enum class AtfFormat : uint8_t { JpegXrOpaque = 0, JpegXr = 1, Dxt1 = 3, Dxt5 = 5 };

struct AtfOptions {
  AtfFormat format = AtfFormat::JpegXr;
  /// The version in the extended header; without one the file gets the short header.
  std::optional<uint8_t> version = 3;
};

/// A texture file of the mip levels, largest first. Throws `Error` unless the sides are powers of
/// two, or if a length does not fit the short header.
Bytes writeAtf(std::span<const Pixmap> levels, const AtfOptions& options = {});

/// DXT1 for a page without a pixel that shows through, DXT5 for one with; JPEG XR unless `dxt`.
/// Given the regions that its pictures take, only their pixels count: the empty margin of a page,
/// which nothing shows, does not make an opaque picture's page DXT5.
AtfFormat formatFor(const Pixmap& page, bool dxt, std::span<const Region> shown = {});

/// A texture file of one level.
Bytes writeAtf(const Pixmap& image, const AtfOptions& options = {});

}  // namespace pelor::content
