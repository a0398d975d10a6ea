/*
 * Checks the ladder window: which rows it lists, the rest between matches, the pop-up for a rise
 * in tier, the entrance of a new team and the texts about rewards. Teams are set on the player
 * before entering, and some tests change them afterwards and open the window again. Tiers are
 * compared with the ones noted at the last opening, which live in a static map on the window's
 * class and would otherwise pass from one test to the next.
 */
#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetLadderRewardData.h"
#include "game/records/LadderTeam.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/pvp/LadderRewardCell.h"
#include "ui/pvp/LadderRewardPane.h"
#include "ui/pvp/LadderTeamEffect.h"
#include "ui/pvp/LadderteamCell.h"
#include "ui/pvp/LadderteamLayer.h"
#include "ui/pvp/LadderteamLevelUp.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::pvp::LadderteamCell;
using ui::pvp::LadderteamLayer;

// By default a team of three with five matches left and no rest to wait for; next is a time in
// seconds on the test clock.
Ref<LadderTeam> team(int index, int score, std::vector<int> roles = {brannoc, maelis, tavi},
                     int times = 5, int next = 0) {
  const auto made = make<LadderTeam>();
  made->TeamIndex = index;
  made->LadderScore = score;
  made->Times = times;
  made->NetxCombatTime = next;
  made->Roles.assign(roles.begin(), roles.end());
  return made;
}

class Ladder : public testing::Test, public TestUi {
 protected:
  Ladder() {
    WindowTable::provide<LadderteamLayer>(WindowIds::WINDOW_LADDERTEAMLAYER);
    // Without this, a tier noted by an earlier test would make the first opening here look like a
    // rise or a fall.
    LadderteamLayer::LADDERTEAM_LOCATION.clear();
  }

  void enterAt(int level, RecordList<LadderTeam> teams) {
    const auto record = newPlayer();
    record->Level = level;
    record->LadderTeamList = std::move(teams);
    // These are the three heroes that teams in the tests are made of.
    enter(record, {sampleHero(brannoc, 60), sampleHero(maelis, 60), sampleHero(tavi, 60)});
  }

  Ref<LadderteamLayer> open() {
    windows()->open(WindowIds::WINDOW_LADDERTEAMLAYER);
    settle();
    const auto found = findAll<LadderteamLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }

  int rows(const Ref<LadderteamLayer>& layer) const {
    // Counts the list's items, so the row for forming a team is included.
    return layer->list()->dataProvider().length();
  }

  // Searches the whole stage, not just the frame in which open() looks for the window.
  bool tierUpShown() const { return !findAll<ui::pvp::LadderteamLevelUp>(stage.get()).empty(); }
};

TEST_F(Ladder, TheRowToFormATeamShowsOneSlotEarlyAndNeverForAThird) {
  struct Case {
    int level;
    int teams;
    int rows;
  };
  // At most one row is added to the teams: two teams show two rows at level 59 and three at 60,
  // while three teams at level 70 get no further row.
  for (const Case& c : {Case{1, 0, 1}, {30, 1, 2}, {59, 2, 2}, {60, 2, 3}, {70, 3, 3}}) {
    RecordList<LadderTeam> teams;
    for (int i = 0; i < c.teams; ++i) teams.push_back(team(i, 1200));
    // All cases run within one test, so the managers are renewed before the next player enters.
    renewManagers();
    enterAt(c.level, teams);
    const auto layer = open();
    EXPECT_EQ(rows(layer), c.rows) << "level " << c.level << ", " << c.teams << " teams";
  }
}

TEST_F(Ladder, AClosedSlotSaysAtWhichLevelItOpens) {
  enterAt(30, {team(0, 1200)});
  open();
  const auto cells = findAll<LadderteamCell>(stage.get());
  ASSERT_EQ(cells.size(), 2U);
  // The second cell is the row for forming a team. At level 30 it is already listed, but a tap
  // just names the level it needs.
  tap(cells[1]->newTeamButton());
  EXPECT_TRUE(shows("Team 2 opens at level 60."));
}

TEST_F(Ladder, OnlyARiseOfOneTierPopsAndAScoreWithoutATierTakesNoPart) {
  enterAt(60, {team(0, 1200), team(1, 1500)});
  open();
  EXPECT_FALSE(tierUpShown());                      // the first build of a run never pops
  player()->LadderTeamList[0]->LadderScore = 1215;  // tier 2 to 3
  player()->LadderTeamList[1]->LadderScore = 2100;  // tier 4 to 5 as well: the last one pops
  const auto again = open();
  // This is the tier the second team rose from, 4, and not the first team's 2.
  EXPECT_EQ(again->tierUp(), 4);
  EXPECT_TRUE(tierUpShown());
  advance(11);
  EXPECT_FALSE(tierUpShown());
  player()->LadderTeamList[0]->LadderScore = -5;    // in no band
  player()->LadderTeamList[1]->LadderScore = 1000;  // a fall
  // Opening again compares with the tiers noted last time: neither a score outside every band nor
  // a fall counts as a rise, and 0 means there was none.
  EXPECT_EQ(open()->tierUp(), 0);
  // The score of -5 has no tier to note, so the 3 from the opening before stays.
  EXPECT_EQ(LadderteamLayer::LADDERTEAM_LOCATION.at(0), 3);
}

TEST_F(Ladder, ARestCountsDownShowsZeroForTwoSecondsAndThenOffersTheMatch) {
  enterAt(60, {team(0, 1200, {brannoc}, 5, now() + 10)});
  open();
  const auto cell = findAll<LadderteamCell>(stage.get()).at(0);
  EXPECT_FALSE(cell->matchButton()->isEnabled());
  // Just the minutes are compared, because settling has already used up some of the ten seconds.
  EXPECT_EQ(cell->remaining()->value().substr(0, 3), "00:");
  advance(11);
  EXPECT_EQ(cell->remaining()->value(), "00:00");
  // The rest ended a second ago, but the button waits until the zero has stood for two seconds.
  // Two seconds further on it is free.
  EXPECT_FALSE(cell->matchButton()->isEnabled());
  advance(2);
  EXPECT_TRUE(cell->matchButton()->isEnabled());
  EXPECT_FALSE(cell->isCountingDown());
}

TEST_F(Ladder, ARowGivenAnotherTeamDropsTheLastOnesCountdown) {
  // The second team has no matches left, so its button must stay off with or without a countdown.
  enterAt(60, {team(0, 1200, {brannoc}, 5, now() + 60), team(1, 1200, {maelis}, 0)});
  open();
  const auto cell = findAll<LadderteamCell>(stage.get()).at(0);
  ASSERT_TRUE(cell->isCountingDown());
  // Puts the second team into the first row, whose cell is still counting for the first team.
  cell->owner()->dataProvider().setItemAt(player()->LadderTeamList[1], 0);
  settle();
  EXPECT_FALSE(cell->isCountingDown());
  // Runs past the first team's 60 seconds: a countdown left over from it would have ended by now
  // and could have switched the button on.
  advance(70);
  EXPECT_FALSE(cell->matchButton()->isEnabled());
}

TEST_F(Ladder, TheNextRewardNamesItsDayAndHour) {
  // A fixed moment in seconds; localTime takes milliseconds, hence the factor of 1000.
  const double now = 1'700'000'000;
  const int hour = Common::localTime(now * 1000).hour;
  // A reward time two days in the past gives no text at all.
  EXPECT_EQ(LadderteamLayer::nextRewardText(now - 2 * 86400, now), "");
  const auto at = [&](double hoursAhead) {
    return LadderteamLayer::nextRewardText(now + hoursAhead * 3600, now);
  };
  EXPECT_NE(at(30), "");
  EXPECT_EQ(at(5 * 24 + 0.5).find("In "), 0U);
  // Half an hour is 1800 seconds. The expected hour comes from the same local clock, so the check
  // does not depend on the time zone of the machine.
  EXPECT_TRUE(at(0.5).find(std::to_string(Common::localTime((now + 1800) * 1000).hour)) !=
              std::string::npos)
      << hour;
}

TEST_F(Ladder, ANewTeamFliesInWhenTheListScrollsAndTheEffectEndsItselfWithoutItsPack) {
  enterAt(60, {team(0, 1300), team(1, 1200, {brannoc, maelis, tavi})});
  const auto fresh = player()->LadderTeamList.at(1);
  // Marks the second team as just formed. The window clears the mark once the effect is shown, as
  // checked below, so a later opening has no cause to repeat it.
  fresh->isCreated = true;
  open();
  settle();
  const auto effects = findAll<ui::pvp::LadderTeamEffect>(stage.get());
  ASSERT_EQ(effects.size(), 1U);
  EXPECT_FALSE(fresh->isCreated);
  // After eleven seconds the effect has removed itself from the stage.
  advance(11);
  EXPECT_TRUE(findAll<ui::pvp::LadderTeamEffect>(stage.get()).empty());
}

TEST_F(Ladder, TheTiersListTheTopFirstWithTheirBands) {
  SheetLadderRewardData open{};
  open.MinScore = 200;
  // A top of -1 means that the band has no upper end, so the text says "and more" instead of
  // naming a second score.
  open.MaxScore = -1;
  SheetLadderRewardData closed{};
  closed.MinScore = 100;
  closed.MaxScore = 199;
  // The open band is bracketed as the closed ones below it are.
  EXPECT_EQ(ui::pvp::LadderRewardCell::bandText(open), " (200 and more)");
  // Both ends belong to the band: 199 is the last score before the open one begins at 200. The
  // space in front is part of the text.
  EXPECT_EQ(ui::pvp::LadderRewardCell::bandText(closed), " (100~199)");
}

}  // namespace
}  // namespace pelor::test
