#include <vector>

#include <gmock/gmock.h>

#include "game/data/sheets/SheetItemData.h"
#include "game/records/ActivityBackDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/welfare/ClaimCell.h"
#include "ui/welfare/PlayerReturnAllCell.h"
#include "ui/welfare/PlayerReturnAllContent.h"
#include "ui/welfare/PlayerSelfCell.h"
#include "ui/welfare/PlayerSelfContent.h"
#include "ui/welfare/PlayersReturnLayer.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::welfare::PlayerReturnAllCell;
using ui::welfare::PlayerReturnAllContent;
using ui::welfare::PlayerSelfCell;
using ui::welfare::PlayerSelfContent;
using ui::welfare::PlayersReturnLayer;

Ref<IntInt> pair(int first, int second) {
  return record<IntInt>([&](auto& row) {
    row.iVal1 = first;
    row.iVal2 = second;
  });
}

/// How far each glyph of a figure stands from the one before it, beyond that one's width.
std::vector<double> glyphGaps(const ImageNumbers& number) {
  std::vector<double> gaps;
  const auto& glyphs = number.children();
  for (std::size_t i = 1; i < glyphs.size(); ++i)
    gaps.push_back(glyphs[i]->x() - glyphs[i - 1]->x() - glyphs[i - 1]->width());
  return gaps;
}

class PlayersReturn : public testing::Test, public TestUi {
 protected:
  PlayersReturn() {
    WindowTable::provide<PlayersReturnLayer>(WindowIds::WINDOW_PLAYERRETURN);
    sheets.add<SheetItemData>(
        {{.ID = 21, .Name = "Minor Elixir", .Icon = 21}, {.ID = 22, .Name = "Elixir", .Icon = 22}});
  }

  void enterHaving(int daysTaken, RecordList<IntInt> serverTaken = {}) {
    const auto record = newPlayer();
    record->ActivityBackGetDayRewardDays = daysTaken;
    record->ActivityBackServerReward = std::move(serverTaken);
    enter(record);
  }

  /// Five days of rewards, the fourth an item that our sheet lacks; two server-wide rewards at 50
  /// and a third at 100.
  void announce(bool isReturner, bool isDue) {
    const auto event = record<ActivityBackDB>([&](auto& row) {
      row.StartTime = now() - 60;
      row.EndTime = now() + 3600;
      row.Title = "Homecoming";
      row.Describe = "Come back\\nand be welcome";
      for (const int item : {21, 22, 21, 999, 22}) row.DayReward.emplace_back(item);
      row.ServerReward = {pair(50, 21), pair(50, 22), pair(100, 22), nullptr};
    });
    server.push().UpdateActivityBackInfo(event, isReturner ? 1 : 0, isDue ? 1 : 0);
    settle();
  }

  Ref<PlayersReturnLayer> open() {
    windows()->open(WindowIds::WINDOW_PLAYERRETURN);
    settle();
    return findAll<PlayersReturnLayer>(stage.get()).at(0);
  }

  void select(PlayersReturnLayer& layer, int tab) {
    tap(findAll<GameTabBar>(&layer).at(0)->tabs().at(static_cast<std::size_t>(tab)));
  }

  /// The day cells' pictures, first day first.
  std::vector<std::string> days(PlayersReturnLayer& layer) {
    std::map<int, std::string> byDay;
    for (const auto& cell : findAll<PlayerSelfCell>(&layer))
      byDay[cell->item().index] = cell->button()->url();
    std::vector<std::string> pictures;
    for (const auto& [day, picture] : byDay) pictures.push_back(picture.substr(7));
    return pictures;
  }

  /// The server-wide cells' pictures, by (count, item).
  std::map<std::pair<int, int>, std::string> serverRewards(PlayersReturnLayer& layer) {
    std::map<std::pair<int, int>, std::string> pictures;
    for (const auto& cell : findAll<PlayerReturnAllCell>(&layer))
      pictures[{cell->item()->iVal1, cell->item()->iVal2}] = cell->button()->url().substr(7);
    return pictures;
  }
};

TEST_F(PlayersReturn, WithNothingPushedBothPagesAreEmpty) {
  enterHaving(0);
  const auto layer = open();
  const auto own = findAll<PlayerSelfContent>(layer).at(0);
  EXPECT_EQ(own->list()->dataProvider().length(), 0);
  EXPECT_EQ(own->describe()->text(), "");
  select(*layer, PlayersReturnLayer::Server);
  server.take<request::ActivityBackRequestBackPlayerNum>().reply(0, 10);
  settle();
  EXPECT_EQ(findAll<PlayerReturnAllContent>(layer).at(0)->list()->dataProvider().length(), 0);
}

TEST_F(PlayersReturn, TheDayDueIsTheOneAfterThoseTakenAndOnlyForAReturner) {
  // Whether a returner, whether today's is due: the days' pictures with two days taken.
  for (const auto& [isReturner, isDue, pictures] :
       {std::tuple{false, true, std::vector<std::string>(5, "un_get")},
        {true, false, std::vector<std::string>{"is_get", "is_get", "un_get", "un_get", "un_get"}},
        {true, true, std::vector<std::string>{"is_get", "is_get", "get", "un_get", "un_get"}}}) {
    SCOPED_TRACE(testing::Message() << isReturner << isDue);
    renewManagers();
    enterHaving(2);
    announce(isReturner, isDue);
    const auto layer = open();
    EXPECT_EQ(days(*layer), pictures);
    layer->close();
    settle();
  }
}

TEST_F(PlayersReturn, AClaimTakesTheDayOnceAndLeavesNoneDueUntilTheServerSaysSo) {
  enterHaving(2);
  announce(true, true);
  const auto layer = open();
  const auto own = findAll<PlayerSelfContent>(layer).at(0);
  EXPECT_EQ(own->describe()->text(), "Come back\nand be welcome");
  EXPECT_THAT(own->countdown()->text(), testing::HasSubstr("59:5"));
  // The day of an item that our sheet lacks has no name.
  for (const auto& cell : findAll<PlayerSelfCell>(layer)) {
    const int day = cell->item().index;
    if (day == 1 || day == 3) {
      EXPECT_EQ(cell->name()->text(), day == 1 ? "Elixir" : "");
    }
  }
  const auto due = findAll<PlayerSelfCell>(layer);
  for (const auto& cell : due) {
    if (cell->item().index == 2) {
      tap(cell->button());
      tap(cell->button());
    }
  }
  EXPECT_THAT(server.requests(), ElementsAre("ActivityBackRequestDayRewards"));
  server.take<request::ActivityBackRequestDayRewards>().reply(0, {ResourceDB::create(1, 100)});
  settle();
  EXPECT_FALSE(findAll<GetRewardPane>(stage.get()).empty());
  EXPECT_EQ(player()->ActivityBackGetDayRewardDays, 3);
  EXPECT_FALSE(data()->playerReturnState);
  EXPECT_EQ(days(*layer),
            (std::vector<std::string>{"is_get", "is_get", "is_get", "un_get", "un_get"}));
}

TEST_F(PlayersReturn, ARefusedClaimChangesNothingAndGivesTheButtonBack) {
  for (const bool serverWide : {false, true}) {
    SCOPED_TRACE(serverWide);
    renewManagers();
    enterHaving(2);
    announce(true, true);
    const auto layer = open();
    if (serverWide) {
      select(*layer, PlayersReturnLayer::Server);
      server.take<request::ActivityBackRequestBackPlayerNum>().reply(0, 50);
      settle();
    }
    Ref<ui::welfare::ClaimCell> cell;
    if (serverWide) {
      for (const auto& each : findAll<PlayerReturnAllCell>(layer))
        if (each->item()->iVal1 == 50 && each->item()->iVal2 == 21) cell = each;
    } else {
      for (const auto& each : findAll<PlayerSelfCell>(layer))
        if (each->item().index == 2) cell = each;
    }
    ASSERT_TRUE(cell);
    tap(cell->button());
    EXPECT_FALSE(cell->button()->isEnabled());
    if (serverWide) {
      server.take<request::ActivityBackRequestServerRewards>().reply(-1, {});
    } else {
      server.take<request::ActivityBackRequestDayRewards>().reply(-1, {});
    }
    settle();
    EXPECT_TRUE(findAll<GetRewardPane>(stage.get()).empty());
    EXPECT_EQ(player()->ActivityBackGetDayRewardDays, 2);
    EXPECT_TRUE(data()->playerReturnState);
    EXPECT_THAT(player()->ActivityBackServerReward, IsEmpty());
    EXPECT_EQ(cell->button()->url(), "growth/get");
    EXPECT_TRUE(cell->button()->isEnabled());
    layer->close();
    settle();
  }
}

TEST_F(PlayersReturn, ServerRewardsOpenAtTheirCountAndEachPairIsClaimedApart) {
  enterHaving(0, {pair(100, 22)});
  // Not a returner: the server-wide rewards need none.
  announce(false, false);
  const auto layer = open();
  select(*layer, PlayersReturnLayer::Server);
  using Pictures = std::map<std::pair<int, int>, std::string>;
  EXPECT_EQ(serverRewards(*layer),
            (Pictures{{{50, 21}, "un_get"}, {{50, 22}, "un_get"}, {{100, 22}, "is_get"}}));
  server.take<request::ActivityBackRequestBackPlayerNum>().reply(0, 49);
  settle();
  EXPECT_EQ(findAll<PlayerReturnAllContent>(layer).at(0)->count()->num(), 49);
  // Five units apart beyond the reel digits' own room, wider than the other reel figures.
  EXPECT_THAT(glyphGaps(*findAll<PlayerReturnAllContent>(layer).at(0)->count()),
              ElementsAre(reelDigitsGap + 5));
  EXPECT_EQ(serverRewards(*layer).at({50, 21}), "un_get");
  // Built again, the page asks again.
  select(*layer, PlayersReturnLayer::Own);
  select(*layer, PlayersReturnLayer::Server);
  server.take<request::ActivityBackRequestBackPlayerNum>().reply(0, 50);
  settle();
  EXPECT_EQ(serverRewards(*layer),
            (Pictures{{{50, 21}, "get"}, {{50, 22}, "get"}, {{100, 22}, "is_get"}}));
  for (const auto& cell : findAll<PlayerReturnAllCell>(layer)) {
    if (cell->item()->iVal2 == 22 && cell->item()->iVal1 == 50) tap(cell->button());
  }
  auto claim = server.take<request::ActivityBackRequestServerRewards>();
  EXPECT_EQ(claim.num, 50);
  EXPECT_EQ(claim.itemId, 22);
  claim.reply(0, {});
  settle();
  EXPECT_EQ(serverRewards(*layer),
            (Pictures{{{50, 21}, "get"}, {{50, 22}, "is_get"}, {{100, 22}, "is_get"}}));
}

TEST_F(PlayersReturn, AfterTheClearingPushNothingShowsAsClaimed) {
  enterHaving(3, {pair(50, 21)});
  announce(true, false);
  server.push().CleanActivityBackInfo();
  settle();
  const auto layer = open();
  EXPECT_EQ(days(*layer), std::vector<std::string>(5, "un_get"));
  select(*layer, PlayersReturnLayer::Server);
  server.take<request::ActivityBackRequestBackPlayerNum>().reply(0, 60);
  settle();
  EXPECT_EQ(serverRewards(*layer).at({50, 21}), "get");
}

}  // namespace
}  // namespace pelor::test
