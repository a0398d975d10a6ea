/*
 * Asks the server for a quest's recharge ranking and fills the dialog's list with the answer. The
 * list is set up empty first, and the reply replaces its rows. The quest's target travels to the
 * cells as the list's argument, and each cell works out its share with `rechargeShare`.
 */
#include "ui/toolkit/guild/GuildRechargeRank.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/common/RecordLists.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/GuildRechargePlayerDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/guild/GuildRechergeRankCell.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor {

std::string rechargeShare(int recharged, int target) {
  if (target <= 0) return "0%";
  // The cast keeps the division from dropping the fraction. For 1 of 3, 33.333... becomes 3333.83
  // after the half is added, is floored to 3333 and gives 33.33.
  const double percent = static_cast<double>(recharged) / target * 100;
  return formatNumber(std::floor(percent * 100 + 0.5) / 100) + "%";
}

GuildRechargeRank::GuildRechargeRank(Ref<DailyQuestDB> quest)
    : DialogFrame(Width, Height, Lang::GuildRechargeRankTitle()), quest_(std::move(quest)) {}

GuildRechargeRank::~GuildRechargeRank() = default;

void GuildRechargeRank::onCreate() {
  DialogFrame::onCreate();
  list_ = add<GameList>({.x = 16, .y = 45, .width = GuildRechergeRankCell::Width, .height = 350});
  list_->setLayout(VerticalLayout{.gap = 3});
  list_->setSelectable(false);
  list_->setRows<GuildRechergeRankCell>(RecordList<GuildRechargePlayerDB>{});
  // Without a quest the list stays empty and nothing is asked.
  if (!quest_) return;
  // Set before any member arrives, since the cells read it as they fill in.
  list_->setArg(quest_->targetNum.value());
  asking_.hold(Global::rpc()->GuildRequsetDailyQuestRank(quest_->id))
      .callback(this, [this](int result, const RecordList<GuildRechargePlayerDB>& sent) {
        // A slot that the reply lost is left out; the ranks count the members shown.
        const auto members = withoutAbsent(sent);
        // `list_` is null once the dialog is disposed of.
        if (result != 0 || members.empty() || !list_) return;
        int rank = 0;
        // Ranks start at 1 and must be written before the rows are assigned, because the cells
        // read them from the records.
        for (const auto& member : members) member->rank = ++rank;
        list_->dataProvider().assign(members);
      });
}

void GuildRechargeRank::onDispose() {
  asking_.release();
  list_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor
