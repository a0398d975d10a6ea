#pragma once

#include <vector>

#include "ui/toolkit/reels/RunReel.h"

namespace pelor {

class ItemDB;

/// A rolling column of item icons, their counts hidden, at the column's `scaleOff`. An entry
/// without a record shows the empty border.
class RunItemIcon : public RunReel {
 public:
  explicit RunItemIcon(std::vector<Ref<ItemDB>> itemList) : itemList_(std::move(itemList)) {}

  const std::vector<Ref<ItemDB>>& itemList() const { return itemList_; }

 protected:
  int entryCount() const override { return static_cast<int>(itemList_.size()); }
  double pictureHeight() const override;
  double pictureWidth() const override;
  Ref<DisplayObject> makePicture() override;
  void showEntry(DisplayObject& picture, int index) override;
  double pictureX() const override { return 6; }

 private:
  std::vector<Ref<ItemDB>> itemList_;
};

}  // namespace pelor
