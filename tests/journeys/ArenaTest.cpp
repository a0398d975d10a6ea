#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/simulator/CombatInfo.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LineUps.h"
#include "tests/support/ui/Finder.h"
#include "tools/protocol/Requests.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/combatend/PlayerDetailPane.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/pvp/ArenaLayer.h"
#include "ui/pvp/ArenaLogCell.h"
#include "ui/pvp/ArenaLogPane.h"
#include "ui/pvp/ArenaPlayerPane.h"
#include "ui/pvp/ArenaRankCell.h"
#include "ui/pvp/ArenaRankPane.h"
#include "ui/pvp/ArenaTriggeredSprite.h"
#include "ui/pvp/DefendDetailPane.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/pvp/HistoryTopScore.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/heroes/LineUpStrip.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using namespace server::request;
using ui::pvp::ArenaLayer;

class Arena : public testing::Test, public Journey {
 protected:
  template <class R>
  int heard() {
    return sandbox.game->visit().heard<R>();
  }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  /// The town's strip button of the arena, then the hall's arena picture.
  void openArena() {
    wait(0.5);
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_ARENALAYER) tap(button);
    }
    waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
    wait(0.5);
    tapPicture("images/arena");
    waitUntil([&] {
      const auto arena = shown<ArenaLayer>();
      return arena && arena->cards().size() == 3;
    });
  }

  /// After a fight, or its replay, the arena comes back.
  void backInArena() {
    waitUntil([&] { return shown<ArenaLayer>() != nullptr; });
    wait(0.5);
  }

  void waitForEnd(std::string_view text) {
    for (int second = 0; second < 300 && !shows(text); ++second) wait(1);
    waitFor(text);
  }
};

TEST_F(Arena, TheVeteranLooksAtARivalChallengesWinsAndWatchesTheFightAgain) {
  enterAsVeteran();
  openArena();
  const auto arena = shown<ArenaLayer>();
  EXPECT_EQ(heard<RequestArenaInfo>(), 1);
  EXPECT_EQ(arena->rank(), 12);
  EXPECT_TRUE(shows("5 / 5"));
  EXPECT_TRUE(shows("New rivals"));
  EXPECT_TRUE(shows("Sparring "));
  // The veteran's saved defence: five heroes, worth their scores.
  EXPECT_EQ(arena->defence().size(), 5U);
  EXPECT_NE(arena->scoreLine()->value(), "0");

  // Each head asks for its player's defence, the robot's by rank; a second tap asks nothing.
  const auto tooltip = [&] { return shown<ui::pvp::DefendDetailPane>(); };
  for (const auto& card : arena->cards()) {
    tap(card->head());
    waitUntil([&] { return tooltip() && tooltip()->record() == card->data(); });
    EXPECT_FALSE(tooltip()->strip()->icons().empty());
    stage.tap({5, 5});
    waitUntil([&] { return !tooltip(); });
  }
  EXPECT_EQ(heard<QueryPlayerFormationRoleInfos>(), 2);
  EXPECT_EQ(heard<RequestArenaRobotFormationRoles>(), 1);
  tap(arena->cards().front()->head());
  waitUntil([&] { return tooltip() != nullptr; });
  EXPECT_EQ(heard<QueryPlayerFormationRoleInfos>(), 2);
  stage.tap({5, 5});
  waitUntil([&] { return !tooltip(); });

  // The ranking: medals on top, the veteran's own row where it falls.
  tap("Ranking");
  waitFor("Rank reward: ");
  EXPECT_EQ(heard<RequestArenaRanks>(), 1);
  tap(shown<ui::pvp::ArenaRankPane>()->closeButton());
  wait(0.5);

  // A challenge of the first card, through the line-up, won: a new best rank. No rank that the
  // veteran has held is better than its best one.
  const int held = arena->rank();
  EXPECT_EQ(player()->ArenaHighestRank, held);
  const int target = arena->cards().front()->data()->Rank;
  const std::string rival = arena->cards().front()->data()->playerName();
  const int mails = Global::dataMgr()->emailCount();
  tap(arena->cards().front()->challengeButton());
  waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  // The saved line-up of the arena's challenges steps down for the five strongest.
  clearLineUp(*this, *shown<ui::formation::FormationLayer>());
  const auto& strongest = Global::roleMgr()->maxCombatScoreRoleList();
  for (const auto& cell : findAll<ui::formation::RoleIconCell>(stage.get())) {
    if (std::ranges::count(strongest, cell->item()->roleId(),
                           [](const auto& hero) { return hero->RoleId.value(); }) > 0) {
      stage.tap(cell);
      wait(0.3);
    }
  }
  tapPicture("combatui/start_combat");
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_Arena; });
  EXPECT_EQ(heard<RequestArenaCombat>(), 1);
  // Its heroes fight with all that their scores count: the properties and spell levels that the
  // client sums from their equipment, the account's, their talents, fate partners and the rest.
  const auto& fight = sandbox.game->visit().character->fight;
  ASSERT_TRUE(fight && fight->seeded);
  ASSERT_FALSE(fight->seeded->attackRoles.empty());
  for (const auto& fighter : fight->seeded->attackRoles) {
    const auto hero = Global::roleMgr()->getRoleById(fighter->roleId);
    ASSERT_TRUE(hero) << fighter->roleId.value();
    std::vector<int> props;
    for (const auto& prop : fighter->props) props.push_back(prop.value());
    EXPECT_EQ(props, hero->PropList) << hero->RoleId.value();
    const auto levels = hero->TotalSpellLevels();
    for (std::size_t slot = 0; slot < fighter->spellLevels.size(); ++slot) {
      if (const int level = fighter->spellLevels[slot].value(); level != 0) {
        EXPECT_EQ(level, levels.at(slot)) << hero->RoleId.value() << " " << slot;
      }
    }
  }
  waitForEnd("Damage statistics");
  // The sandbox's seeds repeat, and the defences near the veteran's rank are far weaker than its
  // band: the fight is won, and takes the rival's rank, a new best one.
  waitUntil([&] { return shown<ui::pvp::HistoryTopScore>() != nullptr; });
  EXPECT_EQ(player()->ArenaHighestRank, target);
  // The best rank before it was the rank that the veteran held, so the rise is the climb.
  EXPECT_TRUE(shows(" (↑" + std::to_string(held - target) + ")"));
  // Ten gold a rank gained, shown as the server pushed it.
  EXPECT_TRUE(shows(std::to_string((held - target) * 10)));
  // It comes by mail, as the notice says.
  waitUntil([&] { return Global::dataMgr()->emailCount() == mails + 1; });
  tap(shown<ui::pvp::HistoryTopScore>()->okButton());
  waitFor("Return");
  tap("Return");

  // Back in the arena, which asks again: one fight spent, and a wait before the next.
  backInArena();
  waitUntil([&] {
    const auto again = shown<ArenaLayer>();
    return again && again->cards().size() == 3;
  });
  EXPECT_EQ(heard<RequestArenaInfo>(), 2);
  const auto back = shown<ArenaLayer>();
  EXPECT_EQ(back->rank(), target);
  EXPECT_TRUE(shows("4 / 5"));
  EXPECT_EQ(back->mode(), ArenaLayer::FastCooling);

  // Skipping the wait, tapped twice before the answer, is paid once.
  const int gold = player()->Gold;
  tap(back->actionButton());
  tap("OK");
  tap(back->actionButton());
  waitUntil([&] { return back->mode() == ArenaLayer::ChangePlayer; });
  EXPECT_EQ(heard<ResetArenaCombatCDTime>(), 1);
  waitUntil([&] { return player()->Gold == gold - 50; });

  // The log: the fight just fought first, all read once it is open.
  EXPECT_TRUE(back->logButton()->promptIcon());
  tap(back->logButton());
  waitFor("Fight log");
  EXPECT_EQ(heard<ReadArenaMessage>(), 1);
  EXPECT_FALSE(back->logButton()->promptIcon());
  // Its row names the rival challenged and the rank taken, in the green of a win; and its replay
  // is that fight, won again.
  const auto rows = findAll<ui::pvp::ArenaLogCell>(stage.get());
  ASSERT_FALSE(rows.empty());
  const auto newest = std::ranges::max_element(
      rows, {}, [](const auto& row) { return row->item() ? row->item()->Time.value() : 0; });
  EXPECT_EQ((*newest)->item()->playerName(), rival);
  EXPECT_EQ((*newest)->item()->Rank, target);
  EXPECT_EQ((*newest)->item()->CombatResult, 1);
  EXPECT_TRUE(shows(rival));
  const int local = heard<LocalCombatEnd>();
  tap("Watch");
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_ArenaVideo; });
  EXPECT_EQ(heard<RequestArenaCombatVideo>(), 1);
  waitForEnd("Watch again");
  const auto sides = findAll<ui::combatend::PlayerDetailPane>(stage.get());
  ASSERT_EQ(sides.size(), 2U);
  EXPECT_EQ(sides[0]->combatResult(), 1) << "the veteran won the fight";
  EXPECT_EQ(sides[1]->combatResult(), 2);
  EXPECT_EQ(heard<LocalCombatEnd>(), local);
  tap("Leave");
  backInArena();

  // Closed, the arena forgets its rivals and leads back the way the player came, through the
  // fight and its replay: to the PvP window, and from there to the town. Opened again, it asks
  // anew.
  const int asked = heard<RequestArenaInfo>();
  tap(shown<ArenaLayer>()->windowClose());
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
  // The fight took the town with it; the PvP window stands over it again, not on black.
  EXPECT_NE(shown<ui::hall::HallScene>(), nullptr);
  EXPECT_EQ(Global::dataMgr()->arenaRank(), -1);
  tapPicture("images/arena");
  waitUntil([&] { return heard<RequestArenaInfo>() == asked + 1; });
  waitUntil([&] { return shown<ArenaLayer>() != nullptr; });
  tap(shown<ArenaLayer>()->windowClose());
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
  tap(shown<ui::pvp::EnterLayer>()->windowClose());
  waitUntil([&] { return !WindowManager::isOen; });
}

TEST_F(Arena, OutOfFightsAndTicketsARefusedPurchaseIsGivenBackAndTheNextBuysFive) {
  enterAsVeteran();
  openArena();
  const auto arena = shown<ArenaLayer>();
  sandbox.game->act("arena.set", {"0", "0"});
  waitUntil([&] { return arena->mode() == ArenaLayer::BuyTimes; });
  EXPECT_EQ(Global::bagMgr()->getItemCountById(272), 0);
  const int bought = player()->ArenaResetCombatTime;

  // A challenge without fights or tickets offers the purchase; the server refuses it.
  sandbox.game->act("arena.refuse", {"1"});
  tap(arena->cards().front()->challengeButton());
  waitFor("Spend 50 gold for 5 more fights?");
  tap("OK");
  waitUntil([&] { return heard<BuyArenaCombatTime>() == 1; });
  wait(1);
  EXPECT_TRUE(arena->actionButton()->isEnabled());
  EXPECT_EQ(player()->ArenaResetCombatTime, bought);
  EXPECT_EQ(player()->ArenaCombatTime, 0);
  EXPECT_TRUE(findAll<ui::formation::FormationLayer>(stage.get()).empty());

  // Asked again, it is answered.
  const int gold = player()->Gold;
  tap(arena->cards().front()->challengeButton());
  tap("OK");
  waitFor("More fights bought.");
  EXPECT_TRUE(shows("5 / 5"));
  EXPECT_EQ(player()->ArenaResetCombatTime, bought + 1);
  waitUntil([&] { return player()->Gold == gold - 50; });
  EXPECT_EQ(arena->mode(), ArenaLayer::ChangePlayer);
}

TEST_F(Arena, ADefenceThatComesLateShowsThePlayerTappedAndTheLineUpLeadsBackTheWayTheArenaCame) {
  enterAsVeteran();
  openArena();
  tap("Ranking");
  waitUntil([&] {
    const auto pane = shown<ui::pvp::ArenaRankPane>();
    return pane && pane->list()->dataProvider().length() > 0;
  });
  wait(0.5);
  const auto pane = shown<ui::pvp::ArenaRankPane>();
  const auto row = findAll<ui::pvp::ArenaRankCell>(stage.get()).front();
  const auto tapped = row->head()->arenaDB();
  ASSERT_TRUE(tapped);

  // The answer is held back while the row scrolls away and shows someone else.
  sandbox.game->delayMillis = 2000;
  tap(row->head());
  pane->list()->scrollToDisplayIndex(pane->list()->dataProvider().length() - 1);
  waitUntil([&] { return row->head()->arenaDB() != tapped; });
  sandbox.game->delayMillis = 0;
  const auto tooltip = [&] { return shown<ui::pvp::DefendDetailPane>(); };
  waitUntil([&] { return tooltip() != nullptr; });
  EXPECT_EQ(tooltip()->record()->Name, tapped->Name);
  EXPECT_EQ(tooltip()->record()->Rank, tapped->Rank);
  // Nothing was kept for the player that the row shows now.
  EXPECT_FALSE(row->head()->lineUp().has_value());
  wait(0.5);
  stage.tap({5, 5});
  waitUntil([&] { return !tooltip(); });
  tap(pane->closeButton());
  wait(0.5);

  // The defence's line-up, closed, brings the arena back with its way back to the PvP window.
  tap("Adjust");
  waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  tap(shown<ui::formation::FormationLayer>()->closeButton());
  waitUntil([&] {
    return shown<ArenaLayer>() && findAll<ui::formation::FormationLayer>(stage.get()).empty();
  });
  wait(0.5);
  tap(shown<ArenaLayer>()->windowClose());
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
}

// A newcomer is defended by its first heroes, whom the arena window shows from its very first
// opening, which draws the defence before it asks for a rank, worth their scores, as the heroes
// who answer a challenge; the server tells of them as the defence saved, and again as another
// hero joins before that first look.
TEST_F(Arena, ANewcomerSeesTheHeroesWhoDefendItFromItsFirstLookAtTheArena) {
  enterAsNewcomer();
  openArena();
  const auto arena = shown<ArenaLayer>();
  const auto defence =
      Global::roleMgr()->getRoleCombatTypeList(Enums::CombatConfigType_ArenaDefend);
  const auto& heroes = Global::roleMgr()->rolesList();
  ASSERT_EQ(defence.size(), std::min<std::size_t>(heroes.size(), 5));
  for (std::size_t i = 0; i < defence.size(); ++i) EXPECT_EQ(defence[i], heroes[i]);
  const int score = Global::roleMgr()->getTeamScore(defence);
  EXPECT_GT(score, 0);
  EXPECT_EQ(arena->scoreLine()->value(), std::to_string(score));
  EXPECT_EQ(std::ranges::count_if(arena->defence(),
                                  [](const auto& icon) { return icon->data() != nullptr; }),
            std::ssize(defence));

  // Its first challenge starts from the saved attack line-up: the same heroes stand ready.
  tap(arena->cards().front()->challengeButton());
  waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  const auto& slots = shown<ui::formation::FormationLayer>()->slots();
  EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot != nullptr; }),
            std::ssize(defence));
}

}  // namespace
}  // namespace pelor::test
