/*
 * Decides what one equipment slot icon shows and reacts to taps on it. Setting a role starts a
 * full redraw: old marks are dropped, the worn item or else the required one is picked, and the
 * pick is stored as the base class's data. Both item() and the tap handler read that data back, so
 * they agree with what is on screen.
 */
#include "ui/partner/EquipIcon.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/common/OneShotClip.h"

namespace pelor::ui::partner {

void EquipIcon::setRole(Ref<Role> role) {
  role_ = std::move(role);
  refresh();
}

Ref<ItemDB> EquipIcon::item() const {
  return refCast<ItemDB>(data());
}

void EquipIcon::refresh() {
  dropMarks();
  if (!role_) return TriggeredIcon::setData(nullptr);

  const auto required = role_->roleCanEquipList();
  // A slot index outside the list gives id 0, so index 6 in a list of six entries never reads past
  // its end.
  const int requiredId =
      slot_ >= 0 && slot_ < static_cast<int>(required.size()) ? required[slot_] : 0;
  const auto worn = role_->getItemByIndex(slot_);
  const auto shown = worn ? worn : ItemDB::Item(requiredId);
  if (!shown->Model) {
    // A slot that the sheets cannot name shows the empty border.
    itemIcon()->setDisabled(false);
    return TriggeredIcon::setData(nullptr);
  }
  // The qualified call is needed, because this class overrides setData to do nothing.
  TriggeredIcon::setData(shown);
  itemIcon()->setDisabled(!worn);
  if (worn) return;

  const bool aboveHero = shown->Model->Level > role_->Level;
  const int state = Global::bagMgr()->getItemTypeById(shown->Id);
  std::string label = "icon/not_item";
  if (state == BagManager::ItemComposable) label = "icon/can_compose";
  // A held item of level 20 on a level 15 hero gets "icon/un_equip", and at level 20 or above
  // "icon/can_equip". A composable item keeps its own label and shows the level only through the
  // plus colour.
  if (state == BagManager::ItemHeld) label = aboveHero ? "icon/un_equip" : "icon/can_equip";

  const auto labelImage = Res::getImage(label);
  label_ = addChild({.y = height() - 16, .touchable = false}, labelImage);
  if (state != BagManager::ItemMissing) {
    plus_ = addChild({.x = width() - 16, .y = -4, .touchable = false},
                     Res::getImage(aboveHero ? "icon/add_yellow" : "icon/add_green"));
  }
}

void EquipIcon::dropMarks() {
  disposeAndReset(plus_);
  disposeAndReset(label_);
}

void EquipIcon::playAm() {
  Res::playSound("sound/ui/equip");
  // The last child index draws the icon above its siblings, so they do not cover the clip.
  if (const auto parent = this->parent())
    parent->setChildIndex(refCast<DisplayObject>(this), parent->numChildren() - 1);
  // A clip still running from an earlier wear is removed first, so two never overlap.
  disposeAndReset(clip_);
  clip_ = playOnce("ui/daizb", "daizb", {this, [this] { clip_ = nullptr; }});
  clip_->setPosition(width() / 2, height() / 2);
  addChild(clip_);
}

void EquipIcon::triggeredHander() {
  slotTapped(slot_, item());
}

void EquipIcon::onDispose() {
  slotTapped.reset();
  TriggeredIcon::onDispose();
}

}  // namespace pelor::ui::partner
