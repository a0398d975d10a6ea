/*
 * Lays a caption over a gold label and lets the owner set the number. `onCreate` makes the amount
 * label, so the cell must be on the display before `count`, `setCount` or `useGlodCount` is
 * called. Only a `Price` cell gets the red comparison and the free picture; in the others `free_`
 * stays null, which is what `updateFree` and `showsFree` test.
 */
#include "ui/turntable/GolbCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::turntable {
namespace {

constexpr double cellHeight = 58;

std::string captionOf(int type) {
  switch (type) {
    case GolbCell::Price:
      return Lang::CoustGlod();
    case GolbCell::Balance:
      return Lang::MyGlod();
    default:
      return Lang::PrizepoolAccumulation();
  }
}

}  // namespace

GolbCell::GolbCell(int type) : type_(type) {}

GolbCell::~GolbCell() = default;

void GolbCell::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = cellHeight, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  add<GameLabel>({.x = 10, .y = 4, .width = Width - 20}, captionOf(type_),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14});
  amount_ =
      add<ResIconLabel>({.x = 10, .y = 26}, ResourceAmount{.type = Enums::eResourceType_Gold});
  amount_->setTouchable(false);
  if (type_ == Price) {
    // Red while the gold falls short of it, as the shops' prices read.
    amount_->setCompareWithTotal(true);
    free_ = addChild({.x = 14, .y = 24, .touchable = false}, Res::getImage("images/free"));
    free_->setVisible(false);
  }
}

std::int64_t GolbCell::count() const {
  return amount_->count();
}

void GolbCell::setCount(std::int64_t count) {
  amount_->setCount(count);
}

// Works on the number shown and not on the player's record: 500 shown less 200 spent reads 300
// until the next `setCount`.
void GolbCell::useGlodCount(std::int64_t spent) {
  amount_->setCount(amount_->count() - spent);
}

// Swaps which of the two is visible. The hidden amount keeps its number, so `count` still gives
// the price during a free spin.
void GolbCell::updateFree() {
  if (!free_) return;
  const bool free = Global::dataMgr()->turntableisFree == 1;
  free_->setVisible(free);
  amount_->setVisible(!free);
}

bool GolbCell::showsFree() const {
  return free_ && free_->visible();
}

}  // namespace pelor::ui::turntable
