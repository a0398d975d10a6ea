/*
 * Pictures two money events, the trading fair and the gold group, from a fixture each. The
 * fixtures register their windows and enter a player with known holdings; the fair's also pushes
 * the event's record from the server. The tests then open a window, let time pass for it to settle
 * and take the picture. Where a window asks the server for something, the test takes that request
 * and replies by hand, so the request must have gone out first.
 */
#include "game/data/WindowIds.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/TradingGachaItemsDB.h"
#include "tests/tour/Tour.h"
#include "ui/goldgroup/GoldGroupLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/tradinggacha/TradingGachaCell.h"
#include "ui/tradinggacha/TradingGachaLayer.h"
#include "ui/tradinggacha/TradingGachaPane.h"
#include "ui/tradinggacha/TradingGachaRankLayer.h"
#include "ui/tradinggacha/TradingGachaRulePane.h"

namespace pelor::test {
namespace {

using namespace ui::tradinggacha;
using ui::goldgroup::GoldGroupLayer;

// These ids are shared by the player's bag and the offers' prices, which is what lets an offer be
// affordable or not.
constexpr int talentStone = 14;
constexpr int elixir = 22;

Ref<ItemDB> item(int id, int count) {
  const auto made = make<ItemDB>();
  made->Id = id;
  made->Num = count;
  return made;
}

// The amount comes last here but second in ResourceDB::create, so offer(7, 97, 3, ...) builds
// create(7, 3, 97): three of item 97. The stock is thus the amount of the offered resource itself.
Ref<TradingGachaItemsDB> offer(int type, int arg, int stock, RecordList<ItemDB> needs) {
  const auto made = make<TradingGachaItemsDB>();
  made->Item = ResourceDB::create(type, stock, arg);
  made->NeedItems = std::move(needs);
  return made;
}

// Both ends belong to the band: the fixture's 1 to 1, 2 to 3 and 4 to 10 cover the first ten
// places without gap or overlap.
Ref<RankRewardDB> band(int minRank, int maxRank, RecordList<ResourceDB> rewards) {
  const auto made = make<RankRewardDB>();
  made->minRank = minRank;
  made->maxRank = maxRank;
  made->rewards = std::move(rewards);
  return made;
}

/// The trading fair as the sandbox runs it, with a player who holds some of what it asks for.
class TradingGachaTour : public Tour {
 protected:
  TradingGachaTour() {
    WindowTable::provide<TradingGachaPane>(WindowIds::WINDOW_TRADINGGACHAPANE);
    WindowTable::provide<TradingGachaLayer>(WindowIds::WINDOW_TRADINGGACHA);
    WindowTable::provide<TradingGachaRankLayer>(WindowIds::WINDOW_TRADINGGAHCARANK);
    auto ann = newPlayer();
    ann->ItemList = {item(talentStone, 5), item(elixir, 5)};
    enter(ann);
    const auto gacha = make<TradingGachaDB>();
    // The fair began a minute ago and ends in two hours, so it is running throughout the tests,
    // which pass only seconds.
    gacha->StartTime = now() - 60;
    gacha->EndTime = now() + 7200;
    gacha->Title = "Traders' Fair";
    gacha->Des =
        "Trade the stones and elixirs you can spare for rarer goods.\nEvery unit you trade "
        "scores ten points; the best traders of the fair win a prize.";
    // With five of each item in the bag, the prices cover the cases: 3 stones leave some over, 5
    // elixirs take exactly all, and 6 elixirs are one short.
    gacha->Items = {offer(7, 97, 3, {item(talentStone, 3)}), offer(7, 400, 5, {item(elixir, 5)}),
                    offer(7, 23, 10, {item(elixir, 6)}), offer(2, 0, 2, {item(talentStone, 3)})};
    gacha->PlayerReward = {band(1, 1,
                                {ResourceDB::create(2, 500), ResourceDB::create(1, 100000),
                                 ResourceDB::create(7, 2, 97), ResourceDB::create(7, 2, 18)}),
                           band(2, 3, {ResourceDB::create(2, 300), ResourceDB::create(7, 1, 97)}),
                           band(4, 10, {ResourceDB::create(2, 100)})};
    // Pushed after enter and settled at once, so the fair is known before a test opens any of its
    // windows.
    server.push().UpdateTradingGachaInfo(gacha, {});
    settle();
  }

  void openWindow(int id) {
    windows()->open(id);
    advance(1);
  }
};

TEST_P(TradingGachaTour, Hub) {
  openWindow(WindowIds::WINDOW_TRADINGGACHAPANE);
  picture("tradinggacha-hub");
  windows()->toopTip(make<TradingGachaRulePane>());
  advance(1);
  picture("tradinggacha-rules");
}

TEST_P(TradingGachaTour, Exchange) {
  openWindow(WindowIds::WINDOW_TRADINGGACHA);
  picture("tradinggacha-exchange");
  const auto cells = findAll<TradingGachaCell>(stage.get());
  // Stops the test here when there are no cells, since front() on an empty list is undefined.
  ASSERT_FALSE(cells.empty());
  tap(cells.front());
  advance(1.5);
  picture("tradinggacha-buy");
}

TEST_P(TradingGachaTour, Boards) {
  openWindow(WindowIds::WINDOW_TRADINGGAHCARANK);
  RecordList<ActivityRankDB> rows;
  // The place drives the whole row: places 0 to 4 give ids 0x100 to 0x104, levels 50 down to 46
  // and scores 120, 100, 80, 60 and 40.
  int place = 0;
  for (const char* name : {"Odalys", "Bertrand of the Long Road", "Maren", "Tobiah", "Essa"}) {
    const auto row = rows.emplace_back(make<ActivityRankDB>());
    row->Id = EntityId(0x100U + static_cast<std::uint64_t>(place));
    row->Name = name;
    row->Level = 50 - place;
    row->RoleId = place % 2;
    row->score = 120 - 20 * place;
    ++place;
  }
  // The third row becomes the player's own, by id and name. Its score is 120 - 20 * 2 = 80, the
  // same 80 that the reply below passes beside the rows; change one and the other must follow.
  rows[2]->Id = player()->entityId;
  rows[2]->Name = player()->Name;
  // The request is there to take because the window was opened above; the rows are complete before
  // they go into the reply.
  server.take<request::RequestTradingGachaPlayerRankInfo>().reply(0, rows, 80);
  advance(1);
  picture("tradinggacha-ranks");
}

/// The gold group of the sample world.
class GoldGroupTour : public Tour {
 protected:
  GoldGroupTour() {
    WindowTable::provide<GoldGroupLayer>(WindowIds::WINDOW_GOLDGROUP);
    auto ann = newPlayer();
    ann->Gold = 880;
    ann->Money = 123'456;
    enter(ann);
  }
};

TEST_P(GoldGroupTour, Groups) {
  windows()->open(WindowIds::WINDOW_GOLDGROUP);
  advance(1);
  picture("goldgroup");
  const auto layer = findAll<GoldGroupLayer>(stage.get()).at(0);
  tap(Ref<DisplayObject>(layer->joinButton()));
  // The tap sends the join request, and this reply brings the single reward that the later
  // pictures lead up to.
  server.take<request::JoinGoldGroup>().reply(0, {ResourceDB::create(7, 2, 97)});
  advance(1.5);
  picture("goldgroup-running");
  // The two pictures come from one run: the first 1.5 seconds after the reply, the second 5
  // seconds later, when the reward is out.
  advance(5);
  picture("goldgroup-reward");
}

}  // namespace

// Runs each of the fixture's tests twice, once with 450 and once with 600.
INSTANTIATE_TEST_SUITE_P(Screens, TradingGachaTour, testing::Values(450, 600));
INSTANTIATE_TEST_SUITE_P(Screens, GoldGroupTour, testing::Values(450, 600));

}  // namespace pelor::test
