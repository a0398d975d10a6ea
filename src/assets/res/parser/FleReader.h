#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "assets/res/fle/FrameOps.h"
#include "assets/res/parser/FleParser.h"
#include "engine/base/ByteReader.h"

namespace pelor {

/// The bits that say which fields an element has.
enum ElementFlag : std::uint8_t {
  ElementHasMatrix = 1,
  ElementHasAlpha = 2,
  ElementHasBlendMode = 4,
  ElementHasScale9Grid = 8,
  ElementHasDepthSwap = 16,
};

/// Reads the fields that all versions of the pack format share.
class FleReader : public ByteReader {
 public:
  using ByteReader::ByteReader;

  int readExtendedByte();
  /// Throws for NaN and infinity, which would spread through every layout.
  double readNumber();
  Point readPoint();
  Matrix readMatrix();
  /// In pixels, like the next.
  Rect readGrid();
  Rect readRegion();

  /// Nothing at the end of a list of names.
  std::optional<std::string> readListedName();
  /// Nothing at the end of a list of keyframes.
  std::optional<int> readStartFrame();

  /// Passes over a texture, and gives where it starts. Throws unless it is a sound container.
  std::size_t skipTexture();
  ElementFields readElementFields(std::uint8_t flags);
  std::vector<KeyframeInfo> readAnchorFrames();

  /// Tags up to the end mark, as in versions 2 and 3.
  MetaData readMetaData();
  /// Tags up to the end of the data, as in version 1, which knows no scale.
  MetaData readTrailingMetaData();

 private:
  void readTagValue(int tag, MetaData& metaData, std::vector<double>& damageTimes);
};

/// The entry of a list that files count from 1.
template <class T>
const T& numbered(const std::vector<T>& list, int number, const char* kind) {
  if (number < 1 || static_cast<std::size_t>(number) > list.size()) {
    throw FileFormatError("There is no {} {} among {}", kind, number, list.size());
  }
  return list[number - 1];
}

}  // namespace pelor
