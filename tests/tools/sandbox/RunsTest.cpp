#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetClimbLevelData.h"
#include "game/data/sheets/SheetExpeditionLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetTimeRiftLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/ClimbLevelRankDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/MercenaryDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/SweepResource.h"
#include "game/records/TimeRiftCombatConfigDB.h"
#include "game/rules/GameEnums.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using Enemies = RecordList<ExpeditionMonsterDB>;

constexpr int won = 1;
constexpr int lost = 2;
constexpr int slime = 901;
constexpr std::int64_t oneDay = 24 * 60 * 60 * 1000;

std::string statesOf(const RecordList<RoleDyncDB>& states) {
  std::string text;
  for (const auto& state : states) {
    text += (text.empty() ? "" : " ") + std::to_string(state->RoleId.value()) + ":" +
            std::to_string(state->HpRate.value()) + ":" + std::to_string(state->Mp.value());
  }
  return text;
}

std::string statesOf(const Enemies& enemies) {
  return statesOf(RecordList<RoleDyncDB>(enemies.begin(), enemies.end()));
}

std::string rewardsOf(const RecordList<ResourceDB>& rewards) {
  std::string text;
  for (const auto& reward : rewards) {
    text += (text.empty() ? "" : " ") + std::to_string(reward->Type.value()) + ":" +
            std::to_string(reward->Arg.value()) + "x" + std::to_string(reward->Num.value());
  }
  return text;
}

/// Six heroes, of whom the player owns all; an expedition and a time rift of two stages, and a
/// tower of two levels, the second of which ends its floor.
class RunsTest : public testing::Test, public SandboxClient {
 protected:
  RunsTest() {
    for (int hero = 101; hero <= 106; ++hero) {
      sheets.add(SheetRoleData{
          .ID = hero, .Level = 1, .RoleType = GameEnums::RoleType_Partner, .InitMp = 100});
      sheets.add(SheetPartnerInfoData{.RoleId = hero, .InitStarLevel = 1});
    }
    sheets.add(SheetRoleData{.ID = slime, .Level = 1, .RoleType = GameEnums::RoleType_Monster});
    sheets.add<SheetExpeditionLevelData>(
        {{.ID = 1, .RewardId = 500, .MoneyMul = 15000, .ExpeditionMoney = 30}, {.ID = 2}});
    sheets.add<SheetTimeRiftLevelData>({{.ID = 1, .RewardId = 501}, {.ID = 2}});
    sheets.add<SheetClimbLevelData>(
        {{.ID = 1, .LevelId = 900}, {.ID = 2, .LevelId = 900, .ShowRewardId = 502}});
    sheets.add(SheetLevelCombatData{.LevelId = 900, .SerialId = 1, .CombatId = 90});
    sheets.add<SheetLevelMonsterData>(
        {{.CombatId = 90, .MonsterId = slime}, {.CombatId = 90, .MonsterId = slime}});
    sheets.add<SheetRewardData>({{.ID = 500, .rewardType = 7, .RewardId = 21, .RewardNum = 2},
                                 {.ID = 501, .rewardType = 1, .RewardNum = 700},
                                 {.ID = 502, .rewardType = 2, .RewardNum = 30},
                                 {.ID = 80030, .rewardType = 1, .RewardNum = 3000}});
    for (int level = 1; level <= 40; ++level) {
      sheets.add(
          SheetRoleLevelData{.Level = level, .PartnerLevel = level, .ExpeditionMoney = 1001});
      sheets.add(SheetPartnerLevelUpData{.Level = level});
    }
    sheets.add<SheetVipLevelData>(
        {{.Level = 0, .ResetTime = 1}, {.Level = 1, .ResetTime = 2, .ExpeditionAddition = 1000}});

    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    for (int hero = 104; hero <= 106; ++hero) visit->character->roles.push_back(newHero(hero));
    listen();
  }

  void listen() {
    rpc->handle_UpdateExpeditionInfo(
        owner, [this](int step, int box, const RecordList<RoleDyncDB>& heroes,
                      const Enemies& enemies, const Ref<RoleDyncDB>& mercenary) {
          pushes.push_back("expedition " + std::to_string(step) + " " + std::to_string(box) + " [" +
                           statesOf(heroes) + "] " + std::to_string(enemies.size()) +
                           (mercenary ? " hired " + statesOf({mercenary}) : ""));
        });
    rpc->handle_UpdateTimeRiftInfo(
        owner, [this](int step, int box, const RecordList<RoleDyncDB>& heroes, const Enemies&) {
          pushes.push_back("rift " + std::to_string(step) + " " + std::to_string(box) + " [" +
                           statesOf(heroes) + "]");
        });
    rpc->handle_ClearExpeditionResetTimes(owner, [this] { pushes.emplace_back("clear resets"); });
    rpc->handle_CombatEnd(owner, [this](int flag, const auto&, int) {
      pushes.push_back("end " + std::to_string(flag));
    });
  }

  struct Entry {
    int code = -100;
    RecordList<CombatRoleDB> heroes;
    std::string enemies;
    std::string drops;
  };

  /// Asks for the expedition's fight and, if it begins, reports its end with those states.
  Entry expedition(int flag, std::vector<int> heroes = {}, std::vector<int> enemies = {},
                   EntityId mercenaryOwner = {}, int mercenaryRoleId = 0) {
    Entry entry;
    rpc->RequestExpeditionCombat(mercenaryOwner, mercenaryRoleId)
        .callback(owner, [&](int result, const RecordList<CombatRoleDB>& roles,
                             const Enemies& foes) { entry = {result, roles, statesOf(foes), ""}; });
    return end(entry, flag, heroes, enemies);
  }

  Entry timeRift(int team, int flag, std::vector<int> heroes = {}) {
    Entry entry;
    rpc->RequestTimeRiftCombat(team).callback(
        owner, [&](int result, const RecordList<CombatRoleDB>& roles, const Enemies& foes) {
          entry = {result, roles, statesOf(foes), ""};
        });
    return end(entry, flag, heroes, {});
  }

  Entry tower(int flag, std::vector<int> heroes = {}, std::vector<int> enemies = {},
              EntityId mercenaryOwner = {}, int mercenaryRoleId = 0) {
    Entry entry;
    rpc->RequestClimbCombat(mercenaryOwner, mercenaryRoleId)
        .callback(owner,
                  [&](int result, const RecordList<CombatRoleDB>& roles,
                      const RecordList<RoleDyncDB>& foes, const RecordList<ResourceDB>& drops) {
                    entry = {result, roles, statesOf(foes), rewardsOf(drops)};
                  });
    return end(entry, flag, heroes, enemies);
  }

  Entry end(Entry& entry, int flag, const std::vector<int>& heroes,
            const std::vector<int>& enemies) {
    flush();
    if (entry.code == 0 && flag != 0) {
      rpc->LocalCombatEnd(flag, 0, heroes, enemies);
      flush();
    }
    return entry;
  }

  struct Box {
    int code = -100;
    std::string rewards;
    std::size_t enemies = 0;
  };

  Box openExpeditionBox() {
    Box box;
    rpc->OpenExpeditionBox().callback(
        owner, [&](int result, const RecordList<ResourceDB>& rewards, const Enemies& enemies) {
          box = {result, rewardsOf(rewards), enemies.size()};
        });
    flush();
    return box;
  }

  /// The code and the resets used after it.
  std::pair<int, int> resetExpedition() {
    std::pair<int, int> reset{-100, -100};
    rpc->ResetExpedition().callback(
        owner, [&](int result, int used, const Enemies&) { reset = {result, used}; });
    flush();
    return reset;
  }

  std::pair<int, int> resetTimeRift() {
    std::pair<int, int> reset{-100, -100};
    rpc->ResetTimeRift().callback(
        owner, [&](int result, int used, const Enemies&) { reset = {result, used}; });
    flush();
    return reset;
  }

  int saveTeam(int index, std::vector<int> heroes) {
    int code = -100;
    rpc->CreateTimeRiftTeam(index, heroes).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  }

  Runs& runs() { return visit->character->runs; }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

std::vector<int> idsOf(const RecordList<CombatRoleDB>& roles) {
  std::vector<int> ids;
  for (const auto& role : roles) ids.push_back(role->roleId);
  return ids;
}

TEST_F(RunsTest, AWonStageWaitsForItsBoxAndTheHeroesCarryWhatTheyHaveLeft) {
  std::string info;
  rpc->RequestExpeditionInfo().callback(
      owner,
      [&](int step, int box, int resets, const RecordList<RoleDyncDB>& heroes,
          const Enemies& enemies, const Ref<GuildMercenaryDB>& mercenary, const Ref<RoleDyncDB>&) {
        info = std::to_string(step) + " " + std::to_string(box) + " " + std::to_string(resets) +
               " " + std::to_string(heroes.size()) + " " + std::to_string(enemies.size()) +
               (mercenary ? " hired" : "");
      });
  flush();
  EXPECT_EQ(info, "0 0 0 0 5") << "a fresh run at stage 1, before which there is no box";

  player().LimtVipLevel = 1;
  player().VipLimtEndTime = world.now() + 3600;
  const Entry first = expedition(won, {101, 4000, 300, 102, 0, 0, 106, 1, 1, 103, 20000, -5});
  ASSERT_EQ(first.code, 0);
  EXPECT_THAT(idsOf(first.heroes), ElementsAre(101, 102, 103, 104, 105));
  EXPECT_EQ(first.heroes[0]->HpRate, 0) << "fresh";
  EXPECT_THAT(pushes, ElementsAre("expedition 1 0 [101:4000:300 102:0:0 103:10000:0] 0", "end 1"))
      << "106 did not fight, and what is out of range is brought within it";

  EXPECT_EQ(expedition(won).code, refused) << "the box of stage 1 waits";
  EXPECT_EQ(resetExpedition().first, refused);
  const Box box = openExpeditionBox();
  EXPECT_EQ(box.code, 0);
  EXPECT_EQ(box.rewards, "1:0x1652 9:0x30 7:21x2")
      << "1001 silver times 1.5 rounds up to 1502, and the limited VIP level 1 adds a tenth: "
         "1652.2";
  EXPECT_EQ(box.enemies, 5u) << "those of stage 2";
  EXPECT_EQ(player().ExpeditionMoney, 30);
  EXPECT_EQ(visit->countOf(21), 2);
  EXPECT_EQ(openExpeditionBox().code, refused) << "a box is taken once";

  pushes.clear();
  const Entry second = expedition(lost, {101, 2000, 50}, {105, 2500, 100});
  ASSERT_EQ(second.code, 0);
  EXPECT_THAT(idsOf(second.heroes), ElementsAre(101, 103, 104, 105)) << "102 has fallen";
  EXPECT_EQ(second.heroes[0]->HpRate, 4000);
  EXPECT_EQ(second.heroes[0]->Mp, 300);
  EXPECT_THAT(pushes, ElementsAre("expedition 1 1 [101:2000:50 102:0:0 103:10000:0] 5", "end 2"));
  auto& lineUps = visit->player().CombatConfig;
  lineUps.resize(Enums::CombatConfigType_Expedition + 1);
  lineUps[Enums::CombatConfigType_Expedition] = make<CombatConfigDB>();
  lineUps[Enums::CombatConfigType_Expedition]->EnabledRoles = {106, 102, 101};
  const Entry third = expedition(0);
  EXPECT_THAT(idsOf(third.heroes), ElementsAre(106, 101))
      << "the line-up changed between two fights: 106 joins the run under way, 102 stays down";
  EXPECT_EQ(third.heroes[0]->HpRate, 0) << "fresh";
  EXPECT_EQ(third.heroes[1]->HpRate, 2000);
  EXPECT_EQ(third.enemies, "105:2500:100 106:0:100 101:0:100 102:0:100 103:0:100")
      << "the stage keeps its enemies as the lost fight left them";
}

// A mercenary hired for the expedition, or for the climb, fights the run's next fights without
// being paid for again and carries its state from one to the next, until the run begins again.
TEST_F(RunsTest, AMercenaryHiredForARunStaysWithItAndCarriesItsState) {
  visit->serverId = World::newServer;
  sheets.add(
      SheetRoleData{.ID = 107, .Level = 1, .RoleType = GameEnums::RoleType_Partner, .InitMp = 100});
  sheets.add(SheetPartnerInfoData{.RoleId = 107, .InitStarLevel = 1});
  const EntityId townsperson(4242);
  GuildHall& guild = guildsOf(world, World::newServer).guilds.at(0);
  joinGuild(*visit, guild, *visit->character, guildMember);
  const auto stationed = [&](int roleId) {
    const auto mercenary = make<GuildMercenaryDB>();
    mercenary->playerId = townsperson;
    mercenary->role = newHero(roleId);
    mercenary->invaiteMoney = 2000;
    return mercenary;
  };
  guild.mercenaries = {stationed(107), stationed(106)};
  player().Money = 10'000;
  std::string hired;
  const auto expeditionInfo = [&] {
    rpc->RequestExpeditionInfo().callback(
        owner, [&](int, int, int, const RecordList<RoleDyncDB>&, const Enemies&,
                   const Ref<GuildMercenaryDB>& mercenary, const Ref<RoleDyncDB>& state) {
          hired = mercenary ? std::to_string(mercenary->role->RoleId.value()) +
                                  (state ? " " + statesOf({state}) : "")
                            : "none";
        });
    flush();
    return hired;
  };
  const auto towerInfo = [&] {
    rpc->RequestClimbInfo().callback(
        owner, [&](int, const RecordList<RoleDyncDB>&, const Ref<GuildMercenaryDB>& mercenary,
                   const Ref<RoleDyncDB>& state) {
          hired = mercenary ? std::to_string(mercenary->role->RoleId.value()) +
                                  (state ? " " + statesOf({state}) : "")
                            : "none";
        });
    flush();
    return hired;
  };

  EXPECT_EQ(expedition(0, {}, {}, townsperson, 107).code, refused) << "beside five heroes";
  auto& lineUps = player().CombatConfig;
  lineUps.resize(Enums::CombatConfigType_Climb + 1);
  for (const int kind : {Enums::CombatConfigType_Expedition, Enums::CombatConfigType_Climb}) {
    lineUps[kind] = make<CombatConfigDB>();
    lineUps[kind]->EnabledRoles = {101, 102, 0, 103, 104};
  }
  EXPECT_EQ(player().Money, 10'000);

  const Entry first = expedition(won, {101, 9000, 10, 107, 3000, 400}, {}, townsperson, 107);
  ASSERT_EQ(first.code, 0);
  EXPECT_EQ(idsOf(first.heroes).back(), 107);
  EXPECT_EQ(player().Money, 10'000 - 2'000 + 500 + 20 * player().Level);
  EXPECT_EQ(pushes.front(), "expedition 1 0 [101:9000:10] 0 hired 107:3000:400");
  EXPECT_EQ(expeditionInfo(), "107 107:3000:400");
  openExpeditionBox();

  const int money = player().Money;
  EXPECT_EQ(expedition(0, {}, {}, townsperson, 106).code, refused) << "the run has its own";
  const Entry second = expedition(lost, {107, 0, 0}, {}, townsperson, 107);
  ASSERT_EQ(second.code, 0);
  EXPECT_EQ(second.heroes.back()->HpRate, 3000);
  EXPECT_EQ(second.heroes.back()->Mp, 400);
  EXPECT_EQ(player().Money, money) << "hired for the run already";
  EXPECT_EQ(expedition(0, {}, {}, townsperson, 107).code, refused) << "it has fallen";
  EXPECT_EQ(expedition(0).code, 0) << "the heroes go on without it";

  EXPECT_EQ(resetExpedition().first, 0);
  EXPECT_EQ(expeditionInfo(), "none");

  EXPECT_EQ(towerInfo(), "none");
  ASSERT_EQ(tower(won, {106, 5000, 20}, {}, townsperson, 106).code, 0);
  EXPECT_EQ(towerInfo(), "106 106:5000:20");
  EXPECT_EQ(player().Money, money - 2'000 + 500 + 20 * player().Level);
  EXPECT_EQ(tower(0, {}, {}, townsperson, 107).code, refused) << "the climb has its own";
}

// The client learns the day's hires as it enters and again as the server's day turns, which lets
// them go: a hero hired the day before is paid for again, and the climb begins without one.
TEST_F(RunsTest, TheDaysHiresAreToldAtEntryAndEndWithTheDay) {
  visit->serverId = World::newServer;
  const EntityId townsperson(4242);
  GuildHall& guild = guildsOf(world, World::newServer).guilds.at(0);
  joinGuild(*visit, guild, *visit->character, guildMember);
  const auto mercenary = make<GuildMercenaryDB>();
  mercenary->playerId = townsperson;
  mercenary->role = newHero(106);
  mercenary->invaiteMoney = 2000;
  guild.mercenaries = {mercenary};
  player().CombatConfig.resize(Enums::CombatConfigType_Climb + 1);
  player().CombatConfig[Enums::CombatConfigType_Climb] = make<CombatConfigDB>();
  player().CombatConfig[Enums::CombatConfigType_Climb]->EnabledRoles = {101};
  rpc->handle_InitMercenaryList(owner, [this](const RecordList<MercenaryDB>& hired) {
    std::string pairs;
    for (const auto& pair : hired) pairs += " " + std::to_string(pair->roleId.value());
    pushes.push_back("hired [" + pairs + " ]");
  });
  runs().hiredToday.push_back(make<MercenaryDB>());
  runs().hiredToday.back()->playerId = townsperson;
  runs().hiredToday.back()->roleId = 105;
  enterCombat(*visit);
  flush();
  EXPECT_EQ(std::ranges::count(pushes, "hired [ 105 ]"), 1) << "as the player enters";
  player().Money = 10'000;

  ASSERT_EQ(tower(lost, {101, 5000, 20}, {}, townsperson, 106).code, 0);
  EXPECT_EQ(player().Money, 8'000);
  pushes.clear();
  world.advance(oneDay);
  flush();
  EXPECT_EQ(std::ranges::count(pushes, "hired [ ]"), 1) << "unasked, at the day's change";
  EXPECT_FALSE(runs().tower.hire.mercenary) << "the climb begins again";
  ASSERT_EQ(tower(lost, {}, {}, townsperson, 106).code, 0);
  EXPECT_EQ(player().Money, 6'000) << "hired on another day";
}

TEST_F(RunsTest, ResetsFollowTheirDailyLimitsAndCosts) {
  struct Case {
    const char* what;
    bool timeRift;
    int used;
    int rushItems;
    bool touched;
    bool boxWaits;
    std::pair<int, int> reset;
    int rushItemsAfter;
    /// A limited VIP level 1 that ends this many seconds from now.
    int limitedFor = 0;
  };
  const Case cases[] = {
      {"the day's one", false, 0, 0, true, false, {0, 1}, 0},
      {"the rush item beyond it", false, 1, 2, true, false, {0, 1}, 1},
      {"none left", false, 1, 0, true, false, {noResetsLeft, 1}, 0},
      {"nothing to reset", false, 0, 0, false, false, {refused, 0}, 0},
      {"a box waits", false, 0, 0, true, true, {refused, 0}, 0},
      {"the rift's second", true, 1, 0, true, false, {0, 2}, 0},
      {"the rift takes no rush item", true, 2, 1, true, false, {noResetsLeft, 2}, 1},
      {"a limited VIP level's second", false, 1, 0, true, false, {0, 2}, 0, 60},
      {"a limited VIP level that has ended", false, 1, 0, true, false, {noResetsLeft, 1}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player().LimtVipLevel = c.limitedFor != 0 ? 1 : 0;
    player().VipLimtEndTime = world.now() + c.limitedFor;
    StageRun& run = c.timeRift ? runs().timeRift : runs().expedition;
    run = {.step = c.touched ? 1 : 0, .boxTaken = !c.boxWaits, .resetsUsed = c.used};
    if (c.touched) run.heroes[101] = make<RoleDyncDB>();
    visit->addItem(Enums::ExpeditionRushId, c.rushItems - visit->countOf(Enums::ExpeditionRushId));
    EXPECT_EQ(c.timeRift ? resetTimeRift() : resetExpedition(), c.reset);
    EXPECT_EQ(visit->countOf(Enums::ExpeditionRushId), c.rushItemsAfter);
    if (c.reset.first == 0) {
      EXPECT_EQ(run.step, 0);
      EXPECT_TRUE(run.heroes.empty());
      EXPECT_EQ(run.enemies.size(), 5u) << "those of stage 1";
    }
  }
}

TEST_F(RunsTest, TheServersNextDayGivesTheResetsBackAndBeginsTheClimbAgain) {
  enterCombat(*visit);
  runs().expedition.resetsUsed = 1;
  runs().timeRift.resetsUsed = 2;
  runs().tower.passed = 1;
  std::vector<int> used;
  const auto ask = [&] {
    rpc->RequestExpeditionInfo().callback(
        owner, [&](int, int, int resets, auto&&...) { used.push_back(resets); });
    rpc->RequestTimeRiftInfo().callback(
        owner, [&](int, int, int resets, auto&&...) { used.push_back(resets); });
    rpc->RequestClimbInfo().callback(owner, [&](int passed, auto&&...) { used.push_back(passed); });
    flush();
  };
  ask();
  EXPECT_THAT(used, ElementsAre(1, 2, 1)) << "the first day keeps what the run began with";
  pushes.clear();
  used.clear();
  world.advance(oneDay);
  flush();
  EXPECT_THAT(pushes, ElementsAre("clear resets")) << "unasked, at the day's change";
  ask();
  EXPECT_THAT(used, ElementsAre(0, 0, 0));
}

TEST_F(RunsTest, TheRiftIsFoughtByTeamsOfFiveThatHoldNoHeroTwice) {
  struct Case {
    const char* what;
    int index;
    std::vector<int> heroes;
    int code;
  };
  const Case cases[] = {
      {"five heroes", 0, {101, 102, 103, 104, 105}, 0},
      {"one of them in another team", 1, {106, 101, 102, 103, 104}, refused},
      {"four", 1, {106, 101, 102, 103}, refused},
      {"a fourth team", 3, {106}, refused},
      {"a team changed", 0, {102, 103, 104, 105, 106}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(saveTeam(c.index, c.heroes), c.code) << c.what;
  ASSERT_EQ(runs().timeRift.teams.size(), 1u);

  EXPECT_EQ(timeRift(1, won).code, refused) << "no such team";
  const Entry fight = timeRift(0, won, {102, 0, 0, 103, 5000, 40});
  ASSERT_EQ(fight.code, 0);
  EXPECT_THAT(idsOf(fight.heroes), ElementsAre(102, 103, 104, 105, 106));
  EXPECT_THAT(pushes, ElementsAre("rift 1 0 [102:0:0 103:5000:40]", "end 1"));
  EXPECT_EQ(saveTeam(0, {101, 103, 104, 105, 106}), refused) << "the run has begun";

  const int money = player().Money;
  std::string rewards;
  rpc->OpenTimeRiftBox().callback(
      owner, [&](int result, const RecordList<ResourceDB>& box, const Enemies&) {
        rewards = std::to_string(result) + " " + rewardsOf(box);
      });
  flush();
  EXPECT_EQ(rewards, "0 1:0x700");
  EXPECT_EQ(player().Money, money + 700);
}

TEST_F(RunsTest, TheTowerIsClimbedLevelByLevelAndItsFloorRewardComesWithItsLastLevel) {
  const Entry first = tower(won, {101, 7000, 10});
  ASSERT_EQ(first.code, 0);
  EXPECT_EQ(first.enemies, "901:10000:0 901:10000:0");
  EXPECT_EQ(first.drops, "") << "no reward before the floor's last level";
  EXPECT_EQ(runs().tower.passed, 1);
  EXPECT_EQ(player().ClimbLevelTotalSerial, 1);

  EXPECT_EQ(tower(lost, {}, {slime, 5000, 0}).drops, "2:0x30");
  EXPECT_EQ(tower(0).enemies, "901:5000:0 901:0:0") << "the second slime has fallen";
  EXPECT_EQ(tower(0).heroes[0]->HpRate, 7000);

  EXPECT_EQ(tower(won).code, 0);
  EXPECT_EQ(player().Gold, 30) << "the floor's reward";
  int passed = -1;
  rpc->RequestClimbInfo().callback(owner, [&](int level, auto&&...) { passed = level; });
  flush();
  EXPECT_EQ(passed, 2);
  EXPECT_EQ(tower(won).code, refused) << "the top";
}

TEST_F(RunsTest, AFloorPassedBeforeIsSweptForATicketOrAGoldPieceALevel) {
  struct Case {
    const char* what;
    int best;
    int serial;
    int tickets;
    int gold;
    int code;
    int ticketsAfter;
    int goldAfter;
  };
  const Case cases[] = {
      {"a floor never passed", 1, 1, 1, 0, refused, 1, 0},
      {"not the next level", 2, 2, 1, 0, refused, 1, 0},
      {"for a ticket", 2, 1, 1, 0, 0, 0, 30},
      {"for two gold pieces", 2, 1, 0, 5, 0, 0, 33},
      {"with too little gold", 2, 1, 0, 1, refused, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runs().tower = {};
    player().ClimbLevelTotalSerial = c.best;
    player().Gold = c.gold;
    visit->addItem(Enums::ITEMID_SWEEP, c.tickets - visit->countOf(Enums::ITEMID_SWEEP));
    const int money = player().Money;
    int code = -100;
    std::size_t levels = 0;
    std::string rewards;
    rpc->SweepClimbLevel(c.serial).callback(owner,
                                            [&](int result, const RecordList<SweepResource>& runs,
                                                const RecordList<ResourceDB>& floor) {
                                              code = result;
                                              levels = runs.size();
                                              rewards = rewardsOf(floor);
                                            });
    flush();
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(visit->countOf(Enums::ITEMID_SWEEP), c.ticketsAfter);
    EXPECT_EQ(player().Gold, c.goldAfter);
    if (c.code != 0) continue;
    EXPECT_EQ(levels, 2u);
    EXPECT_EQ(rewards, "2:0x30") << "the floor's reward";
    EXPECT_EQ(player().Money, money + 2 * 520);
    EXPECT_EQ(runs().tower.passed, 2);
  }
}

TEST_F(RunsTest, ThePlayerIsRankedAmongTheTownsfolkOnceTheTowerIsBegun) {
  const auto rank = [this] {
    std::pair<int, std::size_t> got;
    rpc->RequestClimbRanks().callback(owner, [&](int own, const RecordList<ClimbLevelRankDB>& all) {
      got = {own, all.size()};
      for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_GE(all[i - 1]->SerialId, all[i]->SerialId);
    });
    flush();
    return got;
  };
  EXPECT_EQ(rank(), std::make_pair(0, std::size_t{20})) << "no place before the first level";
  player().ClimbLevelTotalSerial = 2;
  EXPECT_EQ(rank(), std::make_pair(21, std::size_t{21}))
      << "at the top of a tower of two levels, after the townsfolk who were there before";
}

TEST_F(RunsTest, AModeWhoseGateIsShutOrWhoseBandHasFallenCannotBeFought) {
  runs().tower.heroes[101] = make<RoleDyncDB>();
  runs().tower.heroes[101]->RoleId = 101;
  visit->player().CombatConfig.resize(Enums::CombatConfigType_Climb + 1);
  visit->player().CombatConfig[Enums::CombatConfigType_Climb] = make<CombatConfigDB>();
  visit->player().CombatConfig[Enums::CombatConfigType_Climb]->EnabledRoles = {101};
  EXPECT_EQ(tower(0).code, noHeroStanding);

  sheets.add(SheetOpenActionData{.ID = WindowIds::WINDOW_BURNINGEXPEDITION, .OpenLevel = 20});
  EXPECT_EQ(expedition(0).code, refused);
  player().Level = 20;
  EXPECT_EQ(expedition(0).code, 0);
}

TEST_F(RunsTest, ThePumpkinBasketComesOnceADayWhileTheFestivalLasts) {
  serveTown(*visit);
  const auto collect = [this] {
    std::string got;
    rpc->GetPumpkinRewards().callback(owner, [&](int result, const RecordList<ResourceDB>& basket) {
      got = std::to_string(result) + " " + rewardsOf(basket);
    });
    flush();
    return got;
  };
  EXPECT_EQ(collect(), "2 ") << "nobody hands it out";
  sheets.add(SheetNPCData{.ID = 30, .Type = 6});
  EXPECT_EQ(collect(), "0 1:0x3000");
  EXPECT_EQ(collect(), "1 ");
  world.advance(oneDay);
  EXPECT_EQ(collect(), "0 1:0x3000");
  EXPECT_EQ(player().Money, 6000);
}

TEST_F(RunsTest, TheGameMastersBoostsRaiseThePlayerAndTheBand) {
  serveDebug(*visit);
  sheets.add(SheetPartnerInfoData{.RoleId = 107});
  sheets.add(SheetRoleData{.ID = 107, .RoleType = GameEnums::RoleType_Partner});
  const auto levels = [this] {
    std::vector<int> result{player().Level};
    for (const auto& hero : visit->character->roles) result.push_back(hero->Level);
    return result;
  };
  rpc->NBSet(9);
  rpc->NBSet(2);
  flush();
  EXPECT_THAT(levels(), ElementsAre(35, 35, 35, 35, 35, 35, 35));
  rpc->NBSet(1);
  flush();
  EXPECT_THAT(levels(), ElementsAre(40, 40, 40, 40, 40, 40, 40, 40))
      << "as far as the sheets go, with the hero who was missing";
  rpc->NBSet(0);
  flush();
  EXPECT_EQ(player().Level, 40) << "a boost lowers nothing";
  EXPECT_TRUE(unanswered.empty());
}

TEST_F(RunsTest, AScriptedRiftBoxHoldsWhatTheScriptSaysOnce) {
  const auto open = [&] {
    Box box;
    rpc->OpenTimeRiftBox().callback(
        owner, [&](int result, const RecordList<ResourceDB>& rewards, const Enemies& enemies) {
          box = {result, rewardsOf(rewards), enemies.size()};
        });
    flush();
    return box;
  };
  runs().timeRift.step = 1;
  runs().timeRift.boxTaken = false;
  visit->nextRiftBox = RecordList<ResourceDB>{ResourceDB::create(1, 1234567)};
  const auto money = player().Money.value();
  EXPECT_EQ(open().rewards, "1:0x1234567");
  EXPECT_EQ(player().Money, money + 1234567);
  EXPECT_FALSE(visit->nextRiftBox);

  runs().timeRift.boxTaken = false;
  EXPECT_NE(open().rewards, "1:0x1234567");
}

}  // namespace
}  // namespace pelor::sandbox
