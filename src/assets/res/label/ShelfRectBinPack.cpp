/*
 * Packs rectangles in rows and never moves one, so the widest row and the foot of the open row
 * tell whether a new size still holds them all.
 */
#include "assets/res/label/ShelfRectBinPack.h"

#include <algorithm>

namespace pelor {

bool ShelfRectBinPack::resize(int width, int height) {
  width_ = width;
  height_ = height;
  return usedWidth_ <= width_ && y_ + shelfHeight_ <= height_;
}

bool ShelfRectBinPack::insertRect(Rect& rect) {
  const bool needsNewShelf = x_ + rect.width > width_;
  const int top = needsNewShelf ? y_ + shelfHeight_ : y_;
  // Checked before any member changes, so that a failure leaves the bin as it was.
  if (rect.width > width_ || top + rect.height > height_) return false;
  if (needsNewShelf) x_ = shelfHeight_ = 0;
  y_ = top;

  rect.x = x_;
  rect.y = y_;
  x_ += static_cast<int>(rect.width);
  shelfHeight_ = std::max(shelfHeight_, static_cast<int>(rect.height));
  usedWidth_ = std::max(usedWidth_, x_);
  return true;
}

bool ShelfRectBinPack::insertRectBatch(std::span<Rect> rects) {
  return std::ranges::all_of(rects, [this](Rect& rect) { return insertRect(rect); });
}

}  // namespace pelor
