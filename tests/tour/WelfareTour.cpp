/*
 * Draws the growth fund and the returning players' window in their main states and checks that the
 * pages keep inside their panel. The constructor only registers the two windows, so each test
 * calls enterAt() first, which builds the player and pushes the homecoming event. It then opens a
 * layer, answers the request that the layer or a tab has sent, and takes the picture. One test
 * also checks the sheets themselves: the icons of the welfare tiers against their rewards.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetWelfareRewardData.h"
#include "game/records/ActivityBackDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/welfare/AllPlayerRewardCell.h"
#include "ui/welfare/GrowthFundLayer.h"
#include "ui/welfare/PlayersReturnLayer.h"
#include "ui/welfare/WelfarePage.h"

namespace pelor::test {
namespace {

using ui::welfare::GrowthFundLayer;
using ui::welfare::PlayersReturnLayer;

// Works on its own copy, byte by byte. The parameter is an unsigned char because tolower() is
// undefined for negative values, which a plain char can hold in text beyond ASCII.
std::string lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

Ref<IntInt> pair(int first, int second) {
  const auto made = make<IntInt>();
  made->iVal1 = first;
  made->iVal2 = second;
  return made;
}

/// The growth fund and the returning players' rewards, on the sample world's rows.
class WelfareTour : public Tour {
 protected:
  WelfareTour() {
    WindowTable::provide<GrowthFundLayer>(WindowIds::WINDOW_GROWTHFUND);
    WindowTable::provide<PlayersReturnLayer>(WindowIds::WINDOW_PLAYERRETURN);
  }

  // Fills the record before enter() and pushes the event after it. Progress in the fund is set
  // only for a player who bought it. The record's pair(50, 22) equals the event's first server
  // reward, so one of the three is already in the player's record.
  void enterAt(int level, bool bought) {
    const auto record = newPlayer();
    record->Level = level;
    record->Gold = 800;
    record->IsBuyGrowthFund = bought;
    if (bought) record->GrowthFundProgress = {1, 2};
    record->WelfareProgress = {1};
    record->ActivityBackGetDayRewardDays = 1;
    record->ActivityBackServerReward = {pair(50, 22)};
    enter(record);
    const auto event = make<ActivityBackDB>();
    event->StartTime = now() - 86400;
    // Five days and 4000 seconds from now, so the time left is not a whole number of days.
    event->EndTime = now() + 5 * 86400 + 4000;
    event->Title = "Homecoming";
    // The doubled backslash puts a backslash and an n into the text, two characters and not a line
    // break.
    event->Describe =
        "Travellers of level 20 or more back after 30 days away get a gift each day,\\nand the "
        "whole town shares in the rewards as more of them come home.";
    event->DayReward = {22, 14, 23};
    event->ServerReward = {pair(50, 22), pair(100, 23), pair(200, 5)};
    server.push().UpdateActivityBackInfo(event, 1, 1);
    settle();
  }

  // The id must be the one that the constructor tied to Layer. The compiler can't check this; with
  // a mismatch there is no Layer to find, and at(0) fails.
  template <class Layer>
  Ref<Layer> open(int id) {
    windows()->open(id);
    advance(0.5);
    return findAll<Layer>(stage.get()).at(0);
  }

  /// What a page draws, its band and banner too, stays inside the panel's rim of 9.
  static void expectInsideThePanel(const ui::welfare::TwoTabFace& face) {
    // The bounds are measured in the face's own coordinates, so they compare directly with its
    // width and height. On a face 500 wide the page may reach x = 491, and touching the rim counts
    // as inside.
    const Rect drawn = face.page()->boundsIn(face);
    EXPECT_GE(drawn.x, 9);
    EXPECT_LE(drawn.right(), face.width() - 9);
    EXPECT_LE(drawn.bottom(), face.height() - 9);
  }

  // Picks a tab by its position from 0 in the layer's first tab bar. A request that the tab sends
  // is left for the caller to answer.
  void select(GameWindows& layer, int tab) {
    tap(findAll<GameTabBar>(&layer).at(0)->tabs().at(static_cast<std::size_t>(tab)));
    advance(0.2);
  }
};

TEST_P(WelfareTour, FundToBuy) {
  enterAt(12, false);
  const auto layer = open<GrowthFundLayer>(WindowIds::WINDOW_GROWTHFUND);
  server.take<request::GetBuyFundPeopleNum>().reply(0, 64);
  advance(1);
  picture("welfare-fund");
  expectInsideThePanel(*layer);
}

TEST_P(WelfareTour, FundBought) {
  enterAt(32, true);
  open<GrowthFundLayer>(WindowIds::WINDOW_GROWTHFUND);
  server.take<request::GetBuyFundPeopleNum>().reply(0, 65);
  advance(1);
  picture("welfare-fund-bought");
}

TEST_P(WelfareTour, WelfareForAll) {
  enterAt(12, false);
  const auto layer = open<GrowthFundLayer>(WindowIds::WINDOW_GROWTHFUND);
  server.take<request::GetBuyFundPeopleNum>().reply(0, 64);
  select(*layer, GrowthFundLayer::Welfare);
  // The same request is answered twice: once for the window's opening and once for the change of
  // tab.
  server.take<request::GetBuyFundPeopleNum>().reply(0, 64);
  advance(1);
  picture("welfare-all");
  expectInsideThePanel(*layer);

  // A tier's picture shows what it gives: two tiers whose first rewards differ never share one.
  std::map<int, std::pair<int, int>> shownBy;
  for (const auto& row : SheetWelfareRewardData::getDatas()) {
    const auto first = SheetRewardData::findByID(row->RewardId)[0];
    const std::pair given{first->rewardType, first->RewardId};
    // emplace() keeps the entry that is there and returns it, so a tier is compared with the first
    // one that had its icon. If icon 3 came first with {7, 22} and later with {1, 0}, the map
    // still holds {7, 22} and the check fails.
    EXPECT_EQ(shownBy.emplace(row->IconID, given).first->second, given) << "tier " << row->ID;
  }

  // The second tier is reached and not yet taken: its rewards pop up over the page, and the
  // pop-up's line says where they come from rather than the window's title again.
  for (const auto& cell : findAll<ui::welfare::AllPlayerRewardCell>(layer.get()))
    if (cell->item()->ID == 2) tap(cell->button());
  // This depends on the tap above: without a cell for tier 2 no request is sent and there is
  // nothing to answer.
  server.take<request::GetWelfareReward>().reply(
      0, {ResourceDB::create(7, 5, 22), ResourceDB::create(1, 30000)});
  advance(1);
  picture("welfare-all-claimed");
  // Both texts are lowered first, so a difference in capitals alone does not pass as a different
  // line.
  EXPECT_NE(lowered(Lang::AllPlayerGetRewardTitle()), lowered(Lang::AllPlayerReward()));
}

TEST_P(WelfareTour, HomecomingDays) {
  enterAt(12, false);
  const auto layer = open<PlayersReturnLayer>(WindowIds::WINDOW_PLAYERRETURN);
  advance(1);
  picture("welfare-return-days");
  expectInsideThePanel(*layer);
}

TEST_P(WelfareTour, HomecomingServer) {
  enterAt(12, false);
  const auto layer = open<PlayersReturnLayer>(WindowIds::WINDOW_PLAYERRETURN);
  select(*layer, PlayersReturnLayer::Server);
  // The event's server rewards stand at 50, 100 and 200, so 120 lies past the second and short of
  // the third.
  server.take<request::ActivityBackRequestBackPlayerNum>().reply(0, 120);
  advance(1);
  picture("welfare-return-server");
  expectInsideThePanel(*layer);
}

// WelfareTour is a suite of its own, so it names its two screen heights itself.
INSTANTIATE_TEST_SUITE_P(Screens, WelfareTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
