/*
 * Turns a tap on one fight of a bout into either a message or a request for the replay scene. The
 * sign of `iVal2` decides: a negative one means that there is nothing to play.
 */
#include "ui/kingwar/KingWarReplay.h"

#include <vector>

#include "engine/base/Markup.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/IntInt.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {

void watchFight(const KingCombatPlayerData& pair, const IntInt& fight, int index) {
  if (fight.iVal2 < 0) {
    // An `iVal1` of 2 picks the second player and any other value the first. That side may be
    // empty, and the message then carries an empty name.
    const auto& side = fight.iVal1 == 2 ? pair.player2() : pair.player1();
    // Toasts are markup, and the name is another player's.
    Global::windowMgr()->showMsg(Common::Substitute(Lang::KingCombatEmptyTeamError(),
                                                    quoteMarkup(side ? side->playerName() : "")));
    return;
  }
  // The recording's id and the fight's place among the rows.
  std::vector<int> replay;
  // The order is fixed: recording 5012 of the fight at place 1 travels as {5012, 1}.
  replay.push_back(fight.iVal2);
  replay.push_back(index);
  const auto request =
      make<EnterCombatBase>(Enums::SceneType_KingCombatVideo, 0, Value(std::move(replay)));
  // Set before the request is handed over, so that no result can come ahead of its handler. Any
  // result but 0 gives the same message.
  request->setStartCombatCallback({request, [](int result) {
                                     if (result != 0)
                                       Global::windowMgr()->showMsg(Lang::Arena_LogOverDue());
                                   }});
  Global::sceneMgr()->get_combat(request);
}

}  // namespace pelor::ui::kingwar
