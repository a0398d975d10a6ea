/*
 * Shows a won item by running a reel that stops on it, with a second reel for its count. All is
 * built when the pane first reaches the stage: the ids are drawn, shuffled into the reel's order
 * and turned into items, and the won one's place becomes the reel's end. Until both reels have
 * stopped, isCanRemove refuses the close.
 */
#include "ui/expedition/ItemRandom.h"

#include <algorithm>
#include <string>

#include "engine/display/Image.h"
#include "game/data/common/Random.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/reels/EffectNumberImage.h"
#include "ui/toolkit/reels/RunItemIcon.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::ui::expedition {
namespace {

constexpr int firstDecoy = 300;
constexpr int decoyCount = 56;
constexpr int leftOut[] = {307, 311, 343};

}  // namespace

ItemRandom::ItemRandom(Ref<ResourceDB> res) : SpritePane(Width, Height), res_(std::move(res)) {}

ItemRandom::~ItemRandom() = default;

bool ItemRandom::isCanRemove() const {
  return !(reel_ && reel_->isRuning()) && !(count_ && count_->isRuning());
}

// Draws again on an id left out or already taken. The range holds 56 ids less three, so four
// distinct decoys can be found and the loop ends.
std::vector<int> ItemRandom::drawIds(int wonId) {
  std::vector<int> ids{wonId};
  while (static_cast<int>(ids.size()) < Entries) {
    const int id = firstDecoy + Common::rand_int(decoyCount);
    if (std::ranges::count(leftOut, id) > 0 || std::ranges::count(ids, id) > 0) continue;
    ids.push_back(id);
  }
  return ids;
}

void ItemRandom::onAddedToStage() {
  SpritePane::onAddedToStage();
  // A pane put on the stage again keeps its reels instead of building a second pair.
  if (reel_) return;
  WayOut::keep(*this, KeptBy::Reveal);
  addChild({.touchable = false}, Common::gameImage("timerift/itemrunbg"));
  const int wonId = res_->Arg;
  const int count = res_->Num;
  auto ids = drawIds(wonId);
  const int start = Common::rand_int(Entries);
  std::vector<Ref<ItemDB>> items;
  int end = 0;
  // Moves the ids over in random order. If the won id is picked third, items holds two entries by
  // then and end becomes 2, its index in the reel.
  while (!ids.empty()) {
    const auto at = static_cast<std::size_t>(Common::rand_int(static_cast<int>(ids.size())));
    if (ids[at] == wonId) end = static_cast<int>(items.size());
    items.push_back(ItemDB::Item(ids[at], count));
    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at));
  }
  reel_ = add<RunItemIcon>({.x = 33, .y = 22, .touchable = false}, std::move(items));
  reel_->setHeight(153);
  reel_->setImageDistace(76);
  reel_->setDelayTime(4);
  reel_->setStartIndex(start);
  reel_->setEndIndex(end);
  reel_->setScaleOff(0.7);
  reel_->play();
  count_ = addChild({.x = 210, .y = 19},
                    makeDigitReel(std::to_string(std::max(count, 0)), 0, 1, 152, 76));
  addChild({.touchable = false}, Common::gameImage("timerift/item_mask", 20, 19));
}

void ItemRandom::onDispose() {
  reel_ = nullptr;
  count_ = nullptr;
  res_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::expedition
