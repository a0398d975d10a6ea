/*
 * Checks the level manager's progress rules for main and elite levels, the expedition, the time
 * rift and the tower. The fixture lays out one chapter and signs the player in; tests then either
 * push server updates or call a request method, take the request from the server double and reply
 * to it. Replies and pushes change the manager's state, which the tests read back through its
 * getters. Where an action must be refused, the proof is an empty request list.
 */
#include <gtest/gtest.h>

#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetLevelStarData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/ItemDB.h"
#include "game/records/LevelStarDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "game/records/TimeRiftCombatConfigDB.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

using Ids = std::vector<int>;

/// Chapter 1 has the levels 1 to 3, of which 2 and 3 carry the elite levels 10000 and 10001.
class NormalLevelManagerTest : public testing::Test, public TestModel {
 protected:
  // The rows are added before enter(), so the player signs in with the chapter already in place.
  NormalLevelManagerTest() {
    for (const int id : {1, 2, 3, 10000, 10001}) {
      sheets.add(SheetDungeonLevelData{.ID = id, .Type = id < 10000 ? 1 : 2, .DungeonId = 1});
    }
    sheets.add<SheetLevelConfigData>(
        {{.ID = 2, .EliteLevelId = 10000}, {.ID = 3, .EliteLevelId = 10001}});
    sheets.add(SheetDungeonData{.ID = 1, .RequireLevel = 10});
    sheets.add(SheetVipLevelData{.Level = 0, .ResetTime = 2});
    enter();
  }

  Ids openLevels() const {
    // 0 and 4 have no level row; they probe just below and just above the main levels.
    Ids ids = {0, 1, 2, 3, 4, 10000, 10001};
    std::erase_if(ids, [&](int id) { return !levels->isLevelOpened(id); });
    return ids;
  }

  static Ref<LevelStarDB> stars(int id, int count) {
    return record<LevelStarDB>([&](auto& it) { it.Id = id, it.Star = count; });
  }

  static Ref<RoleDyncDB> hurt(int roleId, int hpRate) {
    return record<RoleDyncDB>([&](auto& it) { it.RoleId = roleId, it.HpRate = hpRate; });
  }

  // The request has to go out first, because take() picks up a pending one to reply to. A
  // mercenary is sent whatever the owner is: with EntityId::Empty the manager is expected to
  // report none, with a real owner to keep it.
  void fetchExpedition(int resets, EntityId owner) {
    const auto mercenary = make<GuildMercenaryDB>();
    mercenary->playerId = owner;
    mercenary->role = make<Role>();
    levels->requestExpeditionInfo();
    server.take<request::RequestExpeditionInfo>().reply(0, 0, resets, {}, {}, mercenary,
                                                        hurt(9, 1));
  }

  // Member initializers run before the constructor body, so this reference is taken before
  // enter(). The tests need it to be the same manager afterwards.
  Ref<NormalLevelManager> levels = Global::normalMgr();
};

TEST_F(NormalLevelManagerTest, LevelsOpenOneAfterTheOther) {
  EventLog events(levels, {GameEvent::MAX_NORMAL_DUNGEONID, GameEvent::UPDATA_ELITEDUNGONID});
  EXPECT_EQ(openLevels(), Ids{1});
  EXPECT_TRUE(levels->isPassedLevel(0));
  EXPECT_FALSE(levels->isDungeonOpen(1, 2));

  server.push().UpdateNormalMaxLevelId(3);
  // Passing level 3 opens both elite levels' main levels, yet only 10000 opens; 10001 also waits
  // for 10000 to be passed. Level 4 stays closed, as it has no row.
  EXPECT_EQ(openLevels(), (Ids{1, 2, 3, 10000}));
  server.push().UpdateEliteMaxLevelId(10000);
  EXPECT_EQ(openLevels(), (Ids{1, 2, 3, 10000, 10001}));
  EXPECT_EQ(events.take(), (Lines{"maxNormalDungeonId", "updata_eliteDungeonId"}));
  EXPECT_TRUE(levels->MaxLevelIdChanged);
  EXPECT_TRUE(levels->IsPassDungeon(1, 1) && levels->IsNewDungeon(1, 2));

  EXPECT_TRUE(levels->isDungeonOpen(1, 2));
  // One below the chapter's RequireLevel of 10, which closes it even though its levels are passed.
  player()->Level = 9;
  EXPECT_FALSE(levels->isDungeonOpen(1, 1));
}

TEST_F(NormalLevelManagerTest, StarsEarnTheChapterRewardsInOrder) {
  sheets.add<SheetLevelStarData>({{1, 1, 5}, {1, 2, 7}});
  // Null entries must be skipped, and level 77 has no row, so its stars count for no chapter.
  server.push().InitLevelsInfo({stars(1, 3), nullptr, stars(77, 3)}, {nullptr}, {nullptr});
  server.push().UpdateLevelInfo(stars(10000, 3));
  server.push().UpdateLevelInfo(stars(1, 2));
  levels->addNormalLevelDB(1, 1);
  // Level 1 counts with the 2 stars pushed last, not the earlier 3, and elite level 10000 adds 3.
  EXPECT_EQ(levels->getDungeonGetTotalStar(1), 5);

  // Five stars meet the first target of 5 but not the next of 7. Each updataStarStep() moves on by
  // one reward; past the last row the target reads 9 and no award is offered.
  for (const int target : {5, 7, 9}) {
    EXPECT_EQ(levels->getDungeonTotalStar(1), target);
    EXPECT_EQ(levels->isStarAward(1), target == 5);
    levels->updataStarStep(1);
  }
}

TEST_F(NormalLevelManagerTest, EliteTriesLastForADay) {
  // The second push replaces the first record of the level: one entry with 3 tries used, not two
  // entries or 4 tries.
  for (const int tries : {1, 3}) {
    server.push().UpdateEliteLevelInfo(
        record<EliteLevelDB>([&](auto& it) { it.Id = 10000, it.CombatTimes = tries; }));
  }
  EXPECT_EQ(levels->eliteLevels().size(), 1u);
  EXPECT_EQ(levels->getEliteLevelCombatRemainTimes(levels->getEliteLevelsById(10000)), 0);
  server.push().ClearEliteLevelInfo();
  EXPECT_EQ(levels->getEliteLevelCombatRemainTimes(levels->getEliteLevelsById(10000)), 3);
}

TEST_F(NormalLevelManagerTest, PreviewsFourMonstersAndTheBoss) {
  // Roles 8 and 9 have type 4, which makes them boss candidates; the others have type 3.
  for (int id = 1; id <= 9; ++id) sheets.add(SheetRoleData{.ID = id, .RoleType = id >= 8 ? 4 : 3});
  struct Case {
    Ids wave;
    bool onlyBoss;
    Ids shown;
  };
  int level = 0;
  // The first type 4 role of the wave is the boss and goes last, after at most four others. In {9,
  // 1, 8, 3, 4, 5} that is 9, so 8 is shown as an ordinary monster. When only the boss is wanted
  // and the wave has none, its last monster stands in, as 2 does for {1, 2}.
  for (const Case& c : {Case{{1, 2, 3, 4, 5, 6, 9}, false, {1, 2, 3, 4, 9}},
                        {{9, 1, 8, 3, 4, 5}, false, {1, 8, 3, 4, 9}},
                        {{1, 2}, false, {1, 2}},
                        {{1, 9, 3}, true, {9}},
                        {{1, 2}, true, {2}},
                        {{}, false, {}}}) {
    // A level of its own for each case keeps the waves apart, since the sheet rows pile up.
    ++level;
    sheets.add(SheetLevelCombatData{.LevelId = level, .SerialId = 3, .CombatId = level});
    for (const int id : c.wave)
      sheets.add(SheetLevelMonsterData{.CombatId = level, .MonsterId = id});
    Ids shown;
    for (const auto& role : levels->getMostersByLevelIdAndSeriId(level, c.onlyBoss)) {
      shown.push_back(role->RoleId);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(NormalLevelManagerTest, AnExpeditionAlternatesFightsAndBoxes) {
  fetchExpedition(0, EntityId::Empty);
  EXPECT_FALSE(levels->guildMercenary() || levels->roledync());
  EXPECT_TRUE(levels->canOperateExpedition(1, StageRun::Fight));
  // The fight of stage 1 is not won yet, so no request may leave.
  levels->OpenExpeditionBox(nullptr);
  EXPECT_EQ(server.requests(), Lines{});

  // One fight won and no box taken: stage 1 now waits at its box, and stage 2 is still ahead.
  server.push().UpdateExpeditionInfo(1, 0, {hurt(5, 40)}, {}, hurt(9, 1));
  EXPECT_TRUE(levels->canOperateExpedition(1, StageRun::Box));
  EXPECT_EQ(levels->expeditionState(2), StageRun::Ahead);
  EXPECT_EQ(levels->getRoleDyncDataById(5)->HpRate, 40);
  // A hero without a pushed state counts as having full health, 10000.
  EXPECT_EQ(levels->getRoleDyncDataById(6)->HpRate, 10000);

  std::vector<bool> answers;
  // Result 1 answers false and leaves the box to be asked for again; result 0 takes it.
  for (const int result : {1, 0}) {
    levels->OpenExpeditionBox({host, [&](bool opened) { answers.push_back(opened); }});
    server.take<request::OpenExpeditionBox>().reply(result, {}, {});
  }
  // Taken now: refused without asking.
  levels->OpenExpeditionBox({host, [&](bool opened) { answers.push_back(opened); }});
  EXPECT_EQ(server.requests(), Lines{});
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(levels->expeditionState(1), StageRun::Passed);
  EXPECT_TRUE(levels->canOperateExpedition(2, StageRun::Fight));
}

TEST_F(NormalLevelManagerTest, ResetsBeyondTheDaysAreRefusedUnlessAnItemPays) {
  // Three resets are used in both modes, above the ResetTime of 2 in the VIP row, so each reset is
  // refused with a toast.
  fetchExpedition(3, EntityId(5));
  levels->requestTimeRiftInfo();
  server.take<request::RequestTimeRiftInfo>().reply(1, 1, 3, {}, {}, {});
  levels->ResetExpedition(nullptr);
  levels->ResetTimeRift(nullptr);
  EXPECT_EQ(host->takeShown(), Lines(2, "toast ffffff TodayResetTimesOut"));
  EXPECT_EQ(server.requests(), Lines{});
  EXPECT_TRUE(levels->guildMercenary());

  // With item 266 in the bag the same call goes through to the server.
  server.push().UpdateOneBagItem(ItemDB::Item(266), 0);
  levels->ResetExpedition(nullptr);
  server.take<request::ResetExpedition>().reply(0, 4, {});
  EXPECT_EQ(levels->resetExpeditionTime(), 4);
  // After a reset the list of hero states is present but empty, whereas the fetch in
  // fetchExpedition() leaves it unset.
  EXPECT_TRUE(levels->roledync() && levels->roledync()->empty());
  EXPECT_FALSE(levels->guildMercenary() || levels->guildRoleDync());

  server.push().ClearExpeditionResetTimes();
  // The push clears the expedition's count alone; the rift keeps its 3.
  EXPECT_EQ((Ids{levels->resetExpeditionTime(), levels->resetTimeRiftTime()}), (Ids{0, 3}));
}

TEST_F(NormalLevelManagerTest, KeepsCompleteRiftTeamsUntilTheRunBegins) {
  const auto save = [&](int index, Ids ids) {
    levels->pushTimeFiteTeam(record<TimeRiftCombatConfigDB>(
        [&](auto& it) { it.index = index, it.EnabledRoles.assign(ids.begin(), ids.end()); }));
  };
  // This team is replaced by the later save at index 1, and the team of four at index 2 is not
  // kept, so two teams remain. Leaving out the heroes passed in gives 1 and 5 from the first and 6
  // and 10 from the second.
  save(1, {9, 9, 9, 9, 9});
  save(0, {1, 2, 3, 4, 5});
  save(1, {6, 7, 8, 9, 10});
  save(2, {11, 12, 13, 14});
  EXPECT_EQ(levels->timeRiftCount(), 2);
  EXPECT_EQ(levels->getisInteamRoleByType({2, 3, 4, 7, 8, 9}), (Ids{1, 5, 6, 10}));

  EXPECT_FALSE(levels->timelifeStartCombat());
  server.push().UpdateTimeRiftInfo(1, 0, {}, {});
  EXPECT_TRUE(levels->timelifeStartCombat()) << "a stage is won, though no hero has a state";
  // No stage is won here, but a hero at 9999 is just short of full health, which also means that
  // the run has begun.
  server.push().UpdateTimeRiftInfo(0, 0, {hurt(1, 9999)}, {});
  EXPECT_TRUE(levels->timelifeStartCombat());
}

TEST_F(NormalLevelManagerTest, TheTowerKeepsItsHeroesItsMercenaryAndTheRewardAtStake) {
  const auto hire = [](EntityId owner) {
    return record<GuildMercenaryDB>([&](auto& it) { it.playerId = owner, it.role->RoleId = 4; });
  };
  int passed = 0;
  levels->RequestClimbInfo({levels, [&](int level) { passed = level; }});
  server.take<request::RequestClimbInfo>().reply(7, {hurt(1, 500)}, hire(EntityId{9}), nullptr);
  EXPECT_EQ(passed, 7);
  levels->insertMercenaryByGuild(levels->guildclimbMercenary());
  EXPECT_TRUE(levels->inquiryMercenary(EntityId{9}, 4));
  // The role is the same, so the owner alone must tell the two mercenaries apart.
  EXPECT_FALSE(levels->inquiryMercenary(EntityId{8}, 4));

  levels->RequestClimbInfo(nullptr);
  // An owner without an id means that no mercenary is hired, and the one from the earlier reply
  // must go.
  server.take<request::RequestClimbInfo>().reply(8, {}, hire(EntityId{}), nullptr);
  EXPECT_FALSE(levels->guildclimbMercenary());
  // Each reply lists the whole climb: one that started over on the server has no one hurt.
  EXPECT_EQ(levels->getClimbRoleDyncDataById(1)->HpRate, CarriedStates::FullHp);

  // A place out of the tower's range is held to it.
  for (const auto& [sent, kept] : {std::pair(80, 50), std::pair(-3, 0), std::pair(50, 50)}) {
    levels->RequestClimbInfo({levels, [&](int level) { passed = level; }});
    server.take<request::RequestClimbInfo>().reply(sent, {}, nullptr, nullptr);
    EXPECT_EQ(passed, kept) << sent;
    EXPECT_EQ(levels->climbLevelId(), kept) << sent;
  }

  levels->setClimbGlobReward(RecordList<ResourceDB>{ResourceDB::create(2)});
  // An empty list does not replace the reward at stake; std::nullopt is what clears it.
  levels->setClimbGlobReward(RecordList<ResourceDB>{});
  EXPECT_EQ(levels->climbGlobReward()->size(), 1U);
  levels->setClimbGlobReward(std::nullopt);
  EXPECT_FALSE(levels->climbGlobReward());
}

}  // namespace
}  // namespace pelor::test
