#pragma once

#include <string>

#include "ui/toolkit/panels/TitleBlock.h"

namespace pelor {

class ItemDB;
class ResourceDB;

/// The icon and name of an item or a reward, and how many of it the player has. The count stands
/// out from its line in a darker ink on a light panel, a lighter one on a dark panel, and never in
/// the warning red, which tells the player elsewhere that too few are held.
class ItemTitle : public TitleBlock {
 public:
  /// `countColor` is that of the count's line, which reads on a light panel by default.
  explicit ItemTitle(Rgb countColor = AssetsPack::LABEL_BROWN)
      : TitleBlock({.color = countColor, .html = true}),
        figureColor_(countColor == AssetsPack::LABEL_BROWN ? AssetsPack::PARCHMENT_INK
                                                           : AssetsPack::LABEL_WHITE) {}

  void setData(const Ref<ItemDB>& item);
  /// For anything but an item or a life stone, the count is the reward's own amount.
  void setResourcedb(const Ref<ResourceDB>& resource);

 private:
  std::string countLine(int count) const;

  Rgb figureColor_;
};

}  // namespace pelor
