/*
 * Plays the staged runs, which are the expedition, the time rift and the climb, through the
 * client's calls and checks what a run keeps from one fight to the next. A fight is entered with a
 * line-up or a saved team, its result is reported as the health and energy left to each fighter,
 * and a won stage of the expedition or rift then holds a box to open before going on. Tests also
 * set the run's state directly, or advance the world by a day, to reach limits without playing up
 * to them. The last two cover a daily festival basket and the game master's boosts.
 */
#include "tests/tools/sandbox/RunsTest.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/MercenaryDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/rules/GameEnums.h"
#include "tests/support/data/TestSheets.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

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
  // The numbers go in threes: hero, health rate, energy. The push shows the limits at work on 103,
  // whose 20000 becomes 10000 and whose -5 becomes 0.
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
  // Each reward reads as type:argument x count, so 7:21x2 is two of item 21, as the bag confirms
  // below.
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
  // On entry a health rate of 0 means a hero without a recorded state, who starts fresh. In a
  // run's records the same 0 means fallen, and such a hero is left out of the next entry, as 102
  // is below.
  EXPECT_EQ(second.heroes[0]->HpRate, 4000);
  EXPECT_EQ(second.heroes[0]->Mp, 300);
  // The second number has gone from 0 to 1 now that the box is open, and the closing 5 counts the
  // enemies kept for another try; after the won fight it was 0.
  EXPECT_THAT(pushes, ElementsAre("expedition 1 1 [101:2000:50 102:0:0 103:10000:0] 5", "end 2"));
  auto& lineUps = visit->player().CombatConfig;
  lineUps.resize(Enums::CombatConfigType_Expedition + 1);
  lineUps[Enums::CombatConfigType_Expedition] = make<CombatConfigDB>();
  // Mixes a hero new to the run, a fallen one and one who is hurt, so that one entry shows how
  // each is treated. Those who may fight keep the order of the line-up.
  lineUps[Enums::CombatConfigType_Expedition]->EnabledRoles = {106, 102, 101};
  const Entry third = expedition(0);
  EXPECT_THAT(idsOf(third.heroes), ElementsAre(106, 101))
      << "the line-up changed between two fights: 106 joins the run under way, 102 stays down";
  EXPECT_EQ(third.heroes[0]->HpRate, 0) << "fresh";
  EXPECT_EQ(third.heroes[1]->HpRate, 2000);
  // Just 105 was reported, with 2500 and 100, so it alone has changed; the other four still show
  // the 0 of a fresh fighter.
  EXPECT_EQ(third.enemies, "105:2500:100 106:0:100 101:0:100 102:0:100 103:0:100")
      << "the stage keeps its enemies as the lost fight left them";
}

// A mercenary hired for the expedition, or for the climb, fights the run's next fights without
// being paid for again and carries its state from one to the next, until the run begins again.
TEST_F(RunsTest, AMercenaryHiredForARunStaysWithItAndCarriesItsState) {
  visit->serverId = World::newServer;
  // Hero 107 needs its rows in place before stationed builds it for the guild below.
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
  // Both info helpers write into this one string, so each must flush before it returns for the
  // answer to be its own. It reads as the mercenary's hero followed by its state, if it has one,
  // or as none.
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
  // One resize has to serve both modes, so this relies on the climb's index being no lower than
  // the expedition's.
  lineUps.resize(Enums::CombatConfigType_Climb + 1);
  for (const int kind : {Enums::CombatConfigType_Expedition, Enums::CombatConfigType_Climb}) {
    lineUps[kind] = make<CombatConfigDB>();
    // A 0 is an empty place: four heroes leave room for the mercenary, who was refused beside
    // five.
    lineUps[kind]->EnabledRoles = {101, 102, 0, 103, 104};
  }
  // The refused hire above has cost nothing.
  EXPECT_EQ(player().Money, 10'000);

  const Entry first = expedition(won, {101, 9000, 10, 107, 3000, 400}, {}, townsperson, 107);
  ASSERT_EQ(first.code, 0);
  EXPECT_EQ(idsOf(first.heroes).back(), 107);
  // The hire costs 2000, and the win pays 500 and 20 for each player level: at level 10 that would
  // be 10000 - 2000 + 700 = 8700.
  EXPECT_EQ(player().Money, 10'000 - 2'000 + 500 + 20 * player().Level);
  // The mercenary's state was reported in the same list as that of 101, but is kept apart from the
  // heroes.
  EXPECT_EQ(pushes.front(), "expedition 1 0 [101:9000:10] 0 hired 107:3000:400");
  EXPECT_EQ(expeditionInfo(), "107 107:3000:400");
  // The waiting box would have every further fight refused, for the wrong reason.
  openExpeditionBox();

  // Read after the box, whose silver would otherwise upset the comparison. The next fight is lost
  // and pays nothing, so an equal sum proves that no second hire was charged.
  const int money = player().Money;
  EXPECT_EQ(expedition(0, {}, {}, townsperson, 106).code, refused) << "the run has its own";
  // The entry still carries the 3000 and 400 of the fight before; the zeros reported here take
  // effect afterwards and bar the mercenary from the next one.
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
  // The climb charges for a hire of its own, and resetting the expedition has paid nothing back.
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
  // Written so that an empty list reads "hired [ ]" and one hire "hired [ 105 ]". The handler must
  // be set before enterCombat, which brings the first list.
  rpc->handle_InitMercenaryList(owner, [this](const RecordList<MercenaryDB>& hired) {
    std::string pairs;
    for (const auto& pair : hired) pairs += " " + std::to_string(pair->roleId.value());
    pushes.push_back("hired [" + pairs + " ]");
  });
  // Puts a hire into the day's record directly, so that the list told at entry is not empty.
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
  // The same mercenary from the same owner costs 2000 once more, from 8000 to 6000, since both the
  // day's record and the climb's own hire are gone.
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
    // The expected answer: the code, then the resets used afterwards. A reset paid with a rush
    // item leaves that count as it was, so 1 stays 1 and an item goes.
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
    // With -1 the limited level ended a second ago, and its extra reset must no longer count even
    // though the level itself is still set.
    player().VipLimtEndTime = world.now() + c.limitedFor;
    StageRun& run = c.timeRift ? runs().timeRift : runs().expedition;
    // Replaces the whole run, so that no hero, enemy or count is left over from the case before.
    run = {.step = c.touched ? 1 : 0, .boxTaken = !c.boxWaits, .resetsUsed = c.used};
    if (c.touched) run.heroes[101] = make<RoleDyncDB>();
    // Adds the difference, which brings the bag to exactly the wanted count: the second case
    // leaves 1 item, the third wants 0, so -1 is added.
    visit->addItem(Enums::ExpeditionRushId, c.rushItems - visit->countOf(Enums::ExpeditionRushId));
    EXPECT_EQ(c.timeRift ? resetTimeRift() : resetExpedition(), c.reset);
    EXPECT_EQ(visit->countOf(Enums::ExpeditionRushId), c.rushItemsAfter);
    if (c.reset.first == 0) {
      EXPECT_EQ(run.step, 0);
      EXPECT_TRUE(run.heroes.empty());
      // A reset run has its first enemies at once, before any fight is entered.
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
  // Collects three numbers in the order asked: resets used in the expedition, then in the rift,
  // then the stages passed in the climb. The lambdas take the remaining arguments as a pack
  // because they play no part here.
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
  // The order matters: the second case is refused because the first has put 101 to 104 into team
  // 0, and the last replaces that same team.
  const Case cases[] = {
      {"five heroes", 0, {101, 102, 103, 104, 105}, 0},
      {"one of them in another team", 1, {106, 101, 102, 103, 104}, refused},
      {"four", 1, {106, 101, 102, 103}, refused},
      {"a fourth team", 3, {106}, refused},
      {"a team changed", 0, {102, 103, 104, 105, 106}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(saveTeam(c.index, c.heroes), c.code) << c.what;
  // The refused saves have left no team behind, not even an empty one at index 1.
  ASSERT_EQ(runs().timeRift.teams.size(), 1u);

  EXPECT_EQ(timeRift(1, won).code, refused) << "no such team";
  const Entry fight = timeRift(0, won, {102, 0, 0, 103, 5000, 40});
  ASSERT_EQ(fight.code, 0);
  EXPECT_THAT(idsOf(fight.heroes), ElementsAre(102, 103, 104, 105, 106));
  EXPECT_THAT(pushes, ElementsAre("rift 1 0 [102:0:0 103:5000:40]", "end 1"));
  // The teams are fixed once a stage has been fought, even though this one would be a valid five.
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
  // Sets up a won stage whose box is still waiting, without a fight.
  runs().timeRift.step = 1;
  runs().timeRift.boxTaken = false;
  visit->nextRiftBox = RecordList<ResourceDB>{ResourceDB::create(1, 1234567)};
  const auto money = player().Money.value();
  EXPECT_EQ(open().rewards, "1:0x1234567");
  EXPECT_EQ(player().Money, money + 1234567);
  // The script is used up by the opening, so the box opened next holds rewards of its own.
  EXPECT_FALSE(visit->nextRiftBox);

  runs().timeRift.boxTaken = false;
  EXPECT_NE(open().rewards, "1:0x1234567");
}

TEST_F(RunsTest, AModeWhoseGateIsShutOrWhoseBandHasFallenCannotBeFought) {
  // A record whose health was never set counts as fallen. With 101 alone in the line-up, nobody is
  // left to fight.
  runs().tower.heroes[101] = make<RoleDyncDB>();
  runs().tower.heroes[101]->RoleId = 101;
  visit->player().CombatConfig.resize(Enums::CombatConfigType_Climb + 1);
  visit->player().CombatConfig[Enums::CombatConfigType_Climb] = make<CombatConfigDB>();
  visit->player().CombatConfig[Enums::CombatConfigType_Climb]->EnabledRoles = {101};
  EXPECT_EQ(tower(0).code, noHeroStanding);

  sheets.add(SheetOpenActionData{.ID = WindowIds::WINDOW_BURNINGEXPEDITION, .OpenLevel = 20});
  EXPECT_EQ(expedition(0).code, refused);
  // Level 20 itself opens the gate, so the limit is inclusive.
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
  // A refusal brings an empty list, so nothing but the code and the space is left.
  EXPECT_EQ(collect(), "2 ") << "nobody hands it out";
  sheets.add(SheetNPCData{.ID = 30, .Type = 6});
  EXPECT_EQ(collect(), "0 1:0x3000");
  EXPECT_EQ(collect(), "1 ");
  world.advance(oneDay);
  EXPECT_EQ(collect(), "0 1:0x3000");
  // Two baskets of 3000; the refused claims between them added nothing.
  EXPECT_EQ(player().Money, 6000);
}

TEST_F(RunsTest, TheGameMastersBoostsRaiseThePlayerAndTheBand) {
  serveDebug(*visit);
  sheets.add(SheetPartnerInfoData{.RoleId = 107});
  sheets.add(SheetRoleData{.ID = 107, .RoleType = GameEnums::RoleType_Partner});
  // The player's level comes first, then one for each hero, so the list also shows the size of the
  // band: seven numbers are six heroes, and the eighth below is 107.
  const auto levels = [this] {
    std::vector<int> result{player().Level};
    for (const auto& hero : visit->character->roles) result.push_back(hero->Level);
    return result;
  };
  // These calls take no callback, so their effect is read from the player and the heroes after a
  // flush.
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

}  // namespace
}  // namespace pelor::sandbox
