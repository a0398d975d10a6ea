/*
 * Plays the ladder from the hall through to a fight, with a sandbox server answering the client.
 * The fixture walks to the ladder, raises free heroes and confirms a team; the journeys chain
 * these steps and then read three sources: what stands on the stage, the client's player record,
 * and the count of requests the server heard. Order matters: the player enters first, heroes are
 * raised before the ladder opens, and a team can be formed once the ladder's rows are on the
 * stage.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/LadderTeam.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/content/RefusingStorage.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "tools/protocol/Requests.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/pvp/ArenaLogPane.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/pvp/LadderRankPane.h"
#include "ui/pvp/LadderRewardPane.h"
#include "ui/pvp/LadderTeamEffect.h"
#include "ui/pvp/LadderteamCell.h"
#include "ui/pvp/LadderteamLayer.h"
#include "ui/pvp/LadderteamLevelUp.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using namespace server::request;
using ui::pvp::LadderteamCell;
using ui::pvp::LadderteamLayer;

class Ladder : public testing::Test, public Journey {
 protected:
  // Counts the requests of type R in the sandbox's current visit. Comparing it with 1 catches a
  // tap that sent nothing as well as one that sent twice.
  template <class R>
  int heard() {
    return sandbox.game->visit().heard<R>();
  }

  // Searches the stage afresh on each call and gives null when nothing matches, so the same lookup
  // serves waits for a window to open and for one to go.
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  // Must start in the hall, where the activity buttons are; a ladder closed back to the EnterLayer
  // is reopened by its picture instead.
  void openLadder() {
    wait(0.5);
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_ARENALAYER) tap(button);
    }
    waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
    wait(0.5);
    tapPicture("images/ladderteam");
    waitUntil([&] { return shown<LadderteamLayer>() != nullptr; });
    wait(0.5);
  }

  // The journeys rely on the order: teams come first, and the row that offers a new team is last.
  std::vector<Ref<LadderteamCell>> rows() const { return findAll<LadderteamCell>(stage.get()); }

  /// Five heroes of no team grow to the ladder's level 50.
  std::vector<int> growFiveFreeHeroes() {
    const auto& heroes = Global::roleMgr()->rolesList();
    const auto teamed = player()->ladderTeamIdList();
    std::vector<int> five;
    for (const auto& hero : heroes) {
      // With fewer than five free heroes the list comes back shorter, which is why callers assert
      // its size before going on.
      if (five.size() == 5) break;
      if (std::ranges::count(teamed, hero->RoleId.value()) > 0) continue;
      five.push_back(hero->RoleId);
      // The hero's own star and quality levels are sent back unchanged beside the new level 50.
      sandbox.game->act("heroes.set", {std::to_string(hero->RoleId.value()), "50",
                                       std::to_string(hero->StarLevel.value()), "0",
                                       std::to_string(hero->QualityLevel.value())});
    }
    // The last hero asked for stands for the whole batch. The check for empty comes first because
    // back() on an empty vector is undefined.
    if (!five.empty())
      waitUntil([&] { return Global::roleMgr()->getRoleById(five.back())->Level == 50; });
    return five;
  }

  /// From the ladder's last row: the line-up of these heroes, confirmed.
  void formTeam(const std::vector<int>& heroes) {
    // Needs at least one row. For a veteran with one team the rows are the team and the offer, so
    // back() is rows()[1].
    tap(rows().back()->newTeamButton());
    waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
    wait(0.5);
    // The cells are gathered once, before the first tap, and matched by role id, so the order of
    // the given heroes plays no part.
    for (const auto& cell : findAll<ui::formation::RoleIconCell>(stage.get())) {
      if (std::ranges::count(heroes, cell->item()->roleId()) > 0) {
        stage.tap(cell);
        wait(0.3);
      }
    }
    tapPicture("combatui/start_combat");
    waitFor("A hero of a ladder team stays in it. Make this team?");
    tap("OK");
  }
};

TEST_F(Ladder, TheVeteranFormsATeamWatchesItFlyInFightsAndLooksAtTheRankingAndTiers) {
  enterAsVeteran();
  const auto five = growFiveFreeHeroes();
  ASSERT_EQ(five.size(), 5U);
  openLadder();
  // The veteran's team, and the row that forms the next.
  ASSERT_EQ(rows().size(), 2U);
  EXPECT_TRUE(rows()[0]->matchButton());
  EXPECT_TRUE(rows()[1]->newTeamButton());
  EXPECT_FALSE(shown<LadderteamLayer>()->nextReward()->value().empty());

  // Four heroes are not a team; five are, once confirmed.
  formTeam(five);
  waitUntil([&] { return heard<CreateLadderTeam>() == 1; });
  waitUntil([&] { return shown<LadderteamLayer>() && !rows().empty(); });
  // The new row stays hidden while its heroes fly in.
  waitUntil([&] { return shown<ui::pvp::LadderTeamEffect>() != nullptr; });
  // The effect has to be seen before its absence means anything: waiting for null alone would pass
  // at once if it had not yet begun.
  waitUntil([&] { return shown<ui::pvp::LadderTeamEffect>() == nullptr; });
  ASSERT_EQ(player()->LadderTeamList.size(), 2U);
  // Looked up again because the list has grown from two rows to three: the old team, the new one
  // and the offer of the next.
  const auto cells = rows();
  ASSERT_EQ(cells.size(), 3U);
  EXPECT_EQ(cells[1]->heroes().size(), 5U);
  EXPECT_TRUE(cells[2]->newTeamButton());

  // The ranking and the tiers.
  tap("Ranking");
  // The pane can stand on the stage before its ranks arrive, so the wait also asks for a filled
  // list.
  waitUntil([&] {
    const auto pane = shown<ui::pvp::LadderRankPane>();
    return pane && pane->list()->dataProvider().length() > 0;
  });
  EXPECT_EQ(heard<RequestLadderRanks>(), 1);
  // The sample's title carries its own colon: the row adds none.
  EXPECT_FALSE(shows("："));
  EXPECT_TRUE(shows("Points:"));
  tap(shown<ui::pvp::LadderRankPane>()->closeButton());
  wait(0.5);
  tap("Tier rewards");
  waitFor("Tiers and prizes");
  // Tiers meet without a gap: one ends at 1999, the next starts at 2000 and, being the last, has
  // no upper end.
  EXPECT_TRUE(shows("(1500~1999)"));
  EXPECT_TRUE(shows("(2000 and more)"));
  tap(shown<ui::pvp::LadderRewardPane>()->closeButton());
  wait(0.5);

  // A match: the team rests after it.
  const auto first = rows();
  ASSERT_FALSE(first.empty());
  tap(first[0]->matchButton());
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_Ladderteam; });
  EXPECT_EQ(heard<RequestLadderCombat>(), 1);
  // Allows the fight up to 300 seconds in steps of one, and moves on as soon as the statistics
  // show.
  for (int second = 0; second < 300 && !shows("Damage statistics"); ++second) wait(1);
  waitUntil([&] { return player()->LadderTeamList.front()->Times == 4; });
  EXPECT_FALSE(Global::dataMgr()->ladderCombatLogs().empty());
}

TEST_F(Ladder, OpenedBeforeTheServerHasNamedTheNextRewardsItShowsTheirTitleAlone) {
  // Set before the player enters, so the whole session runs against a server that withholds the
  // rewards.
  sandbox.game->world.tellsLadderGrant = false;
  enterAsVeteran();
  openLadder();
  const auto ladder = shown<LadderteamLayer>();
  EXPECT_TRUE(ladder->nextReward()->value().empty());
  EXPECT_TRUE(shows("Next rewards:"));
  tap(ladder->windowClose());
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
}

TEST_F(Ladder, WithoutItsClipsTheLadderTakesTapsAgainAfterATierUpAndAfterANewTeam) {
  // The text breaks off inside the quoted name, so it covers the different clips whose names begin
  // this way.
  const ExpectedFaults faults("There is no resource \"ui/ladderteam");
  enterAsVeteran();
  // Wraps the storage already in use and goes in after the entry, so the hall has loaded normally
  // by then.
  Res::init(
      make<RefusingStorage>(Res::getStorageProvider(), std::vector<std::string>{"ui/ladderteam"}));
  const auto five = growFiveFreeHeroes();
  ASSERT_EQ(five.size(), 5U);
  // The first opening learns the tiers; after a climb of one the next pops it up.
  openLadder();
  tap(shown<LadderteamLayer>()->windowClose());
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
  const auto team = player()->LadderTeamList.front();
  const int before = team->LadderScore;
  sandbox.game->act("ladder.tierup", {std::to_string(team->TeamIndex.value())});
  // Reads the list anew and compares it with a copied number, so it works whether the server's
  // news changes the record or replaces it.
  waitUntil([&] { return player()->LadderTeamList.front()->LadderScore > before; });
  tapPicture("images/ladderteam");
  waitUntil([&] { return shown<LadderteamLayer>() != nullptr; });
  EXPECT_GT(shown<LadderteamLayer>()->tierUp(), 0);
  EXPECT_TRUE(shown<ui::pvp::LadderteamLevelUp>());
  // Its layer fades at 4 s, and the clip that never came holds nothing.
  wait(4.5);
  tap("Tier rewards");
  waitFor("Tiers and prizes");
  tap(shown<ui::pvp::LadderRewardPane>()->closeButton());
  wait(0.5);

  // The heroes of a new team fly in without their clips, and the effect ends itself.
  formTeam(five);
  waitUntil([&] { return heard<CreateLadderTeam>() == 1; });
  waitUntil([&] { return shown<ui::pvp::LadderTeamEffect>() != nullptr; });
  // Up to 105 steps of 0.1 s make 10.5 s, half a second beyond the promised ten. A plain loop lets
  // the expectation below report an overrun in its own words.
  for (int tenth = 0; tenth < 105 && shown<ui::pvp::LadderTeamEffect>(); ++tenth) wait(0.1);
  EXPECT_FALSE(shown<ui::pvp::LadderTeamEffect>()) << "the effect ends itself within 10 s";
  // The ranking opening is the proof that taps reach the ladder again.
  tap("Ranking");
  waitUntil([&] { return shown<ui::pvp::LadderRankPane>() != nullptr; });
}

}  // namespace
}  // namespace pelor::test
