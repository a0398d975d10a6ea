/*
 * Prices one feed for a level and works out how many the player can pay for. A new level or a bag
 * change leads to `price`, which counts the items, may turn the button from items to gold, and
 * updates the price and label. `cost`, `feedType` and `getCanFeedCount` then answer from the
 * currency and count left there, so a level has to be set before they are of use.
 */
#include "ui/mount/MountButton.h"

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::mount {
namespace {

constexpr int guideAction = 86;

}  // namespace

MountButton::~MountButton() = default;

void MountButton::onCreate() {
  Sprite::onCreate();
  resType_ = Enums::eResourceType_Item;
  cost_ = add<ResIconLabel>({.y = 0, .touchable = false},
                            ResourceAmount{.type = Enums::eResourceType_Item,
                                           .itemId = FirstFeedItem,
                                           .color = AssetsPack::LABEL_LIGHTBROWN});
  cost_->setWidth(Width);
  button_ = add<GameButton>({.y = 30, .width = Width, .height = 46}, "");
  button_->on(Event::Triggered, this, [this] { dispatch(Event::Triggered); });
  if (type_ == Single) offerToGuide(button_, {guideAction});
  Global::bagMgr()->on(GameEvent::EQUIPUPDATE, this, &MountButton::onBagChange);
}

// The level starts at -1, so the first real level is always priced; a repeated one is skipped.
void MountButton::setLevel(int level) {
  if (level == level_) return;
  level_ = level;
  price();
}

void MountButton::onBagChange() {
  if (level_ >= 0) price();
}

int MountButton::feedCost() const {
  const auto row = SheetMountData::findByPK(level_);
  return row ? row->FeedCost : 0;
}

int MountButton::cost() const {
  if (level_ >= MaxLevel || feedCost() <= 0) return 0;
  // A `FeedCost` of 3 is 3 items, or 20 * 3 = 60 gold.
  return resType_ == Enums::eResourceType_Gold ? GoldPerFeedItem * feedCost() : feedCost();
}

void MountButton::price() {
  // A level without a row prices nothing and feeds nothing, as the last level, and keeps the
  // single feed's words.
  if (level_ >= MaxLevel || feedCost() <= 0) {
    cost_->setVisible(false);
    button_->setEnabled(false);
    showSingleLabel();
    return;
  }
  itemCount_ = Global::bagMgr()->getItemCountById(feedItemOf(level_));
  if (resType_ == Enums::eResourceType_Item) {
    // From level 13 on, a shortage keeps the item price and an enabled button; `getCanFeedCount`
    // then returns 0.
    if (itemCount_ < feedCost() && level_ < NoGoldLevel) {
      // Set before the event goes out, so listeners already see gold, and the count below is the
      // gold price. No branch sets items again.
      resType_ = Enums::eResourceType_Gold;
      cost_->refeashValue(Enums::eResourceType_Gold, 0);
      dispatch(GameEvent::STATE_CHANGE);
    } else {
      cost_->refeashValue(Enums::eResourceType_Item, feedItemOf(level_));
    }
  }
  cost_->setVisible(true);
  cost_->setCount(cost());
  cost_->setWidth(Width);
  button_->setEnabled(true);
  showSingleLabel();
}

// The batch button's label belongs to its owner, which switches it between start and stop.
void MountButton::showSingleLabel() {
  if (type_ != Single) return;
  setLabel(resType_ == Enums::eResourceType_Gold ? Lang::Stone_Upgrade()
           : level_ < LaterFeedLevel             ? Lang::Mount_Upgrade()
                                                 : Lang::Mount_Upgrade_New());
}

int MountButton::feedType() const {
  if (resType_ == Enums::eResourceType_Gold) return 1;
  return level_ < LaterFeedLevel ? 0 : 2;
}

// Tries the largest number first: at a cost of 3 with 10 held and `count` 5, 15 and 12 are too
// much and 9 fits, so the result is 3. The product is taken in 64 bits, so it cannot overflow an
// int. A `count` of 0 or less gives 0.
int MountButton::getCanFeedCount(int count) const {
  const std::int64_t each = cost();
  if (each <= 0) return 0;
  const std::int64_t held = resType_ == Enums::eResourceType_Gold
                                ? std::int64_t{Global::dataMgr()->player()->Gold.value()}
                                : itemCount_;
  for (int k = count; k > 0; --k) {
    if (k * each <= held) return k;
  }
  return 0;
}

void MountButton::setLabel(std::string label) {
  button_->setLabel(std::move(label));
}

}  // namespace pelor::ui::mount
