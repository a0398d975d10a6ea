/*
 * Draws one small slot as a fixed background with at most one picture over it. Each call to
 * setRole picks a path for the hero's slot and show() swaps the picture, where an empty path
 * leaves the background alone.
 */
#include "ui/partner/EquipLittleIcon.h"

#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/common/DisplayHelpers.h"

namespace pelor::ui::partner {
namespace {

constexpr int inset = 2;

}  // namespace

void EquipLittleIcon::onCreate() {
  Sprite::onCreate();
  addChild({.width = Side, .height = Side}, Common::gameImage("roleIcon/equip_small_background"));
}

bool EquipLittleIcon::setRole(const Role& role) {
  const auto slotItems = role.roleCanEquipList();
  const int itemId = index_ < static_cast<int>(slotItems.size()) ? slotItems[index_] : 0;
  // A worn item settles the slot at once, and the result is false because nothing is left to fill.
  if (const auto worn = role.getItemByIndex(index_)) {
    show(worn->url(false));
    return false;
  }
  // The comparison takes in both composable and held items, so it depends on the numeric order of
  // the bag's states.
  if (itemId > 0 && Global::bagMgr()->getItemTypeById(itemId) >= BagManager::ItemComposable) {
    const auto row = SheetItemData::findByPK(itemId);
    // An item without a sheet row skips the level test and counts as wearable.
    if (row && row->Level > role.Level) {
      show("roleIcon/add_yellow");
      return false;
    }
    show("roleIcon/add_green");
    return true;
  }
  show("");
  return false;
}

void EquipLittleIcon::show(const std::string& path) {
  disposeAndReset(picture_);
  if (path.empty()) return;
  // With a side of 22 and an inset of 2 the picture is 18 square, which leaves the background
  // visible as a rim.
  picture_ = addChild({.x = inset,
                       .y = inset,
                       .width = Side - 2 * inset,
                       .height = Side - 2 * inset,
                       .touchable = false},
                      Common::gameImage(path));
}

void EquipLittleIcon::onDispose() {
  picture_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::partner
