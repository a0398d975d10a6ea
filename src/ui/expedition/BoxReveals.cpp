#include "ui/expedition/BoxReveals.h"

#include "game/data/Global.h"
#include "game/records/ResourceDB.h"
#include "ui/expedition/TimeriftLife.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::expedition {

void revealBox(int stage, const RecordList<ResourceDB>& rewards) {
  const auto windows = Global::windowMgr();
  if (stage == 10) windows->toopTip(make<TimeriftLife>(rewards));
}

}  // namespace pelor::ui::expedition
