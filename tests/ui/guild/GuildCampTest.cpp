/*
 * Drives the guild's camp window with taps and scripted server replies, and checks its rows,
 * counter and requests. The fixture enters a player with two heroes and two places; openCamp then
 * opens the window and answers its request for the stationed heroes, which has to happen before
 * rows can be tapped. From there a test taps a button, takes the request that results, replies to
 * it and reads the window again after settling. Where the gap between two taps matters, the tests
 * press a fixed point on the stage and advance the clock in small steps.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guild/DispatchedCell.h"
#include "ui/guild/DispatchedPane.h"
#include "ui/guild/GuildMercenaryAllCell.h"
#include "ui/guild/GuildMercenaryCell.h"
#include "ui/guild/GuildMercenaryLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using namespace ui::guild;

constexpr EntityId guildId{0x0040'0000'0000'0900};
constexpr int minute = 60;

/// Where the camp leads back to.
class Elsewhere : public GameWindows {};

class GuildCamp : public testing::Test, public TestUi {
 protected:
  GuildCamp() {
    WindowTable::provide<GuildMercenaryLayer>(WindowIds::WINDOW_GUILD_MERCENARY);
    WindowTable::provide<Elsewhere>(WindowIds::WINDOW_GUILD_LAYER);
    WindowTable::provide<Elsewhere>(WindowIds::WINDOW_GUILDLIST_LAYER);
    sheets.setText("Hour", "h");
    sheets.setText("Minutes", "min");
    const auto record = newPlayer();
    record->VipLevel = 7;  // two slots
    record->GuildId = guildId;
    enter(record, {sampleHero(brannoc, 30), sampleHero(maelis, 10)});
  }

  // Times are in seconds: 30 minutes ago is now() - 1800, and 0 means stationed just now.
  Ref<GuildMercenaryDB> stationed(int roleId, int minutesAgo, int score = 20000) {
    return record<GuildMercenaryDB>([&](auto& entry) {
      entry.role = sampleHero(roleId);
      entry.role->CombatScore = score;
      entry.time = now() - minutesAgo * minute;
      entry.playerName = "Ann";
    });
  }

  Ref<GuildMercenaryLayer> openCamp(const RecordList<GuildMercenaryDB>& records) {
    windows()->open(WindowIds::WINDOW_GUILD_MERCENARY);
    settle();
    server.take<request::RequestMyMercenaryList>().reply(0, records);
    settle();
    return findAll<GuildMercenaryLayer>(frame).at(0);
  }

  // Includes the row of the empty slot: with one hero stationed and two places, at(1) is the slot
  // whose button opens the picker. Call it again after a reply, which can change the rows.
  std::vector<Ref<GuildMercenaryCell>> rows(const Ref<GuildMercenaryLayer>& camp) {
    return findAll<GuildMercenaryCell>(camp->ownList());
  }
};

TEST_F(GuildCamp, IncomeAndTimeFollowTheStationingAndStopAtTheirLimits) {
  const double start = 1'000'000;
  struct Case {
    double seconds;
    std::int64_t periods;
  };
  // 20000 × 5 + 10000, by 288: 381 a period of five minutes.
  for (const auto& c :
       {Case{0, 0}, Case{299, 0}, Case{7200, 24}, Case{6 * 86400.0, 1440}, Case{-600, 0}}) {
    // Only whole periods of 300 s pay: 299 s give none, 7200 s give 24. Six days would be 1728
    // periods but pay 1440, five days' worth, and a start that lies in the future pays nothing
    // rather than a negative sum.
    EXPECT_EQ(GuildMercenaryCell::accruedIncome(20000, start, start + c.seconds), 381 * c.periods)
        << c.seconds;
  }
  // A score of 0 still earns the fixed part: 10000 by 288 is 34.7, cut to 34 for the one period.
  EXPECT_EQ(GuildMercenaryCell::accruedIncome(0, start, start + 300), 34);
  // 31 days are 744 hours, shown as the limit of 720; 29 days stay below it.
  EXPECT_EQ(GuildMercenaryCell::stationedTime(start, start + 31 * 86400.0), "720h");
  EXPECT_EQ(GuildMercenaryCell::stationedTime(start, start + 29 * 86400.0), "696h");
}

TEST_F(GuildCamp, EveryStationedHeroIsListedAndTheEmptySlotOnlyWhileThereIsRoom) {
  const auto a = stationed(brannoc, 10);
  const auto b = stationed(maelis, 10);
  // One item stands for all the room left: one hero and three places give two items, the last an
  // int instead of a record.
  EXPECT_EQ(GuildMercenaryLayer::ownItems({a}, 3).size(), 2u);
  EXPECT_EQ(GuildMercenaryLayer::ownItems({a}, 3).back().as<int>(), 2);
  EXPECT_EQ(GuildMercenaryLayer::ownItems({a, b}, 2).size(), 2u);
  // A VIP level that has ended leaves heroes past the new count, which can still be recalled.
  EXPECT_EQ(GuildMercenaryLayer::ownItems({a, b}, 1).size(), 2u);
  EXPECT_EQ(GuildMercenaryLayer::ownItems({}, 0).size(), 0u);

  const auto camp = openCamp({a, b});
  EXPECT_EQ(camp->counter()->value(), "2 / 2");
  EXPECT_EQ(rows(camp).size(), 2u);
  // One level lower leaves one place for two heroes.
  player()->VipLevel = 6;
  const auto after = openCamp({a, b});
  EXPECT_EQ(after->counter()->value(), "2 / 1");
  EXPECT_EQ(rows(after).size(), 2u);
}

TEST_F(GuildCamp, StationingPicksAnUnstationedHeroAndAddsWhatTheServerReturns) {
  const auto camp = openCamp({stationed(brannoc, 10)});
  EXPECT_EQ(camp->counter()->value(), "1 / 2");
  tap(rows(camp).at(1)->button());
  const auto picker = findAll<DispatchedPane>(stage.get()).at(0);
  auto tiles = findAll<DispatchedCell>(picker->list());
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_TRUE(tiles.at(0)->showsStationed());
  // A stationed hero's tile sends nothing and leaves the picker open; the free hero's tile closes
  // it at once, before the server has answered.
  tap(tiles.at(0));
  EXPECT_THAT(server.requests(), IsEmpty());
  tap(tiles.at(1));
  EXPECT_TRUE(findAll<DispatchedPane>(stage.get()).empty());
  auto sent = server.take<request::DispatchGuildMercenary>();
  EXPECT_EQ(sent.roleId, maelis);
  // Until the reply, the empty slot opens no second picker that would offer the same hero.
  tap(rows(camp).at(1)->button());
  EXPECT_TRUE(findAll<DispatchedPane>(stage.get()).empty());
  // The counter rises with the record in this reply, but the rows stay at two, because Maelis
  // takes the place of the empty slot.
  sent.reply(0, stationed(maelis, 0));
  settle();
  EXPECT_EQ(camp->counter()->value(), "2 / 2");
  EXPECT_EQ(rows(camp).size(), 2u);
  EXPECT_EQ(data()->MyMercenaryList.size(), 2u);
}

TEST_F(GuildCamp, APickerTileReusedForAFreeHeroShowsItPlainAndPicksIt) {
  const auto camp = openCamp({stationed(brannoc, 10)});
  tap(rows(camp).at(1)->button());
  const auto picker = findAll<DispatchedPane>(stage.get()).at(0);
  const auto tile = findAll<DispatchedCell>(picker->list()).at(0);
  ASSERT_TRUE(tile->showsStationed());
  const auto free = Global::roleMgr()->getRoleList(0).at(1);
  ASSERT_EQ(free->RoleId, maelis);
  // Puts Maelis where Brannoc was, so the tile must drop the mark drawn for him and accept taps
  // again.
  picker->list()->dataProvider().setItemAt(free, 0);
  settle();
  // Without this check the test could pass on a newly made tile, which never carried the mark.
  ASSERT_EQ(findAll<DispatchedCell>(picker->list()).at(0), tile) << "the same tile, reused";
  EXPECT_FALSE(tile->showsStationed());
  tap(tile);
  EXPECT_EQ(server.take<request::DispatchGuildMercenary>().roleId, maelis);
}

TEST_F(GuildCamp, ThePickerClosedByItsBackButtonSendsNothing) {
  const auto camp = openCamp({});
  tap(rows(camp).at(0)->button());
  const auto picker = findAll<DispatchedPane>(stage.get()).at(0);
  EXPECT_FALSE(findAll<DispatchedCell>(picker->list()).at(0)->showsStationed());
  tap(picker->backButton());
  EXPECT_TRUE(findAll<DispatchedPane>(stage.get()).empty());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(GuildCamp, RecallWaitsForMoreThanThirtyWholeMinutesAndPaysOnce) {
  const auto camp = openCamp({stationed(brannoc, 30), stationed(maelis, 31)});
  // Exactly 30 minutes are refused with a hint; 31 are enough. The second tap on the other row
  // comes before the reply and must not send a second recall.
  tap(rows(camp).at(0)->button());
  EXPECT_TRUE(shows(Lang::Camp_Tip()));
  EXPECT_THAT(server.requests(), IsEmpty());
  tap(rows(camp).at(1)->button());
  tap(rows(camp).at(1)->button());
  auto recall = server.take<request::RecallGuildMercenary>();
  EXPECT_EQ(recall.roleId, maelis);
  EXPECT_THAT(server.requests(), IsEmpty());
  // 31 minutes hold six whole periods: 6 × 381 = 2286.
  recall.reply(2286);
  settle();
  EXPECT_TRUE(shows("2286"));
  EXPECT_EQ(data()->MyMercenaryList.size(), 1u);
  EXPECT_EQ(camp->counter()->value(), "1 / 2");
}

TEST_F(GuildCamp, ARecallTappedTwiceByAHandRecallsOnlyTheHeroTapped) {
  // Both heroes are past the thirty minutes, so that rule cannot be what stops the second tap.
  const auto camp = openCamp({stationed(maelis, 40), stationed(brannoc, 50)});
  const Point at = rows(camp).at(0)->button()->globalBounds().center();
  stage.tap(at);
  // A quick answer: the next hero's row, with its own Recall, soon stands where the first one did.
  server.take<request::RecallGuildMercenary>().reply(100);
  advance(0.1);
  EXPECT_EQ(itemAs<GuildMercenaryDB>(rows(camp).at(0)->data())->role->RoleId, brannoc);
  // The second press comes 0.4 s after the first, when Brannoc's button already stands at that
  // point, and is ignored.
  advance(0.3);
  stage.tap(at);
  settle();
  EXPECT_THAT(server.requests(), IsEmpty());
  advance(CloseHold::holdSeconds);
  stage.tap(at);
  EXPECT_EQ(server.take<request::RecallGuildMercenary>().roleId, brannoc);
}

TEST_F(GuildCamp, TheGuildsViewIsAskedForOnceAndClosingLeadsBackToTheGuild) {
  const auto camp = openCamp({});
  tap(camp->toggleButton());
  tap(camp->toggleButton());
  tap(camp->toggleButton());
  auto all = server.take<request::RequestGuildMercenaryList>();
  EXPECT_THAT(server.requests(), IsEmpty());
  // The null entry is skipped, so two entries make one cell.
  all.reply(0, RecordList<GuildMercenaryDB>{stationed(brannoc, 100), nullptr});
  settle();
  EXPECT_EQ(findAll<GuildMercenaryAllCell>(camp->allList()).size(), 1u);
  EXPECT_TRUE(shows(Lang::Mine_Camp()));

  camp->close();
  settle();
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_GUILD_LAYER);
  // An empty guild id stands for a player without a guild, whom closing leads to the guild list
  // instead.
  player()->GuildId = EntityId();
  openCamp({})->close();
  settle();
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_GUILDLIST_LAYER);
}

TEST_F(GuildCamp, TheToggleTappedTwiceByAHandSwapsOnceAndADeliberateTapSwapsBack) {
  const auto camp = openCamp({});
  const Point at = camp->toggleButton()->globalBounds().center();
  // The second press comes 0.3 to 0.55 s after the first lift, on the button's new meaning.
  for (const double apart : {0.3, 0.55}) {
    SCOPED_TRACE(apart);
    // The guild's list may not exist before it is first asked for, which counts as hidden. The
    // first pass therefore swaps to it and the second swaps back.
    const bool toAll = !camp->allList() || !camp->allList()->visible();
    stage.tap(at);
    advance(apart);
    stage.tap(at);
    settle();
    EXPECT_EQ(camp->allList()->visible(), toAll);
    EXPECT_EQ(camp->ownList()->visible(), !toAll);
    EXPECT_EQ(camp->toggleButton()->label(), toAll ? Lang::Mine_Camp() : Lang::All_Camp());
    // Lets the hold run out, or the next pass's first tap would be ignored too.
    advance(CloseHold::holdSeconds);
  }
  // Once the hold is over, a tap of the player's own is heard at once.
  stage.tap(at);
  // The two passes ended on the player's own list, so one tap brings up the guild's.
  settle();
  EXPECT_TRUE(camp->allList()->visible());
  EXPECT_FALSE(camp->ownList()->visible());
}

}  // namespace
}  // namespace pelor::test
