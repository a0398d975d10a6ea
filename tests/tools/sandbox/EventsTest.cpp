/*
 * Checks timed quests from the client's side and from the world's state at once: tests write
 * counts or credit purchases on the server, then read the answers, the pushed statuses and the
 * guild's ranking. Counts live in world.timedEvents by player and quest, and the guild's figure is
 * the sum over its members. Pushes gather in one list, so a test clears it before the step it
 * wants to observe. Requests and pushes are looked at only after flush.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/GuildRechargePlayerDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/Town.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

constexpr int quest = 501;

/// A newcomer on a server that runs one timed quest with a target of 100.
class EventsTest : public testing::Test, public SandboxClient {
 protected:
  EventsTest() {
    sheets.add(SheetDailyQuestData{
        .ID = quest, .OpenByBackground = 1, .CounterType = 12, .CounterTimes = 100});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveEvents(*visit);
    serveDailyQuests(*visit);
    // The run lasts 60 more seconds, which is why the tests shift the clock by 61'000 milliseconds
    // to be past it.
    world.timedEvents = TimedEventRun{
        .questsOfSheet = true, .questsStart = world.now() - 10, .questsEnd = world.now() + 60};
    rpc->handle_UpdateDailyQuestItem(
        owner, [this](int id, int status) { pushes.push_back(fmt::format("{} {}", id, status)); });
  }

  // Gives the result code and the number of rewards as one string: "0 2" is a claim paid with two
  // rewards, "-1 0" a refusal, and "none" means that no answer came.
  std::string claim(int id) {
    std::string answer = "none";
    rpc->GetDailyQuestReward(id).callback(owner,
                                          [&](int result, const RecordList<ResourceDB>& rewards) {
                                            answer = fmt::format("{} {}", result, rewards.size());
                                          });
    flush();
    return answer;
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(EventsTest, AQuestIsClaimedOnceItsTargetIsReachedAndOnlyWhileItRuns) {
  EXPECT_EQ(claim(quest), "-1 0");
  EXPECT_EQ(serverQuestStatuses(*visit).at(0)->iVal2, 0);
  // Written straight into the counts, which pushes nothing; the one push expected below is the
  // claim's own, where -1 stands for a reward already taken.
  world.timedEvents->counts[visit->character->player->entityId][quest] = 100;
  const int gold = player().Gold;
  EXPECT_EQ(claim(quest), "0 2");
  EXPECT_GT(player().Gold, gold);
  EXPECT_THAT(pushes, ElementsAre("501 -1"));
  EXPECT_EQ(claim(quest), "-1 0");
  // A quest that no event runs, such as one of the daily-quest sheet's own.
  EXPECT_EQ(claim(3), "-1 0");

  // Forgetting the claim leaves the count at 100 and the quest untaken, so only the elapsed time
  // can refuse the next claim.
  world.timedEvents->taken.clear();
  world.clockOffsetMillis += 61'000;
  EXPECT_EQ(claim(quest), "-1 0");
}

TEST_F(EventsTest, QuestsWithADeadlineAreOfferedOnceAndCannotBeFinishedOnceOver) {
  constexpr int passFifth = 101;
  constexpr int rateTheGame = 201;
  sheets.add<SheetQuestData>(
      {{.ID = passFifth, .GroupId = 2, .TargetType = 1, .TargetId = 5, .TargetNum = 1},
       {.ID = rateTheGame, .GroupId = 3, .TargetType = 9, .TargetNum = 1}});
  serveQuests(*visit);
  world.timedEvents->timedQuests = {passFifth, rateTheGame};
  std::vector<int> offered;
  // The parameter hides the constant of the same name: here quest is the pushed record. Its
  // deadline must be the end of the run, and its progress must start at 0.
  rpc->handle_BackgroundQuestStatesUpdated(owner, [&](const Ref<AcceptedQuestDB>& quest, int) {
    EXPECT_EQ(quest->Time, world.timedEvents->questsEnd);
    EXPECT_EQ(quest->TargetNum, 0) << quest->QuestId.value() << " is offered done";
    offered.push_back(quest->QuestId);
  });
  const auto complete = [&](int id) {
    int answer = 99;
    rpc->ComleteQuest(id).callback(
        owner, [&](int result, const Ref<AcceptedQuestDB>&) { answer = result; });
    flush();
    return answer;
  };
  enterEvents(*visit);
  flush();
  EXPECT_THAT(offered, ElementsAre(passFifth, rateTheGame));

  // Rating the game is done by the tap; the level is not passed yet.
  EXPECT_EQ(complete(rateTheGame), 0);
  EXPECT_NE(complete(passFifth), 0);
  // Meets the sheet's TargetId of 5, so the refusal after the clock shift is due to the deadline
  // and not to the level.
  player().MaxNormalDungeonId = 5;
  world.clockOffsetMillis += 61'000;
  EXPECT_NE(complete(passFifth), 0);

  // Entering again, now after the end, must not repeat either offer, so the list keeps its two
  // entries.
  enterEvents(*visit);
  flush();
  EXPECT_EQ(offered.size(), 2U);
}

TEST_F(EventsTest, AMemberWhoHasTakenTheRewardStillRanksByWhatItRecharged) {
  visit->serverId = World::veteranServer;
  visit->character = world.find(World::veteranServer, "vet");
  // 200 is twice the target, so the claim succeeds and the surplus shows whether the ranking keeps
  // the full count.
  world.timedEvents->counts[visit->character->player->entityId][quest] = 200;
  EXPECT_EQ(claim(quest), "0 2");
  // The status gives up the count for -1 once the reward is taken; the ranking below has to read
  // the count itself, which is still 200.
  EXPECT_EQ(serverQuestStatuses(*visit).at(0)->iVal2, -1);
  RecordList<GuildRechargePlayerDB> ranked;
  rpc->GuildRequsetDailyQuestRank(quest).callback(
      owner, [&](int, const RecordList<GuildRechargePlayerDB>& members) { ranked = members; });
  flush();
  ASSERT_FALSE(ranked.empty());
  EXPECT_EQ(ranked[0]->Id, player().entityId);
  EXPECT_EQ(ranked[0]->RechargeValue, 200);
}

TEST_F(EventsTest, ACreditedPurchaseCountsItsGoldForTheRechargeQuestsWhileTheyRun) {
  constexpr int guildQuest = 503;
  sheets.add(SheetDailyQuestData{
      .ID = guildQuest, .OpenByBackground = 1, .CounterType = 29, .CounterTimes = 300});
  // The quests count the pack's own 300 gold: neither the double of its first purchase nor the
  // bonus of the later ones.
  const auto credit = [&] {
    const int before = player().Gold;
    EXPECT_TRUE(creditPurchase(*visit, 1, "order"));
    flush();
    EXPECT_GT(player().Gold - before, 300);
    return 300;
  };
  // The guild's recharge counts for members only.
  const int first = credit();
  // The count is pushed past the target of 100 without being capped, and the player without a
  // guild gets no push for 503.
  EXPECT_THAT(pushes, ElementsAre(fmt::format("501 {}", first)));
  pushes.clear();

  visit->serverId = World::veteranServer;
  visit->character = world.find(World::veteranServer, "vet");
  // The guild's count adds the gold to what the other members have recharged.
  const int others = serverQuestStatuses(*visit).at(1)->iVal2;
  const int second = credit();
  EXPECT_THAT(pushes,
              ElementsAre(fmt::format("501 {}", second), fmt::format("503 {}", others + second)));
  // The member's own 300 already equals the target, so the claim succeeds whatever the others have
  // recharged.
  EXPECT_EQ(claim(guildQuest), "0 2");
  pushes.clear();
  const int third = credit();
  // Quest 501 was not claimed and goes on to 600, while the claimed 503 is no longer pushed.
  EXPECT_THAT(pushes, ElementsAre(fmt::format("501 {}", second + third))) << "taken already";
  pushes.clear();
  // The others' count and ranking still take in what a member recharges after its claim.
  int own = -1;
  rpc->GuildRequsetDailyQuestRank(guildQuest)
      .callback(owner, [&](int, const RecordList<GuildRechargePlayerDB>& members) {
        for (const auto& row : members)
          if (row->Id == player().entityId) own = row->RechargeValue;
      });
  flush();
  EXPECT_EQ(own, second + third);

  world.clockOffsetMillis += 61'000;
  credit();
  EXPECT_THAT(pushes, testing::IsEmpty()) << "over";
}

TEST_F(EventsTest, TheGuildsRechargeCountsWhatItsRankingListsWithThePlayersOwnLevel) {
  constexpr int guildQuest = 503;
  constexpr int target = 300;
  sheets.add(SheetDailyQuestData{
      .ID = guildQuest, .OpenByBackground = 1, .CounterType = 29, .CounterTimes = target});
  visit->serverId = World::veteranServer;
  visit->character = world.find(World::veteranServer, "vet");
  const auto ranking = [&] {
    RecordList<GuildRechargePlayerDB> ranked;
    rpc->GuildRequsetDailyQuestRank(guildQuest)
        .callback(owner,
                  [&](int, const RecordList<GuildRechargePlayerDB>& members) { ranked = members; });
    flush();
    return ranked;
  };
  const auto count = [&] {
    for (const auto& status : serverQuestStatuses(*visit))
      if (status->iVal1 == guildQuest) return status->iVal2.value();
    // Differs from -1, which is the status of a reward already taken.
    return -99;
  };
  const auto sum = [](const RecordList<GuildRechargePlayerDB>& ranked) {
    int total = 0;
    for (const auto& row : ranked) total += row->RechargeValue;
    return total;
  };

  auto ranked = ranking();
  ASSERT_GT(ranked.size(), 1U);
  // The count in the status and the rows of the ranking must agree, or players would see a total
  // that the list does not explain.
  EXPECT_EQ(count(), sum(ranked));
  // The quest began seconds ago: none whom the guild lists as away has recharged for it
  // (S2.Mirelle, last seen five hours ago, had).
  for (const auto& row : ranked) {
    if (row->RechargeValue > 0) {
      // A row for which townsfolkAway gives no value counts as not away.
      EXPECT_EQ(townsfolkAway(row->Id).value_or(0), 0) << row->Name;
    }
  }
  // Keeps the setup meaningful: the claim below must fail for want of recharge, and the amount
  // filled in afterwards must be above zero.
  EXPECT_LT(count(), target) << "the townsfolk alone do not reach the target";
  EXPECT_EQ(claim(guildQuest), "-1 0");

  // Fills exactly the gap, which works because the player's own count is still 0: were the others
  // at 180, the player would get 120 and the guild would stand at 300.
  world.timedEvents->counts[player().entityId][guildQuest] = target - count();
  ranked = ranking();
  EXPECT_EQ(count(), target);
  EXPECT_EQ(sum(ranked), target);
  const auto own = std::ranges::find(ranked, player().entityId, &GuildRechargePlayerDB::Id);
  ASSERT_NE(own, ranked.end());
  EXPECT_EQ((*own)->Level, player().Level);
  EXPECT_EQ((*own)->Name, player().Name);

  // Leaving the guild and joining it again move the player's count at once, not at the next entry.
  const EntityId guildId = player().GuildId;
  pushes.clear();
  leaveGuild(*visit, guildId, player().entityId);
  flush();
  EXPECT_THAT(pushes, ElementsAre(fmt::format("{} 0", guildQuest)));
  pushes.clear();
  GuildHall* hall = findGuild(world, World::veteranServer, guildId);
  ASSERT_TRUE(hall);
  joinGuild(*visit, *hall, *visit->character, 4);
  flush();
  // The full target returns on rejoining, so leaving takes the player's count out of the guild's
  // sum without erasing it.
  EXPECT_THAT(pushes, ElementsAre(fmt::format("{} {}", guildQuest, target)));
  EXPECT_EQ(claim(guildQuest), "0 2");
}

TEST_F(EventsTest, TheGuildsRankingIsRefusedWithoutAGuild) {
  // Starts as "none" so that a refusal, "-1" with an empty list, can be told from no answer at
  // all.
  std::string answer = "none";
  rpc->GuildRequsetDailyQuestRank(quest).callback(
      owner, [&](int result, const RecordList<GuildRechargePlayerDB>& members) {
        answer = fmt::format("{} {}", result, members.size());
      });
  flush();
  EXPECT_EQ(answer, "-1 0");
}

// The operator's count of a guild's quest moves the guild's count for every member who is in, not
// only for the player who entered last.
TEST_F(EventsTest, TheOperatorsCountOfAGuildsQuestReachesEveryMemberWhoIsIn) {
  constexpr int guildQuest = 503;
  sheets.add(SheetDailyQuestData{
      .ID = guildQuest, .OpenByBackground = 1, .CounterType = 29, .CounterTimes = 300});
  visit->serverId = World::veteranServer;
  visit->character = world.find(World::veteranServer, "vet");
  // A second member, in through a client of its own.
  const auto connection = make<test::LoopbackConnection>();
  const auto otherRpc = make<CppServerAPI>(connection);
  const auto otherSession = make<server::ClientSession>(
      Callback<void(ByteView)>(connection, &test::LoopbackConnection::receive));
  connection->opened();
  const auto other = make<Visit>(world, passport, otherSession);
  other->serverId = World::veteranServer;
  other->character = world.create(World::veteranServer, "bo", "Bo", 0);
  GuildHall* hall = findGuild(world, World::veteranServer, player().GuildId);
  ASSERT_TRUE(hall);
  joinGuild(*visit, *hall, *other->character, 4);
  // Lists who is in, which is how a change made through one visit reaches the other. The pointers
  // do not own the visits, so the list is reset below before the second visit is disposed of.
  world.connected = [&] { return std::vector<Visit*>{visit.get(), other.get()}; };
  std::vector<std::string> heard;
  otherRpc->handle_UpdateDailyQuestItem(
      owner, [&](int id, int status) { heard.push_back(fmt::format("{} {}", id, status)); });
  connection->flush(0);
  // Drops what joining the guild pushed, leaving only the effect of the operator's change.
  heard.clear();
  const auto guildCount = [&](Visit& member) {
    for (const auto& status : serverQuestStatuses(member))
      if (status->iVal1 == guildQuest) return status->iVal2.value();
    return -99;
  };
  const int before = guildCount(*other);
  // Set through the first visit but read through the second. The first player had no count, so the
  // guild's figure rises by the full 120.
  setQuestCount(*visit, guildQuest, 120);
  flush();
  connection->flush(0);
  EXPECT_EQ(guildCount(*other), before + 120);
  EXPECT_THAT(heard, ElementsAre(fmt::format("{} {}", guildQuest, before + 120)));
  world.connected = nullptr;
  otherRpc->dispose();
  otherSession->dispose();
  other->dispose();
}

}  // namespace
}  // namespace pelor::sandbox
