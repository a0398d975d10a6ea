/*
 * Builds the ladder window in one pass over the player's teams. It compares their tiers with those
 * in a map that outlives the window, pops a climb if there was one, adds a row for the next team
 * where the level allows, then lays out the buttons, the reward time and the list. A row to scroll
 * to comes in two ways: given before the list exists, it is read while building; given later, the
 * data setter scrolls at once.
 */
#include "ui/pvp/LadderteamLayer.h"

#include "engine/controls/layout/Layout.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/LadderTeam.h"
#include "game/records/Player.h"
#include "ui/pvp/ArenaLogPane.h"
#include "ui/pvp/LadderRankPane.h"
#include "ui/pvp/LadderRewardPane.h"
#include "ui/pvp/LadderTier.h"
#include "ui/pvp/LadderteamCell.h"
#include "ui/pvp/LadderteamLevelUp.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::pvp {
namespace {

using Ids = WindowIds;

constexpr int rewardsGuideAction = 134;
constexpr double secondsADay = 86400;

}  // namespace

LadderteamLayer::LadderteamLayer() = default;

LadderteamLayer::~LadderteamLayer() = default;

// Both times are in seconds. Whole days alone can't name the calendar day, so the hours of the
// clock settle it: at 20:00 a grant 14 hours off has 0 days, but its hour, 10, isn't after 20, so
// the text says tomorrow. At 8:00 a grant 37 hours off has 1 day and the later hour 21, which is
// also tomorrow.
std::string LadderteamLayer::nextRewardText(double grantTime, double now) {
  const auto days = static_cast<long long>((grantTime - now) / secondsADay);
  if (grantTime < now && days == 0 && grantTime - now <= -secondsADay) return "";
  // The cast cuts toward zero, so `days` turns negative only once the grant lies a full day back.
  if (grantTime - now < 0 && days < 0) return "";
  const int hour = Common::localTime(grantTime * 1000).hour;
  const int nowHour = Common::localTime(now * 1000).hour;
  const bool before = nowHour < hour;
  if (days == 0)
    return Common::Substitute(before ? Lang::TodayHours() : Lang::TomorrowHours(), hour);
  if (days == 1)
    return Common::Substitute(before ? Lang::TomorrowHours() : Lang::AfterTomorrowHours(), hour);
  if (days == 2)
    return before ? Common::Substitute(Lang::AfterTomorrowHours(), hour)
                  : Common::Substitute(Lang::SeveralDaysLater(), 3);
  return Common::Substitute(Lang::SeveralDaysLater(), before ? days : days + 1);
}

void LadderteamLayer::initialize() {
  const auto data = Global::dataMgr();
  const auto player = data->player();
  RecordList<LadderTeam> rows;
  for (const auto& team : player->LadderTeamList) {
    if (team) rows.push_back(team);
  }

  // A climb of exactly one tier since the last opening; the last such team shows.
  int risen = 0;
  for (std::size_t place = 0; place < rows.size(); ++place) {
    const int tier = ladderTierOf(rows[place]->LadderScore);
    // A score in no band has no tier, and takes no part.
    if (tier <= 0) continue;
    // The old tier must be read before the line below overwrites it; that overwrite is also why
    // the same climb doesn't pop at the next opening. With 3 stored and 4 now, `risen` is 3, the
    // tier climbed from; with 5 now, nothing pops and 5 is stored.
    const auto seen = LADDERTEAM_LOCATION.find(place);
    if (seen != LADDERTEAM_LOCATION.end() && seen->second + 1 == tier) risen = seen->second;
    LADDERTEAM_LOCATION[place] = tier;
  }
  if (risen > 0) {
    tierUp_ = risen;
    LadderteamLevelUp::show(risen);
  }

  // Taken before the row for a new team is added, since after that `back()` would be the empty
  // row.
  const bool justCreated = !rows.empty() && rows.back()->isCreated;
  const std::size_t teams = rows.size();
  // The next team gets its row when its own level is reached, or already when that of the team
  // before it is. With one team at level 30, 60 is not reached but 0 is, so the row shows; with
  // two teams at level 50, neither 70 nor 60 is reached, so none does.
  if (teams < OPENLEVEL.size()) {
    const int level = player->Level;
    if (OPENLEVEL[teams] <= level || (teams > 0 && OPENLEVEL[teams - 1] <= level))
      rows.push_back(make<LadderTeam>());
  }

  const auto button = [this](double x, const std::string& label) {
    return add<GameButton>({.x = x, .y = 14, .width = 116}, label);
  };
  const auto rewards = button(30, Lang::Bonus_Desc());
  rewards->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<LadderRewardPane>()); });
  offerToGuide(rewards, {rewardsGuideAction});
  button(156, Lang::Rank1())->on(Event::Triggered, this, [] {
    Global::windowMgr()->popUp(make<LadderRankPane>());
  });
  button(282, Lang::Arena_FightLog())->on(Event::Triggered, this, [] {
    Global::windowMgr()->popUp(make<ArenaLogPane>(ArenaLogPane::LadderLog));
  });
  button(408, Lang::Arena_Shop())->on(Event::Triggered, this, [] {
    Global::windowMgr()->openOrSayClosed(Ids::WINDOW_SHOPS, Enums::ShopType_Arena,
                                         {{Ids::WINDOW_LADDERTEAMLAYER}});
  });
  const auto grant = data->GrantLadderRewardTime;
  nextReward_ = add<TitleLabel>({.x = 540, .y = 22}, Lang::Next_Bonus_Time(),
                                grant ? nextRewardText(*grant, Common::nowSeconds()) : "",
                                TitleLabelStyle{.size = 14});

  list_ = add<GameList>({.x = 40, .y = 60, .width = LadderteamCell::Width, .height = 300});
  list_->setLayout(VerticalLayout{.gap = 5});
  list_->setSelectable(false);
  list_->setRows<LadderteamCell>(rows);
  // The rows exist from the list's first layout on: the scroll, which also starts a new team's
  // effect, waits for it.
  const int last = static_cast<int>(rows.size()) - 1;
  const auto row = GameWindows::data().tryAs<int>();
  if (justCreated || row) {
    const int target = justCreated ? last : *row;
    juggler().delayCall({this, [this, target] { scrollTo(target); }}, 0);
  }
}

void LadderteamLayer::setData(Value data) {
  GameWindows::setData(data);
  // Without a list the window isn't built yet, and `initialize` reads the row from the stored data
  // instead.
  if (list_) {
    if (const auto row = data.tryAs<int>()) scrollTo(*row);
  }
}

void LadderteamLayer::scrollTo(int row) {
  const int rows = list_->dataProvider().length();
  // With no rows the upper bound below would be -1, under the lower one, which `std::clamp`
  // doesn't allow.
  if (rows == 0) return;
  list_->scrollToDisplayIndex(std::clamp(row, 0, rows - 1));
}

void LadderteamLayer::close() {
  if (lastAction().empty()) {
    Global::windowMgr()->open(Ids::WINDOW_ENTERLAYER);
    return;
  }
  Global::windowMgr()->returnAlong(lastAction());
}

}  // namespace pelor::ui::pvp
