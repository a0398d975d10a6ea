/*
 * Draws one row of the stone picker. All rows read the same `LifePick` through their list's
 * argument and keep no choice of their own, so a check mark is only as fresh as the last
 * `commitData`; the list has to update its items after each change of the choice.
 */
#include "ui/toolkit/life/LifeEatCell.h"

#include <algorithm>

#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "game/data/Lang.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/life/LifeEatList.h"

namespace pelor {
namespace {

constexpr Rgb bandColor = 0x503C29;

}  // namespace

bool LifePick::isChosen(const Ref<LifeDB>& stone) const {
  // Compares the records themselves, not their Ids, so a stone that the server has sent anew does
  // not count as chosen.
  return std::ranges::find(chosen, stone) != chosen.end();
}

LifeEatCell::LifeEatCell() = default;

LifeEatCell::~LifeEatCell() = default;

void LifeEatCell::initialize() {
  setSize(Width, Height);
  add<DrawThreeLine>({.y = 4, .touchable = false}, Width, Height - 8, bandColor);
  // Middled on the band, so that the frame, which overhangs the picture, stays within the row and
  // the first row's is not cut by the list's top.
  icon_ = add<LifeIcon>({.x = 8, .touchable = false});
  icon_->setScaleOff(0.8);
  // Comes after the scaling, so that the height used is the one shown; an icon 60 high would sit
  // at 7.5.
  icon_->setY((Height - icon_->height()) / 2);
  name_ = add<GameLabel>({.x = 82, .y = 12, .touchable = false}, "",
                         LabelStyle{.color = kWhite, .size = 16, .filter = FilterType::Outline});
  line_ = add<GameLabel>(
      {.x = 82, .y = 40, .touchable = false}, "",
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 14, .filter = FilterType::Outline});
  check_ = addChild({.x = Width - 42, .y = 20, .touchable = false},
                    Common::gameImage("roleIcon/enabled_icon"));
}

Ref<LifePick> LifeEatCell::pick() const {
  // A row that is in no list has no pick, and so shows no check mark.
  const auto list = owner();
  return list ? list->arg().valueOr(Ref<LifePick>()) : nullptr;
}

bool LifeEatCell::isChecked() const {
  return check_ && check_->visible();
}

void LifeEatCell::commitData() {
  const auto stone = item();
  const auto chosen = pick();
  // Passed on even when there is no stone, while the texts below need one.
  icon_->setData(stone);
  if (!stone) return;
  name_->setText(stone->name());
  const bool feeding = chosen && chosen->mode == LifeEatList::Eat;
  // Feeding shows what the stone would give; putting on shows its own progress, such as "120/300".
  line_->setText(feeding
                     ? Lang::Life_ExpLevel() + std::to_string(stone->eatExp())
                     : std::to_string(stone->Exp.value()) + "/" + std::to_string(stone->maxExp()));
  check_->setVisible(chosen && chosen->isChosen(stone));
}

}  // namespace pelor
