#pragma once

#include "ui/toolkit/panels/TitleBlock.h"

namespace pelor {

class ItemDB;
class ResourceDB;

/// The icon and name of an item or a reward, and how many of it the player has.
class ItemTitle : public TitleBlock {
 public:
  /// `countColor` is that of the count's line, which reads on a light panel by default.
  explicit ItemTitle(Rgb countColor = AssetsPack::LABEL_BROWN)
      : TitleBlock({.color = countColor, .html = true}) {}

  void setData(const Ref<ItemDB>& item);
  /// For anything but an item or a life stone, the count is the reward's own amount.
  void setResourcedb(const Ref<ResourceDB>& resource);
};

}  // namespace pelor
