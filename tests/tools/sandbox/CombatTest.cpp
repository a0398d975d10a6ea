#include <tuple>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetDailyActivityTypeData.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/DailyActCombatData.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/ItemDB.h"
#include "game/records/LevelStarDB.h"
#include "game/records/MarketStateDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/SweepResource.h"
#include "game/rules/GameEnums.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/CombatInfo.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/SpanRank.h"

namespace pelor::sandbox {

void serveKingWar(Visit& visit);
namespace {

using testing::ElementsAre;

constexpr int slime = 900;
constexpr int won = 1;
constexpr int lost = 2;
constexpr int challengeLevel = 31001;
constexpr std::int64_t oneDay = 24 * 60 * 60 * 1000;

/// One client, played by the test, whose requests reach the sandbox's fights. Level 1 and 2 make
/// chapter 1, and level 2 carries the elite level 10000.
class CombatTest : public testing::Test, public SandboxClient {
 protected:
  CombatTest() {
    sheets.add(SheetRolePropTypeData{.ID = 0});
    // Nobody can hurt anybody.
    sheets.add(SheetSpellData{
        .ID = 1, .UseType = SpellEnums::SpellUseType_Normal, .CastDistance = 60, .cdTime = 1000});
    for (const int hero : {101, 102, 103}) {
      sheets.add(SheetRoleData{
          .ID = hero, .Level = 1, .RoleType = GameEnums::RoleType_Partner, .Spell5 = 1});
      sheets.add(
          SheetPartnerInfoData{.RoleId = hero, .SoulStoneID = 3000 + hero, .InitStarLevel = 1});
      sheets.add(SheetPartnerQualityInfoData{.RoleID = hero, .Quality = 1, .MaxHp = 1000});
    }
    sheets.add(SheetRoleData{.ID = slime,
                             .Level = 1,
                             .RoleType = GameEnums::RoleType_Monster,
                             .Spell5 = 1,
                             .MaxHp = 100});
    sheets.add<SheetDungeonLevelData>(
        {{.ID = 1,
          .Type = 1,
          .DungeonId = 1,
          .CostPower = 6,
          .Money = 100,
          .Exp = 20,
          .LevelRewardId = 7001},
         {.ID = 2, .Type = 1, .DungeonId = 1, .CostPower = 6, .Money = 100, .Exp = 20},
         {.ID = 10000, .Type = 2, .DungeonId = 1, .CostPower = 12, .SoulStoneID = 3101},
         {.ID = challengeLevel,
          .Type = 3,
          .Money = 10,
          .LevelRewardId = 7002,
          .WorldRewardId = 7003}});
    sheets.add(SheetDailyActivityTypeData{.ID = 1, .CombatTimes = 2});
    sheets.add(SheetDailyDifficultyActivityData{
        .Type = 1, .Difficulty = 1, .LevelId = challengeLevel, .OpenLevel = 1});
    sheets.add(SheetLevelConfigData{.ID = 2, .EliteLevelId = 10000});
    sheets.add<SheetLevelCombatData>({{.LevelId = 1, .SerialId = 1, .CombatId = 11},
                                      {.LevelId = 2, .SerialId = 1, .CombatId = 21},
                                      {.LevelId = challengeLevel, .SerialId = 1, .CombatId = 21}});
    sheets.add<SheetLevelMonsterData>({{.CombatId = 11, .MonsterId = slime, .PosX = 500},
                                       {.CombatId = 21, .MonsterId = slime, .PosX = 500}});
    sheets.add<SheetRewardData>({{.ID = 7001, .rewardType = 7, .RewardId = 1005, .RewardNum = 1},
                                 {.ID = 7001, .rewardType = 1, .RewardNum = 50},
                                 {.ID = 7002, .rewardType = 7, .RewardId = 21, .RewardNum = 2},
                                 {.ID = 7003, .rewardType = 7, .RewardId = 21, .RewardNum = 1}});
    sheets.add<SheetVipLevelData>(
        {{.Level = 0, .ResetEliteLevelTimes = 0}, {.Level = 6, .ResetEliteLevelTimes = 2}});

    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    listen();
  }

  /// Enters the level and reports its end, as the client's simulator would; gives the code of the
  /// entry.
  int fight(int levelId, int flag = won, int deaths = 0, EntityId mercenaryOwner = {},
            int mercenaryRoleId = 0) {
    int code = -100;
    rpc->RequestLocalDungeonCombat(levelId, mercenaryOwner, mercenaryRoleId)
        .callback(owner, [&](int result, const RecordList<CombatRoleDB>& roles,
                             const RecordList<ResourceDB>&, const RecordList<ResourceDB>&) {
          code = result;
          roster = roles;
        });
    flush();
    if (code == 0) {
      rpc->LocalCombatEnd(flag, deaths, {}, {});
      flush();
    }
    return code;
  }

  /// The same for the first daily challenge.
  int challenge(int flag, int type = 1, EntityId mercenaryOwner = {}, int mercenaryRoleId = 0) {
    int code = -100;
    rpc->RequestDailyDifficultyActivityCombat(type, 1, mercenaryOwner, mercenaryRoleId)
        .callback(owner,
                  [&](int result, const RecordList<CombatRoleDB>& roles, const auto&, const auto&) {
                    code = result;
                    roster = roles;
                  });
    flush();
    if (code == 0) {
      rpc->LocalCombatEnd(flag, 0, {}, {});
      flush();
    }
    return code;
  }

  void listen() {
    rpc->handle_CombatEnd(owner,
                          [this](int flag, const RecordList<ResourceDB>& rewards, int extra) {
                            pushes.push_back("CombatEnd");
                            end = {flag, extra};
                            endRewards = rewards;
                          });
    rpc->handle_UpdateLevelInfo(owner, [this](const Ref<LevelStarDB>& stars) {
      pushes.push_back("UpdateLevelInfo " + std::to_string(stars->Id.value()) + " " +
                       std::to_string(stars->Star.value()));
    });
    rpc->handle_UpdateNormalMaxLevelId(owner, [this](int id) {
      pushes.push_back("UpdateNormalMaxLevelId " + std::to_string(id));
    });
    rpc->handle_UpdatedPartnerExp(owner, [this](int roleId, int, int) {
      pushes.push_back("UpdatedPartnerExp " + std::to_string(roleId));
    });
    rpc->handle_UpdateEliteLevelInfo(owner, [this](const Ref<EliteLevelDB>& record) {
      elite = {record->CombatTimes, record->ResetTimes};
    });
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
  RecordList<CombatRoleDB> roster;
  std::pair<int, int> end{0, 0};
  RecordList<ResourceDB> endRewards;
  std::pair<int, int> elite{0, 0};
};

int amountOf(const RecordList<ResourceDB>& rewards, int type, int arg = 0) {
  for (const auto& reward : rewards) {
    if (reward->Type == type && reward->Arg == arg) return reward->Num;
  }
  return 0;
}

TEST_F(CombatTest, AWonLevelTellsItsGainsAndProgressBeforeItsEnd) {
  ASSERT_EQ(fight(1, won, 1), 0);

  EXPECT_EQ(roster.size(), 3u);
  EXPECT_EQ(end, std::make_pair(won, 2)) << "one hero lost leaves two stars";
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_Money), 150);
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_PlayerExp), 20);
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_Item, 1005), 1);
  EXPECT_EQ(visit->countOf(1005), 1);
  EXPECT_EQ(player().Money, 150);
  EXPECT_EQ(player().Power, 54);
  EXPECT_EQ(player().MaxNormalDungeonId, 1);
  EXPECT_EQ(pushes, (std::vector<std::string>{"UpdateLevelInfo 1 2", "UpdateNormalMaxLevelId 1",
                                              "UpdatedPartnerExp 101", "UpdatedPartnerExp 102",
                                              "UpdatedPartnerExp 103", "CombatEnd"}));
  EXPECT_TRUE(unanswered.empty());
}

// The level's drops and the world's hold the same elixir: the victory lists it once, with both.
TEST_F(CombatTest, AnItemThatTheLevelAndTheWorldBothDropIsToldOnceWithTheirSum) {
  ASSERT_EQ(challenge(won), 0);
  const auto elixirs = std::ranges::count_if(endRewards, [](const auto& reward) {
    return reward->Type == Enums::eResourceType_Item && reward->Arg == 21;
  });
  EXPECT_EQ(elixirs, 1);
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_Item, 21), 3);
  EXPECT_EQ(visit->countOf(21), 3);
}

// Level 1 gives player and heroes 20 experience each; a hero needs 5 for each level, and may not
// pass the player's level.
TEST_F(CombatTest, TheHeroesExperienceStopsAtTheCapOfThePlayersLevelAfterTheFight) {
  sheets.add<SheetPartnerLevelUpData>({{.Level = 1, .NeedExp = 5},
                                       {.Level = 2, .NeedExp = 5},
                                       {.Level = 3, .NeedExp = 5},
                                       {.Level = 4, .NeedExp = 5},
                                       {.Level = 5, .NeedExp = 5}});
  const struct {
    int playerNeed;
    int playerLevel;
    int heroLevel;
  } cases[] = {{1000, 1, 1}, {10, 2, 2}};
  for (const auto [playerNeed, playerLevel, heroLevel] : cases) {
    sheets.add<SheetRoleLevelData>({{.Level = 1, .NeedExp = playerNeed, .PartnerLevel = 1},
                                    {.Level = 2, .NeedExp = 1000, .PartnerLevel = 2},
                                    {.Level = 3, .NeedExp = 1000, .PartnerLevel = 3}});
    visit->character = world.create(World::newServer, "ann" + std::to_string(playerNeed), "", 0);
    ASSERT_EQ(fight(1), 0);
    EXPECT_EQ(player().Level, playerLevel);
    for (const auto& hero : visit->character->roles) {
      EXPECT_EQ(hero->Level, heroLevel) << "after a player's need of " << playerNeed;
      EXPECT_EQ(hero->Exp, 5) << "a full bar, the rest lost";
    }
  }
}

TEST_F(CombatTest, StarsKeepTheBestAndALostFightGivesNothing) {
  fight(1, won, 0);
  pushes.clear();
  fight(1, won, 2);
  EXPECT_EQ(pushes[0], "UpdateLevelInfo 1 3") << "a worse win keeps three stars";
  EXPECT_EQ(end.second, 1);

  const int money = player().Money;
  pushes.clear();
  fight(1, lost, 3);
  EXPECT_EQ(end, std::make_pair(lost, 0));
  EXPECT_EQ(pushes, std::vector<std::string>{"CombatEnd"});
  EXPECT_EQ(player().Money, money);
}

TEST_F(CombatTest, AWonLevelCountsForTheCrossServerRankingAndALostOneDoesNot) {
  world.spanRanking = SpanRanking{.startTime = world.now() - 10, .endTime = world.now() + 100};
  fight(1, lost, 3);
  EXPECT_EQ(spanPoints(world, *visit->character), 0);
  fight(1, won, 0);
  fight(1, won, 0);
  // Each campaign level passed: 5 points.
  EXPECT_EQ(spanPoints(world, *visit->character), 10);
}

TEST_F(CombatTest, OnlyOpenLevelsWithTriesLeftCanBeEntered) {
  EXPECT_EQ(fight(2), refused) << "level 1 comes first";
  EXPECT_EQ(fight(10000), refused) << "its carrier is not passed";
  EXPECT_EQ(fight(404), refused);
  fight(1);
  fight(2);
  player().Power = 100;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(fight(10000), 0);
  EXPECT_EQ(elite, std::make_pair(3, 0));
  EXPECT_EQ(fight(10000), noTriesLeft);
  world.clockOffsetMillis += oneDay;
  EXPECT_EQ(fight(10000), 0) << "a new day";
  EXPECT_EQ(elite, std::make_pair(1, 0));

  player().Power = 5;
  EXPECT_EQ(fight(1), refused) << "too little power";
}

TEST_F(CombatTest, TheEndOfAFightNeverBegunOrLeftGivesNothing) {
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  ASSERT_EQ(fight(1, won), 0);
  pushes.clear();
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  EXPECT_TRUE(pushes.empty()) << "a second report of the same fight";

  rpc->RequestLocalDungeonCombat(1, EntityId(), 0);
  rpc->QuitCombat();
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  EXPECT_TRUE(pushes.empty()) << "a fight that was left";
  EXPECT_EQ(player().MaxNormalDungeonId, 1);
}

TEST_F(CombatTest, SweepsNeedThreeStarsAndPayWithTicketsThenGold) {
  fight(1, won, 1);
  const auto sweep = [this](int times) {
    int code = -100;
    std::size_t runs = 0;
    rpc->SweepLevel(1, times).callback(owner, [&](int result, const RecordList<SweepResource>& list,
                                                  const RecordList<ResourceDB>&) {
      code = result;
      runs = list.size();
    });
    flush();
    return std::make_pair(code, runs);
  };
  player().VipLevel = 6;
  player().Gold = 100;
  player().Power = 60;
  EXPECT_EQ(sweep(1).first, refused) << "two stars only";

  fight(1, won, 0);
  visit->addItem(Enums::ITEMID_SWEEP, 4);
  player().Power = 59;
  EXPECT_EQ(sweep(10).first, refused) << "power for nine runs only";
  EXPECT_EQ(sweep(9), std::make_pair(0, std::size_t{9}));
  EXPECT_EQ(visit->countOf(Enums::ITEMID_SWEEP), 0);
  EXPECT_EQ(player().Gold, 95);
  EXPECT_EQ(player().Power, 5);
  EXPECT_EQ(visit->countOf(1005), 11);

  player().VipLevel = 0;
  player().Power = 60;
  EXPECT_EQ(sweep(1).first, refused) << "no ticket, and gold alone needs VIP level 1";
}

TEST_F(CombatTest, ASweepsRunsAreWonFightsToTheBlackMarket) {
  fight(1, won, 0);
  world.movesByItself = true;
  int markets = 0;
  rpc->handle_UpdateBlackMarket(owner, [&](const Ref<BlackMarketDB>&) { ++markets; });
  const auto sweep = [this](int times) {
    int code = -100;
    rpc->SweepLevel(1, times).callback(
        owner, [&](int result, const RecordList<SweepResource>&, const RecordList<ResourceDB>&) {
          code = result;
        });
    flush();
    return code;
  };
  player().VipLevel = 6;
  player().Power = 60;
  visit->addItem(Enums::ITEMID_SWEEP, 3);
  // Enough soul stones of a hero of the band to pay the cheapest offer.
  visit->addItem(3101, 20);
  ASSERT_EQ(sweep(2), 0);
  EXPECT_EQ(markets, 0);
  ASSERT_EQ(sweep(1), 0);
  EXPECT_EQ(markets, 1) << "the third won fight opens it";
}

// In a world that moves by itself, every fifth won fight (a sweep's runs among them) opens the
// mystic or the gem shop for two hours and ten minutes, the one closed the longer first, while one
// of them is closed; a world that a test moves opens them only when told.
TEST_F(CombatTest, EveryFifthWonFightOpensTheMysticOrTheGemShopForAWhileInTurn) {
  test::TestRuntime runtime;
  std::vector<std::tuple<int, int, int>> opened;
  rpc->handle_ChangeShopState(owner, [&](const Ref<MarketStateDB>& market) {
    opened.emplace_back(market->Type, market->MarketState, market->MarketCloseTime);
  });
  const auto win = [&](int times) {
    for (int i = 0; i < times; ++i) {
      player().Power = 100;
      ASSERT_EQ(fight(1), 0);
    }
  };
  constexpr int forAWhile = MarketStateDB::openForATime;
  win(10);
  EXPECT_THAT(opened, testing::IsEmpty()) << "the world moves only as the test moves it";

  world.movesByItself = true;
  win(4);
  EXPECT_THAT(opened, testing::IsEmpty());
  win(1);
  const int first = world.now() + 7800;
  EXPECT_THAT(opened, testing::ElementsAre(std::tuple(Enums::ShopType_Mystical, forAWhile, first)));
  world.advance(60 * 1000);
  win(5);
  const int second = world.now() + 7800;
  ASSERT_EQ(opened.size(), 2U);
  EXPECT_EQ(opened[1], std::tuple(Enums::ShopType_Gem, forAWhile, second));
  win(5);
  EXPECT_EQ(opened.size(), 2U) << "both are open";
  // Both have closed: the mystic shop, closed the longer, opens at the next win, as the wins were
  // counted meanwhile; then the five runs of a sweep open the gem shop.
  world.advance((7800LL + 1) * 1000);
  win(1);
  ASSERT_EQ(opened.size(), 3U);
  EXPECT_EQ(std::get<0>(opened[2]), Enums::ShopType_Mystical);
  player().VipLevel = 6;
  player().Power = 60;
  visit->addItem(Enums::ITEMID_SWEEP, 5);
  int code = -100;
  rpc->SweepLevel(1, 5).callback(owner, [&](int result, const RecordList<SweepResource>&,
                                            const RecordList<ResourceDB>&) { code = result; });
  flush();
  ASSERT_EQ(code, 0);
  ASSERT_EQ(opened.size(), 4U);
  EXPECT_EQ(std::get<0>(opened[3]), Enums::ShopType_Gem);
}

// The client shows the black market's notice after the shops', in the same slot: a market of the
// world's own that would open at the same win as a shop waits for the next win.
TEST_F(CombatTest, TheBlackMarketWaitsForTheWinAfterAShopThatOpenedByItself) {
  test::TestRuntime runtime;
  world.movesByItself = true;
  std::vector<int> shops;
  int markets = 0;
  rpc->handle_ChangeShopState(
      owner, [&](const Ref<MarketStateDB>& market) { shops.push_back(market->Type); });
  rpc->handle_UpdateBlackMarket(owner, [&](const Ref<BlackMarketDB>&) { ++markets; });
  player().VipLevel = 6;
  player().Power = 60;
  visit->addItem(Enums::ITEMID_SWEEP, 5);
  visit->addItem(3101, 20);
  fight(1, won, 0);
  int code = -100;
  rpc->SweepLevel(1, 4).callback(owner, [&](int result, const RecordList<SweepResource>&,
                                            const RecordList<ResourceDB>&) { code = result; });
  flush();
  ASSERT_EQ(code, 0);
  EXPECT_THAT(shops, testing::ElementsAre(Enums::ShopType_Mystical)) << "the fifth won fight";
  EXPECT_EQ(markets, 0) << "the fifth won fight opened a shop";
  player().Power = 100;
  ASSERT_EQ(fight(1), 0);
  EXPECT_EQ(markets, 1);
  EXPECT_EQ(shops.size(), 1U);
}

TEST_F(CombatTest, AnEliteLevelIsResetWithTheItemOrForGold) {
  fight(1);
  fight(2);
  player().Power = 100;
  for (int i = 0; i < 3; ++i) fight(10000);
  const auto reset = [this] {
    int code = -100;
    rpc->ResetEliteLevel(10000).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  };
  EXPECT_EQ(reset(), refused) << "VIP level 0 allows no reset";
  visit->addItem(Enums::vipEliteId, 1);
  EXPECT_EQ(reset(), 0);
  EXPECT_EQ(elite, std::make_pair(0, 1));
  EXPECT_EQ(visit->countOf(Enums::vipEliteId), 0);

  // A limited VIP level stands in for the paid one while it lasts.
  player().LimtVipLevel = 6;
  player().VipLimtEndTime = world.now();
  player().Gold = 60;
  EXPECT_EQ(reset(), refused) << "the limited level has ended";
  player().VipLimtEndTime = world.now() + 60;
  EXPECT_EQ(reset(), 0);
  EXPECT_EQ(player().Gold, 10) << "the second reset of the day costs 50";
  player().VipLevel = 6;
  player().Gold = 100;
  EXPECT_EQ(reset(), refused) << "VIP level 6 allows two";
}

TEST_F(CombatTest, LineUpsAreKeptOnlyOfHeroesThePlayerOwns) {
  const auto save = [this](int type, std::vector<int> heroes) {
    int code = -100;
    rpc->UpdateFormation(type, heroes).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  };
  EXPECT_EQ(save(0, {103, 0, 101}), 0);
  EXPECT_EQ(save(0, {104}), refused);
  EXPECT_EQ(save(0, {101, 101}), refused);
  EXPECT_EQ(save(10001, {101}), refused);
  fight(1);
  ASSERT_EQ(roster.size(), 2u);
  EXPECT_EQ(roster[0]->roleId, 103);
  EXPECT_EQ(roster[1]->roleId, 101);

  int created = -100;
  rpc->CreateLadderTeam({102}).callback(owner, [&](int result, const auto&) { created = result; });
  std::vector<int> ladderBand;
  rpc->RequestLadderCombat(0).callback(owner, [&](int, int, const RecordList<CombatRoleDB>& atk,
                                                  const auto&, const auto&, int, int) {
    for (const auto& role : atk) ladderBand.push_back(role->roleId);
  });
  flush();
  EXPECT_EQ(created, 1) << "a ladder team takes five heroes of level 50";
  EXPECT_TRUE(ladderBand.empty()) << "without a team there is no ladder fight";
}

TEST_F(CombatTest, TheServerSettlesTheFightsThatItSeeds) {
  int seed = 0;
  rpc->RequestArenaCombat(1).callback(owner, [&](int result, int s, const auto&, const auto& def) {
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(def.empty());
    seed = s;
  });
  player().ArenaCombatTime = 1;
  flush();
  EXPECT_NE(seed, 0);
  EXPECT_EQ(player().ArenaCombatTime, 0);
  // Nobody can hurt anybody, so the fight runs out of time and is lost, whatever the client says.
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  EXPECT_EQ(end.first, lost);

  int code = 0;
  rpc->RequestArenaCombat(1).callback(
      owner, [&](int result, int, const auto&, const auto&) { code = result; });
  flush();
  EXPECT_EQ(code, refused) << "no tries left and no ticket";
}

TEST_F(CombatTest, TheArenaLogKeepsTheLastTenFightsUnreadUntilTheLogIsOpened) {
  // An entry to the arena tells the ladder's next rewards, at an hour of the server's time zone.
  test::TestRuntime runtime;
  std::vector<std::pair<int, bool>> added;
  rpc->handle_AddArenaMessage(owner, [&](const Ref<ArenaMessageDB>& line) {
    added.emplace_back(line->CombatResult, line->IsReaded);
  });
  RecordList<ArenaMessageDB> log;
  rpc->handle_InitArenaMessages(owner, [&](const std::optional<RecordList<ArenaMessageDB>>& all) {
    log = all.value_or(RecordList<ArenaMessageDB>());
  });
  enterArena(*visit);
  flush();
  EXPECT_TRUE(log.empty()) << "a newcomer's";

  player().ArenaCombatTime = 1;
  rpc->RequestArenaCombat(1);
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  townsfolkChallenge(*visit);
  flush();
  EXPECT_THAT(added, testing::ElementsAre(std::pair{lost, true}, std::pair{won, false}))
      << "the player's own fight is read; the defence held against the first challenger";

  for (int i = 0; i < 10; ++i) townsfolkChallenge(*visit);
  rpc->ReadArenaMessage();
  flush();
  enterArena(*visit);
  flush();
  ASSERT_EQ(log.size(), 10u);
  EXPECT_TRUE(std::ranges::all_of(log, [](const auto& line) { return line->IsReaded; }));
  EXPECT_EQ(log.front()->VideoId, 3) << "the oldest two are gone";

  visit->character = world.find(World::veteranServer, "vet");
  enterArena(*visit);
  flush();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_FALSE(log.back()->IsReaded) << "the veteran's last defence";
  EXPECT_TRUE(log.front()->IsReaded);
}

// A line of the log names the player challenged, with the player's rank after the fight, and its
// replay is that fight: its seed and both bands, whose outcome is the line's. So for a challenge of
// the player's defence, which the sandbox plays out.
TEST_F(CombatTest, AnArenaLineNamesTheOpponentAndItsReplayIsTheFight) {
  RecordList<ArenaMessageDB> added;
  rpc->handle_AddArenaMessage(owner,
                              [&](const Ref<ArenaMessageDB>& line) { added.push_back(line); });
  struct Fought {
    int seed = 0;
    std::vector<int> attackers, defenders;
  };
  const auto ids = [](const RecordList<CombatRoleDB>& roles) {
    std::vector<int> roleIds;
    for (const auto& role : roles) roleIds.push_back(role->roleId);
    return roleIds;
  };
  Fought fought;
  player().ArenaCombatTime = 1;
  rpc->RequestArenaCombat(1).callback(owner, [&](int, int seed, const auto& atk, const auto& def) {
    fought = {seed, ids(atk), ids(def)};
  });
  rpc->LocalCombatEnd(won, 0, {}, {});
  flush();
  townsfolkChallenge(*visit);
  flush();
  ASSERT_EQ(added.size(), 2U);
  const auto townsfolk = cityPlayers(visit->serverId);
  ASSERT_GE(townsfolk.size(), 2U);
  const int first = arenaFolkAt(visit->character->arena, 1);
  ASSERT_GE(first, 0);
  const auto& holder = *townsfolk[static_cast<std::size_t>(first)];
  EXPECT_EQ(added[0]->PlayerId, holder.Id) << "the holder of rank 1";
  EXPECT_EQ(added[0]->Name, holder.Name);
  EXPECT_EQ(added[0]->Level, holder.Level);
  EXPECT_EQ(added[0]->Rank, newcomerArenaRank) << "lost, the player keeps its rank";
  EXPECT_NE(added[1]->PlayerId, player().entityId);

  for (const auto& line : added) {
    SCOPED_TRACE(line->VideoId.value());
    Fought replayed;
    Ref<ArenaPlayerDB> attacker, defender;
    auto info = make<sim::CombatInfo>(Enums::CombatType_Arena);
    rpc->RequestArenaCombatVideo(line->VideoId)
        .callback(owner, [&](int result, int seed, const Ref<ArenaPlayerDB>& atkDB,
                             const RecordList<CombatRoleDB>& atk, const Ref<ArenaPlayerDB>& defDB,
                             const RecordList<CombatRoleDB>& def) {
          EXPECT_EQ(result, 0);
          replayed = {seed, ids(atk), ids(def)};
          attacker = atkDB;
          defender = defDB;
          info->isServerCombat = true;
          info->randomSeed = seed;
          info->attackRoles = atk;
          info->defendRoles = def;
        });
    flush();
    ASSERT_TRUE(attacker && defender);
    const bool playerAttacked = attacker->Id == player().entityId;
    EXPECT_EQ((playerAttacked ? defender : attacker)->Id, line->PlayerId);
    const int attackerOutcome = playOut(info);
    EXPECT_EQ(line->CombatResult, playerAttacked ? attackerOutcome : won + lost - attackerOutcome);
    if (line == added[0]) {
      EXPECT_EQ(replayed.seed, fought.seed);
      EXPECT_EQ(replayed.attackers, fought.attackers);
      EXPECT_EQ(replayed.defenders, fought.defenders);
    } else {
      EXPECT_FALSE(playerAttacked) << "the townsperson challenged the player";
      std::vector<int> defence;
      for (const auto& hero : visit->character->roles) defence.push_back(hero->RoleId);
      EXPECT_EQ(replayed.defenders, defence) << "its defence: without a saved one, its heroes";
    }
  }
}

TEST_F(CombatTest, TheOpeningFightEndsWithAHeroWonOrLost) {
  player().PlayerState = 0;
  std::vector<int> joined;
  rpc->handle_AddPartner(owner, [&](const Ref<Role>& hero) { joined.push_back(hero->RoleId); });
  for (const int flag : {lost, won}) {
    rpc->RequestLocalOpeningDramaCombat();
    rpc->LocalCombatEnd(flag, 0, {}, {});
    flush();
  }
  EXPECT_EQ(joined, std::vector<int>{104}) << "only once";
  EXPECT_EQ(amountOf(endRewards, Enums::eResourceType_PARTNER, 104), -1)
      << "the second time the hero is already in the band";
  EXPECT_TRUE(player().getPlayerState(Player::PlayerState_OpeningDramaCombat));
}

TEST_F(CombatTest, AWonChallengeUsesOneOfTheDaysTriesUntilTheDayChanges) {
  // What the client would count: all of the counters at once, or one of them.
  std::vector<std::string> told;
  rpc->handle_InitDailyActivityCombatTimes(
      owner, [&](const RecordList<DailyActCombatData>& counters) {
        for (const auto& counter : counters) {
          if (counter->Type == 1) told.push_back("all " + std::to_string(counter->Times.value()));
        }
      });
  rpc->handle_UpdateDailyActivityCombatTimes(owner, [&](const Ref<DailyActCombatData>& counter) {
    told.push_back(std::to_string(counter->Type.value()) + " " +
                   std::to_string(counter->Times.value()));
  });
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(challenge(lost), 0);
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(challenge(won), noTriesLeft);
  world.clockOffsetMillis += oneDay;
  EXPECT_EQ(challenge(won), 0);
  EXPECT_THAT(told, testing::ElementsAre("all 0", "1 1", "1 2", "all 0", "1 1"));
}

TEST_F(CombatTest, TheDaysPurchasesThatTheVipLevelLimitsBeginAgainWithTheDay) {
  EXPECT_EQ(challenge(won), 0);
  player().ArenaResetCombatTime = 2;
  player().BoughtPowerTime = 3;
  player().BoughtMoneyTime = 4;
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(player().BoughtPowerTime.value(), 3) << "the same day";
  world.clockOffsetMillis += oneDay;
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(player().ArenaResetCombatTime.value(), 0);
  EXPECT_EQ(player().BoughtPowerTime.value(), 0);
  EXPECT_EQ(player().BoughtMoneyTime.value(), 0);
}

TEST_F(CombatTest, AChallengesTicketPaysOnceTheTriesAreUsedUpAndNoneIsFoughtWhileItCools) {
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(challenge(won), 0);
  visit->addItem(279, 1);
  EXPECT_EQ(challenge(won), 0);
  EXPECT_EQ(visit->countOf(279), 0);
  EXPECT_EQ(challenge(won), noTriesLeft);

  world.clockOffsetMillis += oneDay;
  EXPECT_EQ(challenge(won), 0);
  challengeCounter(*visit, 1)->CDTime = world.now() + 60;
  EXPECT_NE(challenge(won), 0);
  world.clockOffsetMillis += 61'000;
  EXPECT_EQ(challenge(won), 0);
}

TEST_F(CombatTest, OneBossIsOpenADayAndTheBossesTakeTurns) {
  const std::vector<int> bosses{9, 10, 11};
  for (const int type : bosses) {
    sheets.add(SheetDailyActivityTypeData{.ID = type, .CombatTimes = 1});
    sheets.add(SheetDailyDifficultyActivityData{
        .Type = type, .Difficulty = 1, .LevelId = challengeLevel, .OpenLevel = 1});
  }
  const auto after = [&](int boss) { return boss == bosses.back() ? bosses.front() : boss + 1; };
  int previous = 0;
  for (int day = 0; day < 4; ++day) {
    SCOPED_TRACE(day);
    std::vector<int> open;
    for (const int type : bosses) {
      if (challengeCounter(*visit, type)) open.push_back(type);
    }
    ASSERT_EQ(open.size(), 1u);
    const int boss = open.front();
    if (previous) {
      EXPECT_EQ(boss, after(previous));
    }
    // A boss that is not open today, as yesterday's in a window left open across the turn, has
    // no tries left today, which the client says.
    EXPECT_EQ(challenge(won, after(boss)), noTriesLeft) << "a closed boss";
    EXPECT_EQ(challenge(won, boss), 0);
    previous = boss;
    world.clockOffsetMillis += oneDay;
  }
}

// A member of a guild hires the heroes that the other members have stationed in its camp: the
// price goes to what the hero has earned its owner, and the hero fights beside the line-up. A hero
// hired today fights again that day for nothing.
TEST_F(CombatTest, AGuildMercenaryIsHiredForItsPriceAndFightsBesideTheLineUp) {
  test::TestRuntime runtime;
  visit->serverId = World::newServer;
  sheets.add(
      SheetRoleData{.ID = 104, .Level = 1, .RoleType = GameEnums::RoleType_Partner, .Spell5 = 1});
  sheets.add(SheetPartnerInfoData{.RoleId = 104, .InitStarLevel = 1});
  sheets.add(SheetPartnerQualityInfoData{.RoleID = 104, .Quality = 1, .MaxHp = 1000});
  const EntityId townsperson(4242);
  const auto stationed = [&](EntityId by, int roleId) {
    const auto mercenary = make<GuildMercenaryDB>();
    mercenary->playerId = by;
    mercenary->role = newHero(roleId);
    mercenary->role->CombatScore = 99'999;  // as an older world gave the townsfolk's
    mercenary->invaiteMoney = 2000;
    mercenary->gotMoney = 100;
    return mercenary;
  };
  const auto offered = [&] {
    std::vector<std::string> seen;
    rpc->RequestCombatMercenaryList().callback(
        owner, [&](int result, const RecordList<GuildMercenaryDB>& list) {
          seen.push_back(std::to_string(result));
          for (const auto& m : list) seen.push_back(std::to_string(m->role->RoleId.value()));
        });
    flush();
    return seen;
  };
  player().Power = 60;
  player().Money = 1'999;
  EXPECT_THAT(offered(), ElementsAre("-1")) << "no guild, no camp";
  EXPECT_EQ(fight(1, won, 0, townsperson, 104), refused);

  GuildHall& guild = guildsOf(world, World::newServer).guilds.at(0);
  joinGuild(*visit, guild, *visit->character, guildMember);
  guild.mercenaries = {stationed(townsperson, 104), stationed(townsperson, 101),
                       stationed(player().entityId, 102)};
  EXPECT_THAT(offered(), ElementsAre("0", "104", "101")) << "not the player's own";

  struct Case {
    const char* what;
    EntityId by;
    int roleId;
  };
  for (const Case& c :
       {Case{"short of silver", townsperson, 104}, Case{"a hero of the line-up", townsperson, 101},
        Case{"the player's own", player().entityId, 102},
        Case{"not in the camp", townsperson, 103}}) {
    EXPECT_EQ(fight(1, won, 0, c.by, c.roleId), refused) << c.what;
  }
  EXPECT_EQ(player().Money, 1'999);

  player().Money = 5'000;
  ASSERT_EQ(fight(1, won, 0, townsperson, 104), 0);
  ASSERT_EQ(roster.size(), 4u);
  EXPECT_EQ(roster.back()->roleId, 104);
  EXPECT_EQ(guild.mercenaries[0]->role->CombatScore, combatScore(*roster.back()))
      << "the list gave a townsperson's hero the score that it fights with";
  EXPECT_EQ(player().Money, 3'000 + 150);
  EXPECT_EQ(guild.mercenaries[0]->gotMoney, 2'100);
  EXPECT_EQ(std::ranges::count(pushes, "UpdatedPartnerExp 104"), 0) << "the heroes' experience";

  ASSERT_EQ(challenge(won, 1, townsperson, 104), 0);
  EXPECT_EQ(roster.back()->roleId, 104);
  EXPECT_EQ(player().Money, 3'150 + 10) << "hired today already";
  EXPECT_EQ(guild.mercenaries[0]->gotMoney, 2'100);
  ASSERT_EQ(visit->character->runs.hiredToday.size(), 1u);
}

TEST_F(CombatTest, EveryKindOfFightIsAnswered) {
  // The king's war keeps the recordings of its bouts itself.
  serveKingWar(*visit);
  rpc->RequestLocalOpeningDramaCombat();
  rpc->RequestDailyDifficultyActivityCombat(1, 1, EntityId(), 0);
  rpc->RequestExpeditionCombat(EntityId(), 0);
  rpc->RequestArenaCombatVideo(1);
  rpc->RequestLadderCombat(0);
  rpc->RegisterGuildLevel(1);
  rpc->RequestLadderCombatVideo(1);
  rpc->RequestOccupyMineralCombat(1, 1, {101});
  rpc->RequestBlockMineralCombat(1, 1, {101});
  rpc->RequestRevoltMineralCombat(1);
  rpc->RequestClimbCombat(EntityId(), 0);
  rpc->RequestCanyonCombat();
  rpc->RequestTimeRiftCombat(1);
  rpc->KingWarRequestCombatVedio(1, 1);
  rpc->CancelGuildLevel(1);
  rpc->BeginLevelCombat(1);
  rpc->EndLevelCombat(1, 1);
  flush();
  EXPECT_TRUE(unanswered.empty());
}

}  // namespace
}  // namespace pelor::sandbox
