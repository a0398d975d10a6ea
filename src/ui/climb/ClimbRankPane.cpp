/*
 * Lays out the ranking at once and fills it when the server replies. A player who has climbed gets
 * a shorter list with a line of their own beneath it; the others get the full height. The reply
 * brings only the player's rank, so the rest of that line comes from the local player data.
 */
#include "ui/climb/ClimbRankPane.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/ClimbLevelRankDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/climb/ClimbRankCell.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::climb {
namespace {

constexpr double listX = (ClimbRankPane::Width - ClimbRankCell::Width) / 2;
constexpr double listY = 42;
constexpr double cellGap = 3;
constexpr double shortList = 268;
// The short list plus the height of one line: 268 + 87.
constexpr double fullList = 355;

}  // namespace

ClimbRankPane::ClimbRankPane() : DialogFrame(Width, Height, Lang::Arena_HeroPane()) {}

ClimbRankPane::~ClimbRankPane() = default;

void ClimbRankPane::onCreate() {
  DialogFrame::onCreate();
  const auto& player = Global::dataMgr()->player();
  const bool hasClimbed = player->ClimbLevelTotalSerial > 0;
  list_ = add<GameList>({.x = listX,
                         .y = listY,
                         .width = ClimbRankCell::Width,
                         .height = hasClimbed ? shortList : fullList});
  list_->setLayout(VerticalLayout{.gap = cellGap});
  list_->setSelectable(false);
  if (hasClimbed) {
    // Stands one gap below the short list, at y 42 + 268 + 3 = 313.
    own_ = add<ClimbRankCell>({.x = listX, .y = listY + shortList + cellGap}, true);
  }

  Global::rpc()->RequestClimbRanks().callback(
      this, [this](int ownRank, const RecordList<ClimbLevelRankDB>& players) {
        // The reply may come after the pane has closed, when `list_` is already null.
        if (isDisposed()) return;
        list_->setRows<ClimbRankCell>(rankedByPlace(players));
        // Null for a player who has never climbed; the list is filled all the same.
        if (!own_) return;
        const auto& me = Global::dataMgr()->player();
        const auto self = make<ClimbLevelRankDB>();
        self->Level = me->Level;
        self->RoleId = me->Sex;
        self->Name = me->Name;
        self->Id = me->entityId;
        self->SerialId = me->ClimbLevelTotalSerial;
        self->Rank = ownRank;
        own_->show(self);
      });
}

void ClimbRankPane::onDispose() {
  list_ = nullptr;
  own_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::climb
