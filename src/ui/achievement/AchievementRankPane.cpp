/*
 * Sends one request for the achievement ranking when the pane is created and fills its list from
 * the reply. The list is built before the request goes out, so onRanking can use it without a
 * check. A non-zero result ends there and touches no rows.
 */
#include "ui/achievement/AchievementRankPane.h"

#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/common/RecordLists.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/achievement/AchievementRankCell.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::achievement {

AchievementRankPane::AchievementRankPane() : DialogFrame(Width, Height, Lang::Rank1()) {}

AchievementRankPane::~AchievementRankPane() = default;

void AchievementRankPane::onCreate() {
  DialogFrame::onCreate();
  // The list is centred: (560 - 528) / 2 leaves 16 on either side. It is 410 - 68 = 342 high, so
  // it ends 20 above the pane's lower edge.
  list_ = add<GameList>({.x = (Width - AchievementRankCell::Width) / 2,
                         .y = 48,
                         .width = AchievementRankCell::Width,
                         .height = Height - 68});
  list_->setLayout(VerticalLayout{.gap = 4});
  list_->setSelectable(false);
  Global::rpc()->RequestAchievementRank().callback(this, &AchievementRankPane::onRanking);
}

void AchievementRankPane::onRanking(int result, const RecordList<ActivityRankDB>& entries) {
  if (result != 0) return;
  // Places follow the order of the reply; an absent entry keeps its place, but shows no row.
  list_->setRows<AchievementRankCell>(rankedByPlace(entries));
}

}  // namespace pelor::ui::achievement
