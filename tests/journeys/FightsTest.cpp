#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/pvp/MineralManager.h"
#include "game/model/pvp/MineralStealData.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/LadderMessageDB.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/simulator/CombatInfo.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LongRun.h"
#include "tests/support/ui/Finder.h"
#include "tools/fight/FightFile.h"
#include "tools/fight/FightPlayer.h"
#include "tools/fight/TraceWriter.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/combatend/PlayerDetailPane.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/pvp/ArenaLogCell.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/pvp/LadderteamLayer.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TextBgPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using namespace Enums;

/// The veteran goes into fights of every kind, and out again.
class Fights : public testing::Test, public Journey {
 protected:
  static Ref<SceneManager> director() { return Global::sceneMgr(); }

  /// Asks for a fight, and waits until its simulator runs.
  void enterFight(int kind, int level = 0, Value arg = {}, std::vector<int> heroes = {}) {
    const auto entry = make<EnterCombatBase>(kind, level, std::move(arg));
    entry->combatRoleList = std::move(heroes);
    std::optional<int> started;
    const auto owner = make<Object>();
    entry->setStartCombatCallback({owner, [&](int result) { started = result; }});
    director()->get_combat(entry);
    waitUntil([&] { return started.has_value(); });
    ASSERT_EQ(*started, 0) << "kind " << kind;
    waitUntil([&] { return Global::localCombatMgr() != nullptr; });
  }

  bool isFighting() const {
    const auto simulator = Global::localCombatMgr();
    return simulator && simulator->isCombating();
  }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  /// From the town, as a player goes: the PvP window, the ladder, its fight log, and the line's
  /// Watch.
  void watchFromTheLadder(const LadderMessageDB& line) {
    wait(0.5);
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_ARENALAYER) tap(button);
    }
    waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
    wait(0.5);
    tapPicture("images/ladderteam");
    waitUntil([&] { return shown<ui::pvp::LadderteamLayer>() != nullptr; });
    wait(0.5);
    tap("Fight log");
    Ref<ui::pvp::ArenaLogCell> row;
    waitUntil([&] {
      for (const auto& cell : findAll<ui::pvp::ArenaLogCell>(stage.get())) {
        if (cell->item() && cell->item()->VideoId.value() == line.VideoId.value()) row = cell;
      }
      return row != nullptr;
    });
    tap(row->watchButton());
    waitUntil([&] {
      return director()->sceneType() == SceneType_LadderVideo && Global::localCombatMgr();
    });
  }

  /// The replay's Leave, back to the ladder, and its windows closed to the town.
  void leaveTheReplay() {
    tap("Leave");
    waitUntil([&] { return shown<ui::pvp::LadderteamLayer>() != nullptr; });
    wait(0.5);
    tap(shown<ui::pvp::LadderteamLayer>()->windowClose());
    waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
    wait(0.5);
    tap(shown<ui::pvp::EnterLayer>()->windowClose());
    waitUntil([&] { return director()->sceneType() == SceneType_City && !WindowManager::isOen; });
  }

  void leaveToTheHall() {
    director()->RequestLeaveScene(-2);
    waitUntil(
        [&] { return director()->sceneType() == SceneType_City && !Global::localCombatMgr(); });
  }

  /// The fight that the sandbox has seeded for the veteran, before anything has sorted it.
  Ref<sim::CombatInfo> seededFight() const {
    const auto& fight = sandbox.game->visit().character->fight;
    return fight ? fight->seeded : nullptr;
  }

  static Ref<sim::CombatInfo> copyOf(const sim::CombatInfo& info) {
    const auto copy = make<sim::CombatInfo>(info.CombatType);
    copy->levelType = info.levelType;
    copy->dungeonId = info.dungeonId;
    copy->levelId = info.levelId;
    copy->randomSeed = info.randomSeed;
    copy->isServerCombat = info.isServerCombat;
    copy->isSendServer = info.isSendServer;
    copy->attackRoles = info.attackRoles;
    copy->defendRoles = info.defendRoles;
    copy->defendDyncRoles = info.defendDyncRoles;
    copy->expeditionMonsters = info.expeditionMonsters;
    return copy;
  }

  /// The events of a trace up to its first stop, without their times.
  static std::vector<std::string> eventsOf(const std::string& trace) {
    std::vector<std::string> events;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
      const auto event = line.substr(line.find(' ') + 1);
      const auto name = event.substr(0, event.find(' '));
      if (name == "Reply" || name == "LocalCombatEnd" || name == "End") continue;
      events.push_back(event);
      if (name == "CombatStop") break;
    }
    return events;
  }
};

TEST_F(Fights, EveryKindOfFightIsEnteredAndLeft) {
  struct Kind {
    int kind;
    int level = 0;
    Value arg = {};
    /// The kind that the fight runs as.
    int runsAs = kind;
  };
  enterAsVeteran();
  const int level = sandbox::firstCampaignLevel();
  // The replays are those of fights in the veteran's logs, and the king's war's of one that the
  // battle log of the last war's final lists.
  const auto arenaLog = Global::dataMgr()->ArenaMsgs();
  const auto& ladderLog = Global::dataMgr()->ladderCombatLogs();
  ASSERT_FALSE(arenaLog.empty());
  ASSERT_FALSE(ladderLog.empty());
  const std::vector<Kind> kinds = {
      {.kind = SceneType_Dungeon, .level = level},
      {.kind = SceneType_Elite, .level = 10000 + level},
      {.kind = SceneType_Exp, .level = level, .arg = 1},
      {.kind = SceneType_IceDragon, .level = level, .arg = 1},
      {.kind = SceneType_BurningExpedition},
      {.kind = SceneType_Arena, .arg = 3},
      {.kind = SceneType_Cilmb, .level = level},
      {.kind = SceneType_Canyon, .arg = level},
      {.kind = SceneType_TimeLife, .arg = 0},
      {.kind = SceneType_Drama},
      {.kind = SceneType_ArenaVideo, .arg = arenaLog.front()->VideoId.value()},
      {.kind = SceneType_Ladderteam, .arg = 0},
      {.kind = SceneType_LadderVideo, .arg = ladderLog.front()->VideoId.value()},
      {.kind = SceneType_KingCombatVideo, .arg = std::vector<int>{kingWarRecording(*this), 0}},
  };
  // One boss a day opens, in turn: today it is the ice dragon.
  sandbox.game->act("challenges.boss", {"11"});
  // The canyon's fight is the one that a landing has left open.
  sandbox.game->act("canyon.set", {});
  sandbox.game->act("canyon.next", {"1", "5", std::to_string(level)});
  Global::rpc()->RequestCanyonMove(0);
  waitUntil([&] { return sandbox.game->visit().player().CanyonLevelId == level; });
  for (const Kind& k : kinds) {
    enterFight(k.kind, k.level, k.arg);
    EXPECT_EQ(director()->sceneType(), k.runsAs) << "kind " << k.kind;
    leaveToTheHall();
  }

  // At the mines: a townsperson's mine to attack, the veteran's own robbed one, and a team of its
  // caught stealing to rise. Its first five heroes hold its mine.
  const auto mines = Global::mineralMgr();
  mines->getSelfMineralInfo();
  mines->getMineralInfoByIndex(0, 1);
  waitUntil([&] { return !mines->selfMineralInfo().empty() && !mines->mineralList().empty(); });
  const auto own = mines->selfMineralInfo().front();
  const auto isRobbable = [&](const Ref<MineralResDB>& mine) {
    return mine->State != 0 && mines->getIdentityByMindralInfo(mine) == 0 &&
           mine->StealPlayer->PlayerInfo->Id.isEmpty();
  };
  const auto page = mines->mineralList();
  const auto target = std::ranges::find_if(page, isRobbable);
  ASSERT_NE(target, page.end());
  const std::vector<int> guards{101, 102, 103, 104, 105};
  const std::vector<int> others{106, 107, 108, 109, 110};
  enterFight(SceneType_Mineral, 1, *target, others);
  EXPECT_EQ(director()->sceneType(), SceneType_Mineral);
  leaveToTheHall();
  enterFight(SceneType_BlockMineral, 1, own, guards);
  EXPECT_EQ(director()->sceneType(), SceneType_Mineral);
  leaveToTheHall();

  mines->stealMineral((*target)->ID, others);
  waitUntil([&] { return !mines->selfThiefInfo().empty(); });
  sandbox.game->act("mines.catch");
  waitUntil([&] { return mines->getIdentityByMindralInfo(mines->selfThiefInfo().front()) == 3; });
  const auto held = make<MineralStealData>();
  held->ID = (*target)->ID;
  held->mode = SheetMineralInfoData::findByPK(held->ID);
  enterFight(SceneType_RevoltMineral, 1, held);
  EXPECT_EQ(director()->sceneType(), SceneType_Mineral);
  leaveToTheHall();
}

TEST_F(Fights, TheBackKeyOffersTheExitAgainAfterAFightSweptItsDialogAway) {
  enterAsVeteran();
  runtime.application().pressBackKey();
  waitFor("Leave the game?");
  enterFight(SceneType_LadderVideo, 0, 1);
  wait(0.5);
  EXPECT_FALSE(shows("Leave the game?"));
  leaveToTheHall();
  runtime.application().pressBackKey();
  waitFor("Leave the game?");
  tap("Cancel");
  EXPECT_FALSE(shows("Leave the game?"));
}

TEST_F(Fights, ASeededFightEndsAsTheHeadlessFightAtEverySpeedAndFrameRate) {
  enterAsVeteran();
  // Frames of uneven lengths, in seconds of real time, beside the steady ones of the display.
  const std::vector<double> extraFrames = {0.004, 0.0, 0.031, 0.011, 0.067, 0.0, 0.002};
  for (const int speed : {1, 2, 5}) {
    const auto trace = make<fight::TraceWriter>();
    trace->listenTo(*Global::localRpc());
    enterFight(SceneType_Ladderteam, 0, 0);
    const auto seeded = seededFight();
    ASSERT_TRUE(seeded) << speed;
    const auto expected = copyOf(*seeded);
    Global::vornCombatMgr()->AddSpeed(speed);
    std::optional<int> result;
    Global::combatMgr()->on(GameEvent::COMBAT_STOP, trace,
                            [&](Event& event) { result = event.data().as<int>(); });
    for (std::size_t frame = 0; !result; ++frame) {
      ASSERT_LT(frame, 20'000u) << speed;
      wait(0.016);
      Global::vornCombatMgr()->advanceTime(extraFrames[frame % extraFrames.size()]);
    }
    const auto headless = fight::traceOf({.info = expected});
    const auto watched = eventsOf(trace->text());
    EXPECT_GT(watched.size(), 100u) << "at speed " << speed;
    EXPECT_EQ(watched, eventsOf(headless)) << "at speed " << speed;
    leaveToTheHall();
    trace->dispose();
    // The team rests after each fight.
    sandbox.game->advance(std::chrono::minutes(2));
  }
}

// A ladder replay plays the fight that its line tells of: the seeded line's recording and that of a
// fight just fought, watched from the ladder's log, end as their lines say, event for event as the
// server played them, and their results name the side that won.
TEST_F(Fights, ALadderReplayPlaysTheFightOfItsLine) {
  enterAsVeteran();
  const auto watch = [&](const Ref<LadderMessageDB>& line) {
    SCOPED_TRACE(line->VideoId.value());
    const auto& recordings = sandbox.game->visit().character->arena.recordings;
    const auto recorded = recordings.find(line->VideoId.value());
    ASSERT_NE(recorded, recordings.end());
    const auto expected = make<sim::CombatInfo>(CombatType_Ladder);
    expected->isServerCombat = true;
    expected->randomSeed = recorded->second.seed;
    expected->attackRoles = recorded->second.attackRoles;
    expected->defendRoles = recorded->second.defendRoles;
    const auto trace = make<fight::TraceWriter>();
    trace->listenTo(*Global::localRpc());
    watchFromTheLadder(*line);
    std::optional<int> result;
    Global::combatMgr()->on(GameEvent::COMBAT_STOP, trace,
                            [&](Event& event) { result = event.data().as<int>(); });
    for (std::size_t frame = 0; !result; ++frame) {
      ASSERT_LT(frame, 20'000u);
      wait(0.016);
    }
    EXPECT_EQ(*result, line->CombatResult.value());
    EXPECT_EQ(eventsOf(trace->text()), eventsOf(fight::traceOf({.info = expected})));
    for (int second = 0; second < 30 && !shows("Watch again"); ++second) wait(1);
    waitFor("Watch again");
    const auto sides = findAll<ui::combatend::PlayerDetailPane>(stage.get());
    ASSERT_EQ(sides.size(), 2U);
    EXPECT_EQ(sides[0]->combatResult(), line->CombatResult.value());
    EXPECT_NE(sides[1]->combatResult(), line->CombatResult.value());
    leaveTheReplay();
    trace->dispose();
  };
  const auto& log = Global::dataMgr()->ladderCombatLogs();
  ASSERT_EQ(log.size(), 1U);
  watch(log.front());

  enterFight(SceneType_Ladderteam, 0, 0);
  for (int second = 0; second < 300 && log.size() < 2; ++second) wait(1);
  ASSERT_EQ(log.size(), 2U);
  leaveToTheHall();
  const auto newest =
      std::ranges::max_element(log, {}, [](const auto& line) { return line->VideoId.value(); });
  watch(*newest);
}

TEST_F(Fights, TheBackRowStaysInViewWhileTheGroundScrollsToTheNextWave) {
  enterAsVeteran();
  enterFight(SceneType_Dungeon, sandbox::firstCampaignLevel());
  const auto scene = [&] { return refCast<CombatScene>(director()->combatScene()); };
  waitUntil([&] {
    const auto battle = scene();
    return battle && battle->passButton() && battle->passButton()->parent() == battle;
  });
  scene()->passButton()->dispatch(Event::Triggered);
  // The next ground loads half a second after the tap, and scrolls in 4 s; the band walks after it
  // from a second after the load, more slowly.
  double leftmost = Enums::fullWidth;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    wait(1.0 / 60);
    for (const auto& [id, unit] : director()->unitList()) {
      if (unit->combatCamp != 1 || unit->isDead) continue;
      leftmost = std::min(leftmost, scene()->unitLayer()->x() + unit->moveMgr()->position().x);
    }
  }
  EXPECT_EQ(scene()->unitLayer()->x(), -Enums::fullWidth) << "the scroll has ended";
  EXPECT_GE(leftmost, 40) << "more than half a figure from the left edge";
}

// Wave by wave the fallen drop the level's silver, the last of it from the boss of the last wave,
// so that the purse of the fight comes to what its result gives.
TEST_F(Fights, TheFightsPurseComesToTheSilverThatItsResultGives) {
  enterAsVeteran();
  const std::int64_t before = player()->Money.value();
  Global::vornCombatMgr()->AddSpeed(5);
  enterFight(SceneType_Dungeon, sandbox::firstCampaignLevel());
  waitUntil([&] {
    const auto battle = refCast<CombatScene>(director()->combatScene());
    if (battle && battle->passButton() && battle->passButton()->parent() == battle)
      battle->passButton()->dispatch(Event::Triggered);
    return !findAll<ui::combatend::CombatSuccess>(stage.get()).empty();
  });
  wait(1);
  const auto huds = findAll<ui::combat::CombatUILayer>(stage.get());
  ASSERT_FALSE(huds.empty());
  const std::int64_t gained = player()->Money.value() - before;
  EXPECT_GT(gained, 0);
  EXPECT_EQ(huds[0]->moneyCounter()->lab()->text(), std::to_string(gained));
}

}  // namespace
}  // namespace pelor::test
