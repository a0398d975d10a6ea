/*
 * Maps a throw's type to its label and price, and holds that price against the player's gold.
 */
#include "ui/canyon/CanyonInfo.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::canyon {

CanyonInfo CanyonInfo::of(int type) {
  CanyonInfo info{.type = type, .eResourceType = Enums::eResourceType_Gold};
  switch (type) {
    case 0:
      info.buttonLable = Lang::Canyon_button1();
      info.isFree = true;
      break;
    case 1:
      info.buttonLable = Lang::Canyon_button2();
      info.price = 10;
      break;
    case 2:
      info.buttonLable = Lang::Canyon_button3();
      info.price = 5;
      break;
    default:
      // An unknown type keeps an empty label and a price of 0, without being marked free.
      break;
  }
  return info;
}

bool CanyonInfo::enougheResource(bool isMsg) const {
  // Gold equal to the price is enough, so a free throw passes with none.
  if (Global::dataMgr()->player()->Gold >= price) return true;
  if (isMsg) Global::windowMgr()->showMsg(Lang::GoldNotEnough());
  return false;
}

}  // namespace pelor::ui::canyon
