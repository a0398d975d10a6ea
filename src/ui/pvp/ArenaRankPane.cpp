/*
 * Opens an empty list in a popup and fills it when the server's ranking arrives. The list is made
 * before the request goes out, because the reply writes to it.
 */
#include "ui/pvp/ArenaRankPane.h"

#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/common/RecordLists.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/pvp/ArenaRankCell.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::pvp {

ArenaRankPane::ArenaRankPane() : DialogFrame(Width, Height, Lang::Arena_HeroPane()) {}

ArenaRankPane::~ArenaRankPane() = default;

void ArenaRankPane::onCreate() {
  DialogFrame::onCreate();
  list_ = add<GameList>({.x = 16, .y = 44, .width = ArenaRankCell::Width, .height = Height - 60});
  list_->setLayout(VerticalLayout{.gap = 3});
  list_->setSelectable(false);
  list_->setRows<ArenaRankCell>(RecordList<ArenaPlayerDB>{});
  Global::rpc()->RequestArenaRanks().callback(
      this, [this](const RecordList<ArenaPlayerDB>& players) {
        // `ArenaRankCell` dereferences its record without a check, so absent players are left out
        // before the rows are set.
        list_->setRows<ArenaRankCell>(withoutAbsent(players));
      });
}

}  // namespace pelor::ui::pvp
