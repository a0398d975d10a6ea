/*
 * Finds the page by the mine's ID, makes its area current, then requests that page of the area.
 */
#include "ui/mines/PageJump.h"

#include "game/data/Global.h"
#include "game/model/pvp/MineralManager.h"

namespace pelor::ui::mines {

void turnToPageOf(int mineId, int area) {
  const auto mines = Global::mineralMgr();
  const int page = mines->getPageById(mineId);
  mines->updateCurrentType(area);
  mines->getMineralInfoByIndex(page, area);
}

}  // namespace pelor::ui::mines
