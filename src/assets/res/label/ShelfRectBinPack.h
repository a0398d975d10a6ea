#pragma once

#include <span>

#include "engine/render/Geometry.h"

namespace pelor {

/// Places rectangles side by side in a bin.
class IRectBinPack {
 public:
  virtual ~IRectBinPack() = default;

  /// Empties the bin, and keeps its size.
  virtual void clear() = 0;
  /// Moves nothing. False if what has been placed no longer fits.
  virtual bool resize(int width, int height) = 0;
  /// Sets the rectangle's position. False, and nothing changes, if there is no room.
  virtual bool insertRect(Rect& rect) = 0;
  /// In order. False at the first for which there is no room.
  virtual bool insertRectBatch(std::span<Rect> rects) = 0;
};

/// Fills rows from left to right, each as high as its tallest rectangle.
class ShelfRectBinPack final : public IRectBinPack {
 public:
  void clear() override { x_ = y_ = shelfHeight_ = usedWidth_ = 0; }
  bool resize(int width, int height) override;
  bool insertRect(Rect& rect) override;
  bool insertRectBatch(std::span<Rect> rects) override;

 private:
  int width_ = 0;
  int height_ = 0;
  int x_ = 0;
  int y_ = 0;
  int shelfHeight_ = 0;
  int usedWidth_ = 0;
};

}  // namespace pelor
