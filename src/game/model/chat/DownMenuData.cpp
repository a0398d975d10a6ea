/*
 * Turns an entry's type into its label, asking for the text anew at each call. A new type constant
 * needs its own case here, or its entry is shown with an empty label.
 */
#include "game/model/chat/DownMenuData.h"

#include "game/data/Lang.h"

namespace pelor {

std::string DownMenuData::chatName() const {
  switch (type_) {
    case CHATMENU_WOERD:
      return Lang::World();
    case CHATMENU_GUILD:
      return Lang::Guild();
    case CHATMENU_PRIVATE:
      return Lang::Self_Talk();
    case CHATMENU_CHANGELEADER:
      return Lang::Move_President();
    case CHATMENU_UPLEVEL:
      return Lang::Upgrade();
    case CHATMENU_DOWNLEVEL:
      return Lang::Un_Upgrade();
    case CHATMENU_REMOVEPLAYER:
      return Lang::Move();
    case CHATMENU_ALLOCATE:
      return Lang::GuildAllocateTitle();
    case CHATMENU_MONTHCARD:
      return Lang::SendMonthCard1();
    default:
      return "";
  }
}

}  // namespace pelor
