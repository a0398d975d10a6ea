/*
 * Draws one hero of the list together with its row of life slots. The parts are built once in
 * `initialize()`, and `commitData()` then refills them for whichever hero the cell holds. Each
 * `LifeLittleIcon` picks its own picture and reports whether the bag could fill it, and these
 * answers together decide the red mark. A change of selection touches only the background.
 */
#include "ui/life/LifeRoleCell.h"

#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/items/LifeManager.h"
#include "game/records/LifeDB.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/heroes/PartnerName.h"
#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor::ui::life {
namespace {

constexpr double inset = 2;
constexpr double textX = 76;
constexpr double outputSide = 35;

}  // namespace

void LifeLittleIcon::onCreate() {
  Sprite::onCreate();
  addChild({.width = Side, .height = Side}, Common::gameImage("roleIcon/equip_small_background"));
}

// A stone counts as worn only if it has its `Model`; without one the slot goes on to the bag check
// like an empty slot. True comes back only together with the green plus.
bool LifeLittleIcon::role(const Role& hero) {
  if (const auto worn = hero.foundLifeByIndex(index_); worn && worn->Model) {
    show(worn->url(false));
    return false;
  }
  if (Global::lifeMgr()->checkBagHaveLifeByindex(index_)) {
    show("roleIcon/add_green");
    return true;
  }
  show("");
  return false;
}

// The former picture goes first, so an empty path leaves the slot bare.
void LifeLittleIcon::show(const std::string& path) {
  disposeAndReset(picture_);
  if (path.empty()) return;
  picture_ =
      addChild({.x = inset, .y = inset, .width = Side - 2 * inset, .height = Side - 2 * inset},
               Common::gameImage(path));
}

LifeRoleCell::LifeRoleCell() = default;

LifeRoleCell::~LifeRoleCell() = default;

void LifeRoleCell::initialize() {
  setSize(Width, Height);
  skin_ = addChild({.width = Width, .height = Height, .touchable = false},
                   Common::gameImage("roleIcon/hero_item"));
  icon_ = add<RoleIcon>({.x = 10, .y = 8, .scale = 0.8, .touchable = false});
  name_ = add<PartnerName>({.x = textX - 8, .y = 8, .touchable = false}, 100);
  // Slots are numbered from 1 for the hero and the bag, but from 0 in the array. With a step of
  // 23, the sixth slot starts at 76 + 5 * 23 = 191 and ends at 213, inside the width of 220.
  for (int index = 0; index < Role::LifeSlots; ++index) {
    slots_[index] = add<LifeLittleIcon>(
        {.x = textX + index * (LifeLittleIcon::Side + 1), .y = 50, .touchable = false}, index + 1);
  }
}

void LifeRoleCell::commitData() {
  const auto hero = item();
  if (!hero || !hero->Model) return;
  icon_->setData(hero);
  name_->setRole(hero);
  disposeAndReset(output_);
  output_ =
      addChild({.x = Width - outputSide - 8,
                .y = 8,
                .width = outputSide,
                .height = outputSide,
                .touchable = false},
               Common::gameImage("roleIcon/outputtype/" + std::to_string(hero->Model->OutputType)));
  bool fillable = false;
  // `role()` stands on the left of `||` because it also redraws the slot. The other way round, the
  // slots after the first fillable one would keep the pictures of the former hero.
  for (const auto& slot : slots_) fillable = slot->role(*hero) || fillable;
  // The mark is built or dropped only when the answer changes, so a refresh leaves a standing mark
  // alone.
  if (fillable == hasRedMark()) return;
  if (!fillable) return disposeAndReset(mark_);
  mark_ = addChild({.x = Width - 26, .y = -MarkOverhang, .touchable = false},
                   Common::gameImage("roleIcon/talent"));
}

void LifeRoleCell::commitSelection() {
  const auto picture = isSelected() ? "roleIcon/hero_item_select" : "roleIcon/hero_item";
  // The new background goes in at index 0, beneath the icon, name and slots; added at the end it
  // would cover them.
  disposeAndReset(skin_);
  skin_ = Common::gameImage(picture);
  skin_->place({.width = Width, .height = Height, .touchable = false});
  addChildAt(skin_, 0);
}

}  // namespace pelor::ui::life
