#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetZMGMonsterData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/records/PromptDB.h"
#include "game/records/ZMGGuildInfo.h"
#include "game/records/ZMGGuildRankDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildRace.h"

namespace pelor::sandbox {

void serveGuildRace(Visit& visit);

namespace {

using Guilds = RecordList<ZMGGuildInfo>;

constexpr int closed = 0;
constexpr int signingUp = 1;
constexpr int racing = 2;
constexpr int noGuild = 1;
constexpr int closedNow = 2;
constexpr int hour = 3600;
constexpr int stake = 3 * 10'000;
constexpr int prize = 250;
constexpr int finishedPrompt = 9103;
constexpr int furthestPrompt = 9104;
constexpr int wonPrompt = 9105;
constexpr int signUpPrompt = 9106;
/// What the first foe, of quality 1, takes before the draw.
constexpr int firstToll = 3300;

/// A veteran in the race's first guild, on a track of three nodes ten minutes apart, whose foes
/// are of quality 1 and 2; the clock is set to 10:00 of a day (UTC).
class GuildRaceTest : public testing::Test, public SandboxClient {
 protected:
  GuildRaceTest() {
    sheets.add<SheetZMGNodeData>({{.ID = 1, .NextId = 2, .Time = 600},
                                  {.ID = 2, .Type = 1, .NextId = 3, .Time = 600},
                                  {.ID = 3, .Type = 2}});
    sheets.add<SheetZMGMonsterData>({{.ID = 1, .Quality = 1}, {.ID = 2, .Quality = 2}});
    sheets.add(SheetRoleLevelData{.Level = 60, .ZMGBetMoney = 3, .ZMGBetGuildMoney = prize});
    sheets.add<SheetResourceTypeData>(
        {{.ID = Enums::eResourceType_Money, .Name = "Silver"},
         {.ID = Enums::eResourceType_guildMoney, .Name = "Guild seals"}});
    using namespace std::chrono;
    const auto morning = sys_days(year(2030) / March / 5) + hours(10);
    world.clockOffsetMillis =
        duration_cast<milliseconds>(morning.time_since_epoch()).count() - world.nowMillis();
    serveGuildRace(*visit);
    visit->serverId = World::veteranServer;
    visit->character = world.find(World::veteranServer, "vet");
    rpc->handle_UpdateZMGActivity(owner, [this](int state, int end, const std::string& winner) {
      phases.push_back(state);
      phaseEnd = end;
      lastWinner = winner;
    });
    rpc->handle_UpdateZMGInfo(owner, [this](const RecordList<ZMGGuildDB>& guilds) {
      ++guildsTold;
      if (!guilds.empty()) firstHp = guilds.front()->Hp;
    });
    rpc->handle_UpdateZMGCombatInfo(owner,
                                    [this](int prompt, const std::vector<std::string>& said) {
                                      if (prompt == finishedPrompt) cameFirst.push_back(said.at(0));
                                      if (prompt == furthestPrompt) wonFallen.push_back(said.at(0));
                                    });
  }

  struct Registration {
    int code = -100;
    Guilds guilds;
    int join = 0;
    EntityId bet;
    int money = 0;
  };

  Registration registe() {
    Registration answer;
    rpc->ZMGRegiste().callback(
        owner, [&](int code, const std::optional<Guilds>& guilds, int join, EntityId bet,
                   int money) { answer = {code, guilds.value_or(Guilds()), join, bet, money}; });
    flush();
    return answer;
  }

  /// The guild's might as the muster tells it.
  int might() {
    int score = -1;
    rpc->getZMGReadyInfo().callback(owner, [&](int code, int, int guild, int, int, int) {
      if (code == 0) score = guild;
    });
    flush();
    return score;
  }

  int bet(EntityId guild) {
    int code = -100;
    rpc->ZMGBet(guild).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  }

  void advance(std::int64_t seconds) {
    world.advance(seconds * 1000);
    flush();
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  std::vector<int> phases;
  int phaseEnd = 0;
  std::string lastWinner;
  int guildsTold = 0;
  int firstHp = 0;
  /// The guilds that the message bar said reached the keep first.
  std::vector<std::string> cameFirst;
  /// The guilds that the message bar said won when every guild had fallen.
  std::vector<std::string> wonFallen;
};

TEST_F(GuildRaceTest, OnlyAGuildsMembersWatchTheRaceWhileItIsOpen) {
  enterGuildRace(*visit);
  flush();
  EXPECT_THAT(phases, testing::ElementsAre(signingUp)) << "told at entry";
  EXPECT_EQ(phaseEnd % (24 * hour), 19 * hour);
  const Registration signedUp = registe();
  EXPECT_EQ(signedUp.code, 0);
  ASSERT_EQ(signedUp.guilds.size(), 5u);
  EXPECT_EQ(signedUp.guilds[0]->GuildId, player().GuildId);
  EXPECT_EQ(signedUp.join, 1) << "the veteran's guild races";
  EXPECT_TRUE(signedUp.bet.isEmpty());
  EXPECT_EQ(signedUp.guilds[0]->Hp, signedUp.guilds[0]->MaxHp);
  // The guild window and the race show one name and level for a guild.
  for (const auto& guild : signedUp.guilds) {
    const GuildHall* hall = findGuild(world, World::veteranServer, guild->GuildId);
    ASSERT_TRUE(hall);
    EXPECT_EQ(guild->Name, hall->name);
    EXPECT_EQ(guild->Level, hall->level);
  }

  player().GuildId = EntityId();
  EXPECT_EQ(registe().code, noGuild);
  visit->character = world.create(World::newServer, "ann", "Ann", 0);
  visit->serverId = World::newServer;
  EXPECT_EQ(registe().code, noGuild) << "a newcomer has no guild";

  visit->character = world.find(World::veteranServer, "vet");
  visit->serverId = World::veteranServer;
  player().GuildId = signedUp.guilds[0]->GuildId;
  setRacePhase(world, World::veteranServer, closed, hour);
  EXPECT_EQ(registe().code, closedNow);
}

// The hall marks the guild while its race is open: one who joins a guild hears of the race at
// once, and one who leaves hears that it is closed to it, each without a new entry.
TEST_F(GuildRaceTest, JoiningOrLeavingAGuildTellsTheRacesPhaseAtOnce) {
  enterGuildRace(*visit);
  flush();
  ASSERT_THAT(phases, testing::ElementsAre(signingUp));
  const EntityId guildId = player().GuildId;
  leaveGuild(*visit, guildId, player().entityId);
  flush();
  EXPECT_THAT(phases, testing::ElementsAre(signingUp, closed));
  EXPECT_EQ(registe().code, noGuild);
  GuildHall* hall = findGuild(world, World::veteranServer, guildId);
  ASSERT_TRUE(hall);
  joinGuild(*visit, *hall, *visit->character, 4);
  flush();
  EXPECT_THAT(phases, testing::ElementsAre(signingUp, closed, signingUp));
  EXPECT_EQ(phaseEnd % (24 * hour), 19 * hour);
}

// Each guild stands on a track of its own, so that none hides another: the tracks are the sheet's
// paths, in its order, taken again from the first when the race has more guilds.
TEST_F(GuildRaceTest, EachGuildRacesOnATrackOfItsOwn) {
  sheets.add<SheetZMGNodeData>({{.ID = 11, .NextId = 12, .Time = 300},
                                {.ID = 12, .Type = 1, .NextId = 13, .Time = 300},
                                {.ID = 13, .Type = 2}});
  const Registration signedUp = registe();
  ASSERT_EQ(signedUp.guilds.size(), 5u);
  std::vector<int> nodes;
  for (const auto& guild : signedUp.guilds) nodes.push_back(guild->NodeId);
  EXPECT_THAT(nodes, testing::ElementsAre(1, 11, 1, 11, 1)) << "at the starts, during the sign-up";

  setRacePhase(world, World::veteranServer, racing, hour);
  advance(301);
  nodes.clear();
  for (const auto& guild : registe().guilds) nodes.push_back(guild->NodeId);
  EXPECT_THAT(nodes, testing::ElementsAre(1, 12, 1, 12, 1))
      << "the second track's legs are shorter";
}

// A guild that falls to the foe of its next node stays on the node that it left, as the race's
// window draws a fallen guild at its next node, where it fell; the message bar names that foe.
TEST_F(GuildRaceTest, AGuildThatFallsStaysOnTheNodeThatItLeft) {
  sheets.add<SheetZMGMonsterData>(
      {{.ID = 1, .Name = "Ogre", .Quality = 1}, {.ID = 2, .Name = "Giant", .Quality = 100}});
  std::vector<std::string> fell;
  rpc->handle_UpdateZMGCombatInfo(owner, [&](int prompt, const std::vector<std::string>& said) {
    if (prompt == 9102) fell.push_back(said.at(1));
  });
  registe();
  setRacePhase(world, World::veteranServer, racing, hour);
  advance(601);
  const auto standing = [&] {
    const auto guild = registe().guilds.at(0);
    return std::pair(guild->NodeId.value(), guild->Hp.value() > 0);
  };
  EXPECT_EQ(standing(), std::pair(2, true)) << "past the ogre";
  EXPECT_THAT(wonFallen, testing::IsEmpty()) << "while a guild stands the race goes on";
  advance(600);
  EXPECT_EQ(standing(), std::pair(2, false)) << "fallen to the giant of node 3";
  EXPECT_THAT(fell, testing::Contains("Giant"));
  // Every guild fell there, and none reached the keep to be told it came first: the message bar
  // names the one that got furthest, which the race's end makes the winner.
  EXPECT_THAT(cameFirst, testing::IsEmpty());
  ASSERT_THAT(wonFallen, testing::SizeIs(1));
  advance(hour);
  EXPECT_THAT(wonFallen, testing::SizeIs(1)) << "told once";
  GuildRace& race = guildRaceOf(world, World::veteranServer);
  ASSERT_EQ(race.winners.size(), 1u);
  const auto winner =
      std::ranges::find(race.guilds, race.winners.begin()->second, &ZMGGuildInfo::GuildId);
  ASSERT_NE(winner, race.guilds.end());
  // Named as the race's marker and list name it, with its server.
  EXPECT_EQ((*winner)->guildName(), wonFallen.front());
}

// The drawer's score of a guild is its hit points, and the muster's might is what they are: the
// might during the sign-up, which inspiring raises, and at the start for the whole race.
TEST_F(GuildRaceTest, AGuildRacesWithTheMightThatItHadAtTheStart) {
  const int before = might();
  ASSERT_GT(before, 0);
  const auto own = [&] { return registe().guilds.at(0); };
  EXPECT_EQ(own()->Hp, before);
  EXPECT_EQ(own()->MaxHp, before);

  int code = -100;
  rpc->ZMGSignIn().callback(owner, [&](int result) { code = result; });
  flush();
  ASSERT_EQ(code, 0);
  player().Money = 1'000'000;
  int told = -1;
  rpc->ZMGInspireMoney().callback(owner, [&](int result, int score, int) {
    if (result == 0) told = score;
  });
  guildsTold = 0;
  flush();
  EXPECT_GT(told, before);
  EXPECT_EQ(might(), told);
  EXPECT_EQ(guildsTold, 1) << "the drawer hears of it";
  EXPECT_EQ(firstHp, told);

  setRacePhase(world, World::veteranServer, racing, hour);
  EXPECT_EQ(own()->MaxHp, told);
  // A member who grows during the race adds nothing to it.
  player().Level = player().Level + 10;
  advance(601);
  EXPECT_EQ(own()->MaxHp, told);
  EXPECT_THAT(told - own()->Hp,
              testing::AllOf(testing::Ge(firstToll / 2), testing::Le(firstToll * 3 / 2)))
      << "the first foe's toll, as drawn";
  // So after a restart, which keeps the race's guilds as they were.
  World restarted;
  decodeWorld(encodeWorld(world, {}), restarted);
  EXPECT_EQ(guildRaceOf(restarted, World::veteranServer).guilds.at(0)->MaxHp, told);

  // The next sign-up counts the might afresh.
  setRacePhase(world, World::veteranServer, signingUp, hour);
  EXPECT_EQ(own()->MaxHp, might());
  EXPECT_EQ(own()->Hp, own()->MaxHp);
}

TEST_F(GuildRaceTest, ABetIsOneStakeOfTheLevelsSilverDuringTheSignUp) {
  const Registration signedUp = registe();
  const EntityId favourite = signedUp.guilds[2]->GuildId;
  const int money = player().Money;
  const int staked = signedUp.guilds[2]->BetedMoney;

  EXPECT_NE(bet(EntityId(12345)), 0) << "no such guild";
  player().Money = stake - 1;
  EXPECT_NE(bet(favourite), 0) << "too poor";
  player().Money = money;
  guildsTold = 0;
  EXPECT_EQ(bet(favourite), 0);
  EXPECT_EQ(player().Money, money - stake);
  EXPECT_EQ(guildsTold, 1) << "the watchers see the stakes grow";
  EXPECT_NE(bet(signedUp.guilds[0]->GuildId), 0) << "one bet a race";
  const Registration again = registe();
  EXPECT_EQ(again.bet, favourite);
  EXPECT_EQ(again.money, stake);
  EXPECT_EQ(again.guilds[2]->BetedMoney, staked + stake);

  // Others stake too, and the watchers are told.
  EXPECT_TRUE(townsfolkBet(world, World::veteranServer, 2, 1000));
  EXPECT_FALSE(townsfolkBet(world, World::veteranServer, 9, 1000));
  tellRace(*visit);
  flush();
  EXPECT_EQ(guildsTold, 2);

  setRacePhase(world, World::veteranServer, racing, hour);
  EXPECT_NE(bet(favourite), 0) << "betting is over";
}

TEST_F(GuildRaceTest, TheRaceRunsAtItsHourAndPaysTheBetsOnItsWinner) {
  registe();
  const EntityId favourite = registe().guilds[0]->GuildId;
  ASSERT_EQ(bet(favourite), 0);
  // A veteran of so high a level makes Emberwatch the mightiest guild by far at the start: it has
  // the most hit points left after the foes, whatever the draws.
  player().Level = 10'000;
  enterGuildRace(*visit);
  registe();
  phases.clear();
  advance(9 * hour);
  EXPECT_THAT(phases, testing::ElementsAre(racing));
  const int fullHp = registe().guilds[0]->MaxHp;
  guildsTold = 0;
  advance(600);
  EXPECT_GE(guildsTold, 1) << "each arrival at a node is news";
  EXPECT_THAT(fullHp - firstHp,
              testing::AllOf(testing::Ge(firstToll / 2), testing::Le(firstToll * 3 / 2)))
      << "the first foe's toll, as drawn";
  const int seals = player().GuildMoney;
  std::vector<std::string> notices;
  rpc->handle_GameNotice(owner, [&](int prompt, const std::vector<std::string>& said) {
    if (prompt == wonPrompt) notices.push_back(said.at(0));
  });
  int kept = 0;
  std::vector<std::string> keptWord;
  rpc->handle_AddShowPrompt(owner, [&](const Ref<PromptDB>& prompt) {
    if (prompt->StrId == wonPrompt) ++kept, keptWord = prompt->Args;
  });
  auto& mails = visit->character->mail.mails;
  const std::size_t mailed = mails.size();
  // A server two hours east of UTC: the race keeps to UTC all the same, and so does its word.
  runtime.clock().setUtcOffsetMillis(2 * hour * 1000);
  advance(600);
  EXPECT_THAT(notices, testing::IsEmpty()) << "the race goes on";
  advance(hour);
  EXPECT_THAT(phases, testing::ElementsAre(racing, closed));
  EXPECT_EQ(lastWinner, "Emberwatch");
  // The message bar names the guild as its marker on the track and its row in the list do.
  EXPECT_THAT(cameFirst, testing::ElementsAre("S2.Emberwatch"))
      << "no other guild is told it came first";
  EXPECT_THAT(wonFallen, testing::IsEmpty()) << "a guild reached the keep";
  // The race's window closes without a word: the server tells the members who won, and the
  // stake's mail what became of it.
  EXPECT_THAT(notices, testing::ElementsAre("S2.Emberwatch"));
  // The courier's word says when the race ended, so that the words of two races read apart: at
  // 20:00 UTC, the hour that the race's words name, not the server's 22:00.
  EXPECT_EQ(guildRaceOf(world, World::veteranServer).lastEnd % (24 * hour), 20 * hour);
  EXPECT_THAT(keptWord, testing::ElementsAre("S2.Emberwatch", "3/5 at 20:00"));
  ASSERT_EQ(mails.size(), mailed + 1);
  EXPECT_EQ(mails.back()->Body,
            "S2.Emberwatch has won the guild race. Your stake of 30000 silver on it "
            "wins you 250 guild seals:");
  ASSERT_EQ(mails.back()->Resources.size(), 1u);
  EXPECT_EQ(mails.back()->Resources[0]->Type, Enums::eResourceType_guildMoney);
  EXPECT_EQ(mails.back()->Resources[0]->Num, prize);
  EXPECT_EQ(player().GuildMoney, seals) << "the prize is in the mail";
  // Once: coming in again that evening brings no second notice, only the courier's word again,
  // while a member who comes in for the first time since the race hears who won too, once.
  EXPECT_EQ(kept, 1);
  tellKeptWord(*visit);
  enterGuildRace(*visit);
  flush();
  EXPECT_THAT(notices, testing::SizeIs(1));
  EXPECT_EQ(kept, 2) << "the courier keeps the word for a client that comes in again";
  const auto veteran = visit->character;
  visit->character = world.create(World::veteranServer, "ann", "Ann", 0);
  GuildHall* hall = findGuild(world, World::veteranServer, favourite);
  ASSERT_TRUE(hall);
  joinGuild(*visit, *hall, *visit->character, 4);
  flush();
  enterGuildRace(*visit);
  flush();
  EXPECT_THAT(notices, testing::SizeIs(2));
  EXPECT_EQ(kept, 3) << "news comes with its word once";
  visit->character = veteran;
  advance(14 * hour);
  EXPECT_EQ(mails.size(), mailed + 1) << "settled once";
  EXPECT_THAT(notices, testing::SizeIs(2)) << "the news is the rest's only";
  EXPECT_TRUE(registe().bet.isEmpty()) << "a new race";
  // The next morning, in the new race's sign-up, a member who comes in for the first time since
  // hears it too.
  visit->character = world.create(World::veteranServer, "bo", "Bo", 0);
  joinGuild(*visit, *hall, *visit->character, 4);
  flush();
  EXPECT_THAT(notices, testing::SizeIs(3));
  visit->character = veteran;

  // A stake on a guild that loses is lost, and its mail says so.
  player().Level = 60;
  ASSERT_EQ(bet(registe().guilds[1]->GuildId), 0);
  player().Level = 10'000;
  advance(10 * hour);
  ASSERT_EQ(mails.size(), mailed + 2);
  EXPECT_EQ(mails.back()->Body,
            "S2.Emberwatch has won the guild race. Your stake of 30000 silver on "
            "S2.Lanternwardens is lost.");
  EXPECT_THAT(mails.back()->Resources, testing::IsEmpty());
}

// The operator's race of the morning takes nothing from the day: the sign-up for the day's own race
// opens as it ends, and a watching client hears first that the race is over, as at any race's end.
TEST_F(GuildRaceTest, AnOperatorsRaceBeforeTheDaysOwnLeavesThatOneToCome) {
  std::vector<std::string> notices;
  rpc->handle_GameNotice(owner, [&](int prompt, const std::vector<std::string>& said) {
    if (prompt == wonPrompt) notices.push_back(said.at(0));
  });
  setRacePhase(world, World::veteranServer, racing, 600);
  enterGuildRace(*visit);
  flush();
  ASSERT_EQ(registe().code, 0);
  phases.clear();
  advance(600);
  EXPECT_THAT(phases, testing::ElementsAre(closed, signingUp));
  EXPECT_EQ(phaseEnd % (24 * hour), 19 * hour) << "the day's own sign-up";
  EXPECT_EQ(registe().code, 0) << "the race is open";
  EXPECT_THAT(notices, testing::SizeIs(1)) << "who won the operator's race";
  advance(9 * hour - 600);
  advance(hour + 600);
  EXPECT_THAT(phases, testing::ElementsAre(closed, signingUp, racing, closed));
  EXPECT_THAT(notices, testing::SizeIs(2)) << "who won the day's race";
  EXPECT_EQ(registe().code, closedNow) << "the rest until midnight";
}

// The operator's race too short for the march is one under way: the guilds that stand reach the
// keep a minute before it ends, and no flag counts down past its end. A race under way that the
// operator starts again ends first, with its winner, so that its stakes are settled.
TEST_F(GuildRaceTest, AnOperatorsShortRaceIsOneUnderWayWhoseGuildsReachTheKeepBeforeItsEnd) {
  const Registration signedUp = registe();
  ASSERT_EQ(bet(signedUp.guilds[1]->GuildId), 0);
  // So mighty a veteran makes Emberwatch the winner, whatever the draws.
  player().Level = 10'000;
  setRacePhase(world, World::veteranServer, racing, hour);
  enterGuildRace(*visit);
  registe();
  advance(601);
  auto& mails = visit->character->mail.mails;
  const std::size_t mailed = mails.size();
  std::vector<int> fights;
  rpc->handle_UpdateZMGCombatInfo(
      owner, [&](int prompt, const std::vector<std::string>&) { fights.push_back(prompt); });
  setRacePhase(world, World::veteranServer, racing, 3 * 60);
  tellRace(*visit);
  flush();
  ASSERT_EQ(mails.size(), mailed + 1) << "the stake of the race cut short";
  // The watching client hears of this race's latest fight, though it heard of the last race's
  // since.
  EXPECT_THAT(fights, testing::ElementsAre(9101));
  // As the operator's control does, it is woken at the race's next news.
  enterGuildRace(*visit);
  EXPECT_EQ(mails.back()->Body,
            "S2.Emberwatch has won the guild race. Your stake of 30000 silver on "
            "S2.Lanternwardens is lost.");

  const int end = phaseEnd;
  ASSERT_EQ(end, world.now() + 3 * 60);
  for (const auto& guild : registe().guilds) {
    if (guild->Hp <= 0) continue;
    EXPECT_EQ(guild->NodeId, 2) << guild->Name << " on its last leg";
    EXPECT_LT(guild->Hp, guild->MaxHp) << guild->Name << " has fought";
    EXPECT_EQ(guild->StartTime + 600, end - 60) << guild->Name << " at the keep a minute early";
  }
  advance(121);
  EXPECT_THAT(cameFirst, testing::ElementsAre("S2.Emberwatch"));
  phases.clear();
  advance(60);
  EXPECT_THAT(phases, testing::ElementsAre(closed, signingUp));
  EXPECT_EQ(lastWinner, "Emberwatch");
}

// The message bar holds the latest message until the next: the sign-up that follows a race tells
// itself there, or the winner of the race before would stand over it; a sign-up told again, as its
// end moves, says nothing more.
TEST_F(GuildRaceTest, TheSignUpAfterARaceTakesTheLastRacesWinnerOffTheMessageBar) {
  std::vector<int> prompts;
  rpc->handle_UpdateZMGCombatInfo(
      owner, [&](int prompt, const std::vector<std::string>&) { prompts.push_back(prompt); });
  player().Level = 10'000;
  setRacePhase(world, World::veteranServer, racing, 30 * 60);
  enterGuildRace(*visit);
  registe();
  // Woken at each arrival at a node, then at the race's end.
  for (const int leg : {601, 600, 600}) advance(leg);
  ASSERT_THAT(phases, testing::ElementsAre(racing, closed, signingUp));
  ASSERT_THAT(cameFirst, testing::ElementsAre("S2.Emberwatch"));
  EXPECT_EQ(std::ranges::count(prompts, signUpPrompt), 1);
  EXPECT_EQ(prompts.back(), signUpPrompt);
  setRacePhase(world, World::veteranServer, signingUp, hour);
  tellRace(*visit);
  flush();
  EXPECT_EQ(std::ranges::count(prompts, signUpPrompt), 1);
}

// How long before its end an operator's race brings its standing guilds to the keep: one long
// enough for the march starts at the start of the tracks, a shorter one under way with a minute to
// spare, and one under two minutes with half of it.
TEST_F(GuildRaceTest, AnOperatorsRaceLeavesTimeAtTheKeepAsItsLengthAllows) {
  constexpr int march = 1200;
  const struct {
    int minutes;
    int atTheKeepBeforeTheEnd;
  } races[] = {{60, 60 * 60 - march}, {21, 60}, {20, 60}, {3, 60}, {1, 30}};
  for (const auto& race : races) {
    setRacePhase(world, World::veteranServer, racing, race.minutes * 60);
    const int end = world.now() + race.minutes * 60;
    int standing = 0;
    for (const auto& guild : registe().guilds) {
      if (guild->Hp <= 0) continue;
      ++standing;
      const int legsLeft = guild->NodeId == 1 ? 2 : guild->NodeId == 2 ? 1 : 0;
      EXPECT_EQ(guild->StartTime + legsLeft * 600, end - race.atTheKeepBeforeTheEnd)
          << guild->Name << " in a " << race.minutes << "-minute race";
    }
    EXPECT_GT(standing, 0) << race.minutes;
  }
}

// A client that comes in during a race holds no message of its fights: as it watches, it hears the
// latest fight again, which one that watches on in the same visit has heard already.
TEST_F(GuildRaceTest, AClientThatComesInDuringTheRaceHearsTheLatestFightAsItWatches) {
  int fights = 0;
  rpc->handle_UpdateZMGCombatInfo(owner, [&](int, const std::vector<std::string>&) { ++fights; });
  setRacePhase(world, World::veteranServer, racing, hour);
  enterGuildRace(*visit);
  registe();
  advance(601);
  ASSERT_EQ(fights, 1);
  registe();
  EXPECT_EQ(fights, 1) << "heard once in a visit";
  enterGuildRace(*visit);
  registe();
  EXPECT_EQ(fights, 2);
}

// One who has left the guild since the bet still hears what became of the stake.
TEST_F(GuildRaceTest, AStakeIsSettledForOneWhoHasLeftItsGuildSince) {
  const Registration signedUp = registe();
  ASSERT_EQ(signedUp.code, 0);
  player().Level = 60;
  ASSERT_EQ(bet(signedUp.guilds[1]->GuildId), 0);
  player().Level = 10'000;
  leaveGuild(*visit, player().GuildId, player().entityId);
  auto& mails = visit->character->mail.mails;
  const std::size_t mailed = mails.size();
  advance(11 * hour);
  enterGuildRace(*visit);
  flush();
  ASSERT_EQ(mails.size(), mailed + 1);
  EXPECT_THAT(mails.back()->Body, testing::HasSubstr("Your stake of 30000 silver on "));
  enterGuildRace(*visit);
  flush();
  EXPECT_EQ(mails.size(), mailed + 1) << "settled once";
}

// The ranking's explanation tells how its EXP is counted: 1000 for each race won since the first,
// never reset, 150 a guild level and 10 a member.
TEST_F(GuildRaceTest, TheRankingCountsEveryRaceWonWithEachGuildsLevelAndMembers) {
  serveGuildRaceMuster(*visit);
  registe();
  player().Level = 10'000;
  enterGuildRace(*visit);
  registe();
  const auto ranking = [&] {
    std::map<std::string, int> scores;
    rpc->ZMGRequestGuildRank().callback(owner, [&](int, const RecordList<ZMGGuildRankDB>& guilds) {
      for (const auto& guild : guilds) scores[guild->Name] = guild->Score;
    });
    flush();
    return scores;
  };
  const auto expected = [&](int wins) {
    std::map<std::string, int> scores;
    for (const auto& guild : guildsOf(world, World::veteranServer).guilds) {
      const int won = guild.name == "Emberwatch" ? wins : 0;
      scores[guild.name] =
          won * 1000 + guild.level * 150 + static_cast<int>(guild.members.size()) * 10;
    }
    return scores;
  };
  EXPECT_EQ(ranking(), expected(0));
  // The mighty veteran's Emberwatch wins today's race and tomorrow's.
  for (int hours = 0; hours < 35; ++hours) advance(hour);
  ASSERT_EQ(lastWinner, "Emberwatch");
  EXPECT_EQ(ranking(), expected(2));
}

}  // namespace
}  // namespace pelor::sandbox
