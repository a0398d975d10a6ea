/*
 * Builds placed labels, images and reward icons, measures names and reorders children. The
 * builders give back objects that the caller still has to add to a parent.
 */
#include "ui/toolkit/common/DisplayHelpers.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetRewardData.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/Cartoon.h"

namespace pelor {

Ref<GameLabel> Common::gameLabel(std::string text, int x, int y, std::optional<int> width,
                                 std::optional<Rgb> color, std::optional<int> size) {
  const auto label = make<GameLabel>(std::move(text), LabelStyle{.wrap = width.has_value()});
  label->place({.x = x, .y = y, .width = width});
  if (color) label->setColor(*color);
  if (size) label->setFontSize(*size);
  return label;
}

Ref<Image> Common::gameImage(const std::string& path, int x, int y, std::optional<int> width) {
  const auto image = Res::getImage(path);
  image->place({.x = x, .y = y, .width = width});
  return image;
}

std::vector<Ref<ResIconLabel>> Common::getRewardIconLable(int rewardId) {
  std::vector<Ref<ResIconLabel>> labels;
  for (const auto row : SheetRewardData::findByID(rewardId)) {
    // The row's id counts only for items; every other type gets 0, whatever the row holds.
    const int itemId = row->rewardType == Enums::eResourceType_Item ? row->RewardId : 0;
    labels.push_back(make<ResIconLabel>(ResourceAmount{row->rewardType, itemId, row->RewardNum}));
  }
  return labels;
}

bool Common::checkNameLength(const std::string& name, int size, int limit) {
  const TextFormat format{.font = GameFontName, .size = static_cast<double>(size), .bold = true};
  // Measures the drawn width, not the number of characters, so wide letters use up the limit
  // sooner. A width of exactly 120 passes a limit of 120.
  return make<TextField>(name, format)->width() <= limit;
}

void DisplayUtils::addChildAfter(Sprite& parent, const Ref<DisplayObject>& child,
                                 const Ref<DisplayObject>& anchor) {
  // A child that is its own anchor must be turned away here, since removing it would lose the
  // place to insert at.
  if (parent.childIndex(anchor) < 0 || child == anchor) return;
  parent.removeChild(child);
  // The index is read after the removal, which may have shifted the anchor. In child, a, anchor
  // the anchor moves from 2 to 1, and the child goes in at 2.
  parent.addChildAt(child, parent.childIndex(anchor) + 1);
}

}  // namespace pelor
