/*
 * Draws the icon of a fate group in a list cell and opens the fate window at that group when
 * tapped.
 */
#include "ui/formation/FateIconCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "ui/formation/FormationFateToopTip.h"
#include "ui/toolkit/heroes/FateIcon.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::formation {

void FateIconCell::commitData() {
  // Each commit adds a new image, so the former one has to leave first or it would stay beneath.
  // An empty path leaves the cell without an image.
  if (icon_) icon_->removeFromParent();
  const auto fate = item();
  const std::string path = fateIconPath(fate.groupId, fate.complete);
  icon_ = path.empty()
              ? nullptr
              : addChild({.width = Side, .height = Side, .touchable = false}, Res::getImage(path));
}

void FateIconCell::TriggeredHander() {
  Global::windowMgr()->popUp(make<FormationFateToopTip>(item().groupId));
}

}  // namespace pelor::ui::formation
