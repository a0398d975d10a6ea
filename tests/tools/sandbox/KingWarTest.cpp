#include <chrono>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetKingWarRewardData.h"
#include "game/records/FlowerRecord.h"
#include "game/records/IntInt.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/simulator/CombatInfo.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/KingWar.h"

namespace pelor::sandbox {

void serveKingWar(Visit& visit);

namespace {

using Champions = RecordList<KingsWarCombatPlayerDB>;
using Supports = RecordList<FlowerRecord>;
using Fights = RecordList<IntInt>;

constexpr int boutsUnderWay = 2;
constexpr int flowerItem = 99;

/// The sample world's sheets, loaded before the world is made, so that the bouts field heroes.
struct SampleSheets {
  test::TestRuntime runtime;
  test::TestContent content;
};

/// A player on the server's clock set to a day and hour of January 2030 (UTC, which is also the
/// time zone of the test's clock unless a test sets another).
class KingWarTest : public testing::Test, public SampleSheets, public SandboxClient {
 protected:
  KingWarTest() {
    serveKingWar(*visit);
    visit->serverId = World::newServer;
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    // The bracket tells of bouts under way, as a test may have it.
    world.kingWars[World::newServer].showsBouts = true;
  }

  void at(int day, int hour, int minute = 0, unsigned inMonth = 1) {
    using namespace std::chrono;
    const auto time = sys_days(year(2030) / month(inMonth) / day) + hours(hour) + minutes(minute);
    world.clockOffsetMillis = 0;
    world.clockOffsetMillis =
        duration_cast<milliseconds>(time.time_since_epoch()).count() - world.nowMillis();
  }

  std::pair<int, Champions> bracket() {
    std::pair<int, Champions> answer{-100, {}};
    rpc->KingWarRequestChampionCombatInfo().callback(
        owner, [&](int code, const Champions& list) { answer = {code, list}; });
    flush();
    return answer;
  }

  Supports supports() {
    Supports found;
    rpc->KingWarRequestSupportInfo().callback(owner,
                                              [&](int, const Supports& list) { found = list; });
    flush();
    return found;
  }

  int sendFlower(int stage, EntityId champion) {
    int code = -100;
    rpc->KingWarFlower(stage, champion).callback(owner, [&](int result, const auto&) {
      code = result;
    });
    flush();
    return code;
  }

  Fights recordsOf(EntityId upper, EntityId lower) {
    Fights found;
    rpc->KingWarRequestCombatRecords(upper, lower)
        .callback(owner,
                  [&](int code, const Fights& list) { found = code == 0 ? list : Fights{}; });
    flush();
    return found;
  }

  struct Replay {
    int code = -100;
    int seed = 0;
    Ref<PlayerIdDB> attacker;
    RecordList<CombatRoleDB> attack;
    Ref<PlayerIdDB> defender;
    RecordList<CombatRoleDB> defence;
  };

  Replay replay(int video, int index) {
    Replay found;
    rpc->KingWarRequestCombatVedio(video, index)
        .callback(owner,
                  [&](int code, int seed, const Ref<PlayerIdDB>& attacker,
                      const RecordList<CombatRoleDB>& attack, const Ref<PlayerIdDB>& defender,
                      const RecordList<CombatRoleDB>& defence) {
                    found = {code, seed, attacker, attack, defender, defence};
                  });
    flush();
    return found;
  }
};

/// How many champions went out at each stage, 1 for the winner.
std::map<int, int> stagesOf(const Champions& champions) {
  std::map<int, int> count;
  for (const auto& champion : champions) ++count[champion->stage];
  return count;
}

TEST_F(KingWarTest, TheBracketFollowsTheCalendarAndItsWinnersGoFurther) {
  struct Case {
    int day;
    int hour;
    int code;
    std::map<int, int> stages;
  };
  // Until this month's knockout takes its first flowers, last month's war, fought to its end.
  const std::map<int, int> lastWar = {{32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 1}, {1, 1}};
  const Case cases[] = {
      {10, 12, 0, lastWar},
      {23, 21, 0, lastWar},
      {23, 22, 0, {{32, 32}}},
      {24, 20, boutsUnderWay, {{32, 32}}},
      {24, 22, 0, {{32, 16}, {16, 16}}},
      {26, 23, 0, {{32, 16}, {16, 8}, {8, 4}, {4, 4}}},
      {28, 21, boutsUnderWay, {{32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 2}}},
      {29, 9, 0, {{32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " at " << c.hour);
    at(c.day, c.hour);
    const auto [code, champions] = bracket();
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(stagesOf(champions), c.stages);
  }

  // Of each pair the one who went further won, and so met the winner of the next pair.
  const auto champions = bracket().second;
  for (std::size_t pair = 0; pair + 1 < champions.size(); pair += 2) {
    EXPECT_NE(champions[pair]->stage, champions[pair + 1]->stage);
  }
  EXPECT_EQ(champions.size(), 32u);
  EXPECT_TRUE(unanswered.empty());
}

// Between two wars the last one's final, as every bout of it, can still be watched again.
TEST_F(KingWarTest, BetweenWarsTheLastWarsBoutsAreWatchedAgain) {
  at(10, 12);
  const auto champions = bracket().second;
  std::vector<Ref<KingsWarCombatPlayerDB>> finalists;
  for (const auto& champion : champions) {
    if (champion->stage <= 2) finalists.push_back(champion);
  }
  ASSERT_EQ(finalists.size(), 2u);
  const auto fights = recordsOf(finalists[0]->Id, finalists[1]->Id);
  ASSERT_EQ(fights.size(), 3u);
  const Replay fought = replay(fights.front()->iVal2, 0);
  EXPECT_EQ(fought.code, 0);
  ASSERT_TRUE(fought.attacker);
  EXPECT_EQ(fought.attacker->Id, finalists[0]->Id);
  // This month's bouts are fought afresh, and last month's are still kept.
  at(24, 21);
  const auto now = bracket().second;
  EXPECT_EQ(recordsOf(now[0]->Id, now[1]->Id).size(), 3u);
  EXPECT_EQ(replay(fights.front()->iVal2, 0).code, 0);
  EXPECT_EQ(world.kingWars[World::newServer].bouts.size(), 31u + 16u);
}

// The client reckons the calendar in the device's time zone, and the sandbox runs beside it.
TEST_F(KingWarTest, TheCalendarKeepsToTheTimeZoneOfTheClientsClock) {
  runtime.clock().setUtcOffsetMillis(2 * 60 * 60 * 1000);
  at(24, 19);
  EXPECT_EQ(bracket().first, boutsUnderWay) << "21:00 there";
  at(24, 20, 30);
  const auto [code, champions] = bracket();
  EXPECT_EQ(code, 0) << "22:30 there";
  EXPECT_EQ(stagesOf(champions), (std::map<int, int>{{32, 16}, {16, 16}}));
}

TEST_F(KingWarTest, AFlowerTakesARoseAndBacksOnePairOnceWhileItsStageTakesThem) {
  at(24, 10);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  const int before = champions[0]->flowerNum;
  EXPECT_NE(sendFlower(32, champions[0]->Id), 0) << "without a rose";
  visit->addItem(flowerItem, 3);
  EXPECT_NE(sendFlower(16, champions[0]->Id), 0) << "not the stage of the hour";
  EXPECT_EQ(sendFlower(32, champions[0]->Id), 0);
  EXPECT_NE(sendFlower(32, champions[1]->Id), 0) << "the same pair";
  EXPECT_EQ(sendFlower(32, champions[2]->Id), 0);
  EXPECT_EQ(visit->countOf(flowerItem), 1);
  EXPECT_EQ(bracket().second[0]->flowerNum, before + 1);
  const auto sent = supports();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]->combatResult, 0) << "not decided yet";

  at(24, 22, 1);
  EXPECT_NE(sendFlower(32, champions[4]->Id), 0) << "its bouts are over";
  const auto decided = bracket().second;
  for (const auto& support : supports()) {
    const bool won = decided[support->Id == champions[0]->Id ? 0 : 2]->stage < 32;
    EXPECT_EQ(support->combatResult, won ? 1 : 2);
  }
}

// A decided support pays, more for a champion who won, and the rules say what each pays.
TEST_F(KingWarTest, ADecidedSupportPaysWonOrLostAsTheRulesTell) {
  at(24, 10);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  visit->addItem(flowerItem, 16);
  for (std::size_t pair = 0; pair < 16; ++pair) {
    ASSERT_EQ(sendFlower(32, champions[2 * pair]->Id), 0);
  }
  at(24, 22, 1);
  std::map<int, std::set<int>> silverBy;
  for (const auto& support : supports()) {
    int code = -100;
    int silver = 0;
    rpc->KingWarRequestSupportReward(32, support->Id)
        .callback(owner, [&](int result, const RecordList<ResourceDB>& rewards) {
          code = result;
          for (const auto& reward : rewards) {
            if (reward->Type == Enums::eResourceType_Money) silver += reward->Num;
          }
        });
    flush();
    EXPECT_EQ(code, 0) << "won or lost, a decided support is claimed";
    silverBy[support->combatResult].insert(silver);
  }
  ASSERT_EQ(silverBy.size(), 2u) << "some of the backed won and some lost";
  const std::string rules = Lang::KingCombatRules();
  for (const auto& [result, silver] : silverBy) {
    ASSERT_EQ(silver.size(), 1u);
    EXPECT_THAT(rules, testing::HasSubstr(std::to_string(*silver.begin()) + " silver"))
        << (result == 1 ? "won" : "lost");
  }
  EXPECT_GT(*silverBy[1].begin(), *silverBy[2].begin());
}

// A war's flowers, supports and claims are its own: last month's show between wars, and the next
// war begins without them.
TEST_F(KingWarTest, AWarsFlowersAndSupportsAreThoseOfThatWar) {
  at(24, 10);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  visit->addItem(flowerItem, 2);
  ASSERT_EQ(sendFlower(32, champions[0]->Id), 0);
  const int backed = bracket().second[0]->flowerNum;
  at(31, 12);
  EXPECT_EQ(supports().size(), 1u) << "between wars, the last war's";
  at(24, 10, 0, 2);
  EXPECT_THAT(supports(), testing::IsEmpty());
  EXPECT_EQ(sendFlower(32, champions[0]->Id), 0) << "a new war's pair";
  EXPECT_EQ(bracket().second[0]->flowerNum, backed);
  EXPECT_EQ(supports().size(), 1u);
}

// Every fight of a bout is kept as it was fought: its replay names the pair, fields their own
// line-ups and is won by the side that the record names, and who won more fights goes on.
// A champion's rank reward is that war's: claimed once after its final, and again after the next.
TEST_F(KingWarTest, AChampionClaimsTheRewardOfItsRankOnceAWar) {
  world.kingWars[World::newServer].qualified.insert(visit->player().entityId.value());
  const auto claim = [&] {
    int code = -100;
    rpc->KingWarRequestRankReward().callback(owner,
                                             [&](int result, const auto&) { code = result; });
    flush();
    return code;
  };
  at(28, 23);
  EXPECT_EQ(claim(), 0);
  EXPECT_NE(claim(), 0) << "claimed already";
  at(28, 23, 0, 2);
  EXPECT_NE(claim(), 0) << "not of the next war's 32";
  world.kingWars[World::newServer].qualified.insert(visit->player().entityId.value());
  EXPECT_EQ(claim(), 0) << "the next war's";
}

// The operator's qualification takes a player into the 32 only until their first bouts: a war
// fought, or being fought, keeps the 32 that it has shown, and its bouts.
TEST_F(KingWarTest, APlayerComesThroughTheAuditionsOnlyUntilTheFirstBouts) {
  const EntityId self = visit->player().entityId;
  const auto among = [&](const Champions& champions) {
    return std::ranges::any_of(champions,
                               [&](const auto& champion) { return champion->Id == self; });
  };
  at(1, 12);
  const auto lastWar = bracket().second;
  ASSERT_EQ(lastWar.size(), 32u);
  EXPECT_THROW(qualifyForKingWar(*visit), Error) << "between wars";
  const auto after = bracket().second;
  EXPECT_FALSE(among(after));
  ASSERT_EQ(after.size(), lastWar.size());
  for (std::size_t place = 0; place < after.size(); ++place) {
    EXPECT_EQ(after[place]->Id, lastWar[place]->Id);
    EXPECT_EQ(after[place]->stage, lastWar[place]->stage);
  }
  at(24, 20, 1);
  EXPECT_THROW(qualifyForKingWar(*visit), Error) << "once the first bouts have begun";
  at(24, 12);
  qualifyForKingWar(*visit);
  EXPECT_TRUE(among(bracket().second));
}

// The rank pane lists the table of the stage that the server names with the rank: whichever stage
// that is, the table holds every prize of the war, from the champion's to the open band's.
TEST_F(KingWarTest, EveryStagesRewardTableListsThePrizesOfEveryRank) {
  std::vector<std::tuple<int, int, int, int, int>> first;
  for (const int stage : {32, 16, 8, 4, 2}) {
    SCOPED_TRACE(stage);
    std::vector<std::tuple<int, int, int, int, int>> bands;
    int next = 1;
    for (const auto row : SheetKingWarRewardData::findByLevel(stage)) {
      EXPECT_EQ(row->MinRank, next) << "no gap between bands";
      ASSERT_NE(next, 0) << "nothing after the open band";
      next = row->MaxRank == 0 ? 0 : row->MaxRank + 1;
      bands.emplace_back(row->MinRank, row->MaxRank, row->Gold, row->Money, row->KingMoney);
    }
    EXPECT_EQ(next, 0) << "the table ends with an open band";
    if (first.empty()) first = bands;
    EXPECT_EQ(bands, first) << "one war, one list of prizes";
  }
}

// A war's ranks are known once its final is fought, and claimed while the client offers the claim:
// that evening and after the war, until the next war's registration opens.
TEST_F(KingWarTest, AChampionClaimsItsRankFromTheFinalUntilTheNextRegistration) {
  world.kingWars[World::newServer].qualified.insert(visit->player().entityId.value());
  const auto claim = [&] {
    int code = -100;
    rpc->KingWarRequestRankReward().callback(owner,
                                             [&](int result, const auto&) { code = result; });
    flush();
    return code;
  };
  const auto waits = [&] {
    int flag = -1;
    rpc->KingWarRequestTeams().callback(owner,
                                        [&](int, int, const auto&, int reward) { flag = reward; });
    flush();
    return flag;
  };
  at(28, 19);
  EXPECT_EQ(waits(), 0);
  EXPECT_NE(claim(), 0) << "before the final";
  at(10, 12, 0, 2);
  EXPECT_EQ(waits(), 1) << "after the war, whose final is shown";
  EXPECT_EQ(claim(), 0);
  EXPECT_NE(claim(), 0) << "claimed already";
  // The next war's: not while the war after it registers.
  at(20, 12, 0, 2);
  world.kingWars[World::newServer].qualified.insert(visit->player().entityId.value());
  at(16, 12, 0, 3);
  EXPECT_EQ(waits(), 0);
  EXPECT_NE(claim(), 0);
}

// A war's registrations and qualifications are its own: they open afresh with the next war's
// registration, while the last war's stay for its final until the next knockout.
TEST_F(KingWarTest, AWarsRegistrationsAndQualificationsAreThoseOfThatWar) {
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  const std::uint64_t self = visit->player().entityId.value();
  std::vector<int> team;
  for (const auto& hero : visit->character->roles) {
    if (team.size() < 5) team.push_back(hero->RoleId);
  }
  const auto savedTeams = [&] {
    std::size_t count = 100;
    rpc->KingWarRequestTeams().callback(
        owner, [&](int, int, const auto& saved, int) { count = saved.size(); });
    flush();
    return count;
  };
  const auto registered = [&] {
    int answer = -1;
    rpc->KingWarRequestAuditionInfo().callback(
        owner, [&](int, int isRegistered, const auto&) { answer = isRegistered; });
    flush();
    return answer;
  };
  const auto holdsSelf = [&](const Champions& champions) {
    return std::ranges::any_of(champions,
                               [&](const auto& champion) { return champion->Id.value() == self; });
  };
  at(16, 10);
  int code = -100;
  rpc->KingWarApply(team).callback(owner, [&](int result) { code = result; });
  flush();
  ASSERT_EQ(code, 0);
  world.kingWars[World::veteranServer].qualified.insert(self);
  at(28, 23);
  const auto final = bracket().second;
  ASSERT_TRUE(holdsSelf(final));
  const auto stages = stagesOf(final);

  for (const int day : {10, 16, 23}) {
    SCOPED_TRACE(day);
    at(day, 12, 0, 2);
    const auto shown = bracket().second;
    EXPECT_TRUE(holdsSelf(shown)) << "the last war's final";
    EXPECT_EQ(stagesOf(shown), stages);
    EXPECT_EQ(savedTeams(), day < 15 ? 1u : 0u);
    EXPECT_EQ(registered(), day < 15 ? 1 : 0);
  }
  at(24, 12, 0, 2);
  EXPECT_FALSE(holdsSelf(bracket().second)) << "the next war's 32";
}

// A player who registered a team comes through the auditions into the 32, in the place of a
// foreign champion, and sets its teams for the knockout; one who did not stays out.
TEST_F(KingWarTest, APlayerWhoRegisteredComesThroughTheAuditions) {
  const EntityId newcomer = visit->player().entityId;
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  const EntityId self = visit->player().entityId;
  std::vector<int> team;
  for (const auto& hero : visit->character->roles) {
    if (team.size() < 5) team.push_back(hero->RoleId);
  }
  const auto qualifiers = [&] {
    RecordList<PlayerIdDB> found;
    rpc->KingWarRequestAuditionInfo().callback(
        owner, [&](int, int, const RecordList<PlayerIdDB>& list) { found = list; });
    flush();
    return std::ranges::count_if(found, [&](const auto& line) { return line->Id == self; });
  };
  const auto setsTeams = [&] {
    int answer = -1;
    rpc->KingWarRequestTeams().callback(
        owner, [&](int, int canSet, const auto&, int) { answer = canSet; });
    flush();
    return answer;
  };
  const auto holds = [&](const Champions& champions, EntityId id) {
    return std::ranges::count_if(champions,
                                 [&](const auto& champion) { return champion->Id == id; });
  };
  at(16, 10);
  int code = -100;
  rpc->KingWarApply(team).callback(owner, [&](int result) { code = result; });
  flush();
  ASSERT_EQ(code, 0);
  at(20, 3);
  EXPECT_FALSE(world.kingWars[World::veteranServer].qualified.contains(self.value()))
      << "registration is still open";
  at(23, 21);
  EXPECT_EQ(qualifiers(), 1) << "among the four days' qualifiers";
  at(24, 12);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  EXPECT_EQ(holds(champions, self), 1);
  EXPECT_EQ(setsTeams(), 1) << "a champion of the 32 sets its three teams";

  visit->character = world.find(World::newServer, "ann");
  visit->serverId = World::newServer;
  ASSERT_EQ(visit->player().entityId, newcomer);
  EXPECT_EQ(holds(bracket().second, newcomer), 0) << "who did not register";
  EXPECT_EQ(setsTeams(), 0);
}

TEST_F(KingWarTest, EachFightOfABoutReplaysAsItWasFoughtAndWhoWonMoreGoesOn) {
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  // The veteran came through the auditions with one team: it sends none to the other two fights.
  const std::uint64_t self = visit->player().entityId.value();
  std::vector<int> team;
  for (const auto& hero : visit->character->roles) {
    if (team.size() < 5) team.push_back(hero->RoleId);
  }
  world.kingWars[World::veteranServer].qualified.insert(self);
  world.kingWars[World::veteranServer].teams[self] = {team};
  at(24, 21);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  const auto own = std::ranges::find_if(
      champions, [&](const auto& champion) { return champion->Id.value() == self; });
  ASSERT_NE(own, champions.end());
  const std::size_t ownPair = static_cast<std::size_t>(own - champions.begin()) / 2 * 2;

  std::map<std::uint64_t, int> won;
  for (const std::size_t pair : {ownPair, ownPair == 0 ? std::size_t{2} : std::size_t{0}}) {
    const auto& upper = *champions[pair];
    const auto& lower = *champions[pair + 1];
    SCOPED_TRACE(upper.Name + " against " + lower.Name);
    const auto fights = recordsOf(upper.Id, lower.Id);
    ASSERT_EQ(fights.size(), 3u);
    for (int index = 0; index < 3; ++index) {
      const IntInt& fight = *fights[static_cast<std::size_t>(index)];
      const auto& winner = fight.iVal1 == 1 ? upper : lower;
      ASSERT_TRUE(fight.iVal1 == 1 || fight.iVal1 == 2);
      ++won[winner.Id.value()];
      if (fight.iVal2 < 0) {
        EXPECT_TRUE(pair == ownPair && index > 0 && winner.Id.value() != self)
            << "only the veteran's missing teams leave a fight unrecorded";
        continue;
      }
      const Replay fought = replay(fight.iVal2, index);
      ASSERT_EQ(fought.code, 0);
      ASSERT_TRUE(fought.attacker && fought.defender);
      // The fight's own seed, at every asking: its outcome alone may not tell another seed apart.
      EXPECT_EQ(replay(fight.iVal2, index).seed, fought.seed);
      EXPECT_EQ(fought.attacker->Id, upper.Id);
      EXPECT_EQ(fought.attacker->Name, upper.Name);
      EXPECT_EQ(fought.defender->Id, lower.Id);
      EXPECT_EQ(fought.defender->Name, lower.Name);
      for (const auto& [side, roster] :
           {std::pair{&upper, &fought.attack}, std::pair{&lower, &fought.defence}}) {
        ASSERT_FALSE(roster->empty());
        if (side->Id.value() == self) {
          std::vector<int> ids;
          for (const auto& role : *roster) ids.push_back(role->roleId);
          EXPECT_EQ(ids, team) << "the veteran's own team";
        } else {
          for (const auto& role : *roster)
            EXPECT_EQ(role->level, side->Level) << "a band of its level";
        }
      }
      // Played again as the client plays a replay, it ends as its record says.
      const auto info = make<sim::CombatInfo>(Enums::SceneType_KingCombatVideo);
      info->isServerCombat = true;
      info->randomSeed = fought.seed;
      info->attackRoles = fought.attack;
      info->defendRoles = fought.defence;
      EXPECT_EQ(playOut(info), fight.iVal1);
    }
  }
  EXPECT_NE(replay(9999, 0).code, 0) << "a recording that the war does not hold";

  // Once the bouts are decided, the one of each pair who won more fights has gone on.
  at(24, 22, 1);
  const auto decided = bracket().second;
  for (const std::size_t pair : {ownPair, ownPair == 0 ? std::size_t{2} : std::size_t{0}}) {
    const auto& upper = *decided[pair];
    const auto& lower = *decided[pair + 1];
    const bool upperWon = won[upper.Id.value()] > won[lower.Id.value()];
    EXPECT_EQ(upper.stage, upperWon ? 16 : 32);
    EXPECT_EQ(lower.stage, upperWon ? 32 : 16);
  }
}

TEST_F(KingWarTest, TheVeteranHasBackedEachStageSoFarAndANewcomerNone) {
  at(26, 23);
  EXPECT_TRUE(supports().empty());
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  const auto backed = supports();
  ASSERT_EQ(backed.size(), 4u) << "the stages of 32 to 4";
  EXPECT_NE(backed[0]->combatResult, 0);
  EXPECT_NE(backed[2]->combatResult, 0);
  EXPECT_EQ(backed[3]->combatResult, 0) << "the stage of four fights tomorrow";
}

// Each townsperson and foreign champion fields heroes of its own, of its level: no pair of the war
// meets with the same five, and one ten levels above the other wins the bout.
// The veteran, come through the auditions, meets a champion whom its heroes can beat: with three
// teams, its strongest five and Aldous with four of level 20 each win a fight and it goes on; with
// its strongest five alone, the teams it left empty lose unopposed and so does it.
TEST_F(KingWarTest, TheVeteranGoesOnFromItsFirstBoutWithThreeTeamsAndNotWithOne) {
  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  const std::uint64_t self = visit->player().entityId.value();
  const std::vector<int> strongest = {115, 114, 113, 112, 111};
  const std::vector<std::vector<int>> three = {
      {6, 110, 17, 10, 9}, strongest, {101, 109, 108, 107, 106}};
  for (const auto& [teams, goesOn] :
       {std::pair{three, true}, std::pair{std::vector<std::vector<int>>{strongest}, false}}) {
    world.kingWars.clear();
    auto& war = world.kingWars[World::veteranServer];
    war.qualified.insert(self);
    war.teams[self] = teams;
    at(24, 22, 1);
    const auto champions = bracket().second;
    const auto own = std::ranges::find_if(
        champions, [&](const auto& champion) { return champion->Id.value() == self; });
    ASSERT_NE(own, champions.end());
    EXPECT_EQ((*own)->stage, goesOn ? 16 : 32) << teams.size() << " teams";
  }
}

TEST_F(KingWarTest, EachChampionFieldsItsOwnHeroesOfItsLevel) {
  at(28, 23);
  const auto champions = bracket().second;
  ASSERT_EQ(champions.size(), 32u);
  const auto& bouts = world.kingWars[World::newServer].bouts;
  ASSERT_EQ(bouts.size(), 31u);
  const auto championOf = [&](std::uint64_t id) {
    return *std::ranges::find_if(champions,
                                 [&](const auto& champion) { return champion->Id.value() == id; });
  };
  std::set<std::vector<int>> lineUps;
  for (const auto& [key, fights] : bouts) {
    const auto& upper = *championOf(std::get<1>(key));
    const auto& lower = *championOf(std::get<2>(key));
    SCOPED_TRACE(upper.Name + " against " + lower.Name);
    const Replay fought = replay(fights.front().second, 0);
    ASSERT_EQ(fought.code, 0);
    std::vector<int> sides[2];
    for (const auto& [side, roster, champion] :
         {std::tuple{0, &fought.attack, &upper}, std::tuple{1, &fought.defence, &lower}}) {
      ASSERT_EQ(roster->size(), 5u);
      for (const auto& role : *roster) {
        EXPECT_EQ(role->level, champion->Level);
        sides[side].push_back(role->roleId);
      }
      std::ranges::sort(sides[side]);
      lineUps.insert(sides[side]);
    }
    EXPECT_NE(sides[0], sides[1]);
    const int upperWon = static_cast<int>(
        std::ranges::count_if(fights, [](const auto& fight) { return fight.first == 1; }));
    if (upper.Level >= lower.Level + 10) {
      EXPECT_GE(upperWon, 2);
    }
    if (lower.Level >= upper.Level + 10) {
      EXPECT_LE(upperWon, 1);
    }
  }
  EXPECT_GT(lineUps.size(), 10u) << "line-ups of their own";
}

}  // namespace
}  // namespace pelor::sandbox
