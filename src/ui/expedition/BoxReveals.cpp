/*
 * Picks the reveal pane that fits a box's stage and first reward and hands it to the window
 * manager's tooltip slot; a stage other than 5, 10 or 15 matches no branch and opens nothing.
 */
#include "ui/expedition/BoxReveals.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/records/ResourceDB.h"
#include "ui/expedition/ItemRandom.h"
#include "ui/expedition/NumberRunRandom.h"
#include "ui/expedition/TimeriftLife.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::expedition {
namespace {

constexpr int moneyBox = 5;
constexpr int lifeBox = 10;
constexpr int itemBox = 15;

}  // namespace

void revealBox(int stage, const RecordList<ResourceDB>& rewards) {
  const auto windows = Global::windowMgr();
  // An empty list gives null, which stops stages 5 and 15, while stage 10 passes its whole list
  // on.
  const auto first = rewards.empty() ? nullptr : rewards.front();
  if (stage == moneyBox && first && first->Type == Enums::eResourceType_Money) {
    windows->toopTip(make<NumberRunRandom>(first->Num));
  } else if (stage == lifeBox) {
    windows->toopTip(make<TimeriftLife>(rewards));
  } else if (stage == itemBox && first && first->Type == Enums::eResourceType_Item) {
    windows->toopTip(make<ItemRandom>(first));
  }
}

}  // namespace pelor::ui::expedition
