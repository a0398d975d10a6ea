/*
 * Spreads the bag's tempering stacks into single units and lets the player pick from them by tap
 * or by the automatic button. Both ways change the shared selection model, whose announce() tells
 * its listeners the new experience, and then have the rows redrawn from it. The model decides when
 * the piece has enough; this pane adds the limit on the number of units.
 */
#include "ui/equip/PlayerEquipEatList.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Event.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerEquipmentDB.h"
#include "ui/equip/PlayerEquipEatCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::equip {
namespace {

constexpr int temperingType = 8;

}  // namespace

PlayerEquipEatList::PlayerEquipEatList(Ref<PlayerEquipItemBussiness> business)
    : SpritePane(Width, Height), business_(std::move(business)) {}

PlayerEquipEatList::~PlayerEquipEatList() = default;

void PlayerEquipEatList::onCreate() {
  SpritePane::onCreate();
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  list_ = add<GameList>({.x = 10, .y = 14, .width = Width - 20, .height = 270});
  list_->setLayout(VerticalLayout{.gap = 4, .horizontalAlign = Align::Center});
  list_->setSelectable(false);
  // The rows read the selection model from this argument, so it is set before update() supplies
  // the entries.
  list_->setArg(business_);
  list_->setItemRendererType<PlayerEquipEatCell>();
  list_->on(Event::Triggered, this, &PlayerEquipEatList::onTapped);
  const auto button =
      add<GameButton>({.x = (Width - 150) / 2, .y = 296, .width = 150}, Lang::Life_AutoAdd());
  button->on(Event::Triggered, this, &PlayerEquipEatList::autoAdd);
  update();
}

// Makes new entries each time: stacks of 3 and 2 units give five, numbered 0 to 4. Picks are
// compared by identity, so units picked earlier match none of the new rows. A caller must clear
// the selection first, as the panel's redraw() does.
void PlayerEquipEatList::update() {
  entries_.clear();
  int number = 0;
  for (const auto& stack : Global::bagMgr()->getItemListByType(temperingType)) {
    for (std::size_t unit = 0; unit < stack->Num.count(MostUnitsOfAStack); ++unit)
      entries_.push_back(make<FeedEntry>(number++, stack));
  }
  if (list_) list_->setDataProvider(entries_);
}

// With three units in the bag the limit is 3, and with eight it is 5.
int PlayerEquipEatList::limit() const {
  return std::min(MostPicked, static_cast<int>(entries_.size()));
}

void PlayerEquipEatList::onTapped(const Event& event) {
  pick(event.data().valueOr(Ref<FeedEntry>()));
}

void PlayerEquipEatList::pick(const Ref<FeedEntry>& entry) {
  if (!entry || !business_) return;
  // A second tap takes the unit back, and this comes before the limit and the fullness are looked
  // at, so a full choice can still be undone.
  if (business_->checkSelectItem(entry)) {
    business_->removeItem(entry);
    business_->announce();
  } else if (business_->selectLength() < limit()) {
    // Judged before the unit is added: the one that reaches the top level is taken.
    if (!business_->isFull()) {
      business_->pushItem(entry);
      business_->announce();
    } else {
      // With units picked, it is they that fill the piece; with none, the piece's own experience
      // already reaches the top.
      Global::windowMgr()->showMsg(business_->selectLength() > 0 ? Lang::Life_error()
                                                                 : Lang::Life_MaxLevel());
    }
  } else {
    Global::windowMgr()->showMsg(Lang::Life_error());
  }
  redraw(entry);
}

void PlayerEquipEatList::autoAdd() {
  if (!business_) return;
  if (!business_->item || business_->item->isMaxLevel()) {
    Global::windowMgr()->showMsg(Lang::Equip_MaxLevel());
    return;
  }
  // Units picked by hand count towards the limit as well.
  for (const auto& entry : entries_) {
    // Checked before each unit, as in pick(). With two picked by hand and a limit of 5, at most
    // three are added, fewer if the piece fills up sooner.
    if (business_->selectLength() >= limit() || business_->isFull()) break;
    if (business_->checkSelectItem(entry)) continue;
    business_->pushItem(entry);
  }
  // The rows and the listeners are brought up to date once, after the whole batch.
  if (list_) list_->updateAllItems();
  business_->announce();
}

// An entry that is no longer listed is ignored.
void PlayerEquipEatList::redraw(const Ref<FeedEntry>& entry) {
  const auto found = std::ranges::find(entries_, entry);
  if (found != entries_.end() && list_)
    list_->updateItemAt(static_cast<int>(found - entries_.begin()));
}

}  // namespace pelor::ui::equip
