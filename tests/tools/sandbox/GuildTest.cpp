/*
 * Drives the sandbox's guild service as a client would, for a newcomer without a guild and for a
 * veteran who chairs one. A test first enters as one of the two, which gives the visit its server
 * and character, then sends requests and flushes to get the answers. Pushes and noted replies go
 * into said in the order of their arrival. The member list is asked for anew through members()
 * instead of being kept, so a test sees the guild as the service tells it after a change.
 */
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetGuildLevelData.h"
#include "game/data/sheets/SheetGuildRechargeRewardData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/GuildApplyDB.h"
#include "game/records/GuildDD.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/GuildRechargeDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

/// A client whose pushes of the guild, the gold and the month card are written down in order,
/// with the replies that the test asks for.
class GuildTest : public testing::Test, public SandboxClient {
 protected:
  GuildTest() {
    for (int level = 1; level <= 5; ++level)
      sheets.add(
          SheetGuildLevelData{.Level = level, .NeedExp = level * 1000, .MaxMemberCount = 20});
    // The reward of a bag is found in two steps: this row names reward 9, and the row below says
    // what reward 9 gives.
    sheets.add(SheetGuildRechargeRewardData{.ID = 1, .RewardId = 9, .Icon = 1});
    sheets.add(SheetRewardData{.ID = 9, .rewardType = 2, .RewardId = 0, .RewardNum = 20});
    serveGuild(*visit);
    rpc->handle_UpdateGuildInfo(owner, [this](EntityId id, const std::string& name, int position) {
      // Writes only whether there is an id, which is enough to tell joining a guild from leaving
      // one.
      said.push_back(fmt::format("guild {} {} {}", id.isEmpty() ? "none" : "some", name, position));
    });
    rpc->handle_UpdateGuildPosition(
        owner, [this](int position) { said.push_back(fmt::format("position {}", position)); });
    rpc->handle_UpdateGuildApplyInfo(
        owner, [this](int count) { said.push_back(fmt::format("applications {}", count)); });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { said.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_UpdateMonthCardTime(owner, [this](int) { said.push_back("month card"); });
  }

  void enterAsNewcomer() {
    visit->serverId = World::newServer;
    visit->character = world.create(World::newServer, "ann", "Ann", 1);
  }
  void enterAsVeteran() {
    visit->serverId = World::veteranServer;
    visit->character = world.find(World::veteranServer, "vet");
  }

  /// Keeps what a reply of one result code says, after what was pushed before it.
  auto noted(const std::string& what) {
    return [this, what](int result) { said.push_back(fmt::format("{} {}", what, result)); };
  }

  std::vector<std::string> names(const RecordList<GuildDD>& guilds) {
    std::vector<std::string> found;
    for (const auto& guild : guilds)
      found.push_back(fmt::format("{}{}", guild->GuildName, guild->IsApply ? "*" : ""));
    return found;
  }

  RecordList<GuildMemberDB> members() {
    RecordList<GuildMemberDB> found;
    // Asks for the guild that the player is in now. The flush also delivers replies that were
    // still waiting, so they reach said before the caller goes on.
    rpc->RequestGuildInfo(player().GuildId)
        .callback(owner, [&](int, int, int, const std::string&,
                             const RecordList<GuildMemberDB>& m) { found = m; });
    flush();
    return found;
  }

  Ref<GuildMemberDB> firstAt(int position) {
    // Passes over the player, so that a test does not promote, expel or reward its own character.
    // With nobody else at the position the result is null, and callers that read its Id rely on
    // someone being there.
    for (const auto& member : members()) {
      if (member->Position == position && member->Id != player().entityId) return member;
    }
    return nullptr;
  }

  test::TestRuntime runtime;
  test::TestSheets sheets;
  std::vector<std::string> said;
};

TEST_F(GuildTest, TheListComesInPagesOfFourAndMarksTheGuildsAppliedTo) {
  enterAsNewcomer();
  std::vector<std::string> page;
  int total = 0;
  const auto list = [&](int index) {
    rpc->RequestGuildList(index, 1).callback(owner, [&](const RecordList<GuildDD>& g, int t) {
      page = names(g);
      total = t;
    });
    flush();
  };
  // Pages count from 0: the six guilds fill page 0 with four, leave two for page 1 and none for
  // page 2.
  list(0);
  EXPECT_THAT(page, ElementsAre("Emberwatch", "Lanternwardens", "Copper Crows", "Fen Wolves"));
  EXPECT_EQ(total, 6);
  const EntityId oak = guildIdAt(World::newServer, 5);
  rpc->ApplyJoinGuild(oak, 1).callback(owner, noted("apply"));
  flush();
  list(1);
  EXPECT_THAT(page, ElementsAre("Greenmarch Riders", "Oakhollow Lodge*"));
  list(2);
  EXPECT_THAT(page, IsEmpty());

  // The second argument is 1 to apply and 0 to withdraw. Three applications may wait at once: with
  // the place of oak given back, guilds 0 to 2 are accepted and guild 3 gets 4. The empty id gets
  // 5 although the limit is already reached, so it is looked at before the limit.
  rpc->ApplyJoinGuild(oak, 0).callback(owner, noted("withdraw"));
  for (int guild = 0; guild < 4; ++guild)
    rpc->ApplyJoinGuild(guildIdAt(World::newServer, guild), 1).callback(owner, noted("apply"));
  rpc->ApplyJoinGuild(EntityId(), 1).callback(owner, noted("apply"));
  flush();
  EXPECT_THAT(said, ElementsAre("apply 0", "withdraw 0", "apply 0", "apply 0", "apply 0", "apply 4",
                                "apply 5"));
}

TEST_F(GuildTest, FindTakesAnyPartOfTheNameAndSaysWhenNoneHasIt) {
  enterAsNewcomer();
  std::vector<std::string> found;
  const auto find = [&](const std::string& text) {
    rpc->FindGuild(text).callback(owner, [&](int result, const RecordList<GuildDD>& guilds) {
      found = names(guilds);
      found.push_back(fmt::format("= {}", result));
    });
    flush();
    return found;
  };
  // Letter case does not count, so oak finds Oakhollow.
  EXPECT_THAT(find("oak"), ElementsAre("Oakhollow Lodge", "= 0"));
  EXPECT_THAT(find("er"), ElementsAre("Emberwatch", "Lanternwardens", "Copper Crows",
                                      "Greenmarch Riders", "= 0"));
  EXPECT_THAT(find("Dragons"), ElementsAre("= 2"));
}

TEST_F(GuildTest, FoundingTakesAThousandGoldAndAFitUnusedNameAndRepliesBeforeThePushes) {
  enterAsNewcomer();
  // One gold short, yet only the fit and unused name is refused for it, with 4. The unfit names
  // get 5 and the taken one gets 2, so the name is checked before the gold. EMBERWATCH counts as
  // taken by Emberwatch, whatever the case.
  player().Gold = 999;
  for (const std::string name : {"OakGuard", "", "Oak Guard", "Thirteenchars", "EMBERWATCH"})
    rpc->CreateGuild(name).callback(owner, noted(fmt::format("found '{}'", name)));
  flush();
  player().Gold = 1500;
  rpc->CreateGuild("OakGuard").callback(owner, noted("found"));
  // The player has a guild by now. The answer is 3 and not 4, although only 500 gold are left, so
  // membership is checked before the price.
  rpc->CreateGuild("Second").callback(owner, noted("again"));
  flush();
  EXPECT_THAT(said, ElementsAre("found 'OakGuard' 4", "found '' 5", "found 'Oak Guard' 5",
                                "found 'Thirteenchars' 5", "found 'EMBERWATCH' 2", "found 0",
                                "gold 500", "guild some OakGuard 1", "again 3"));
  ASSERT_EQ(members().size(), 1u);
  // A LastGameTime of 0 means that the member is online.
  EXPECT_EQ(members()[0]->LastGameTime, 0);
}

TEST_F(GuildTest, TheVeteranChairsALevelTwoGuildWithItsOfficersAnApplicationAndGoods) {
  enterAsVeteran();
  EXPECT_EQ(player().GuildPosition, guildChairman);
  const auto all = members();
  std::vector<int> positions;
  for (const auto& member : all) positions.push_back(member->Position);
  // The ten members come in the guild's own order, not sorted by position: the chairman, position
  // 1, is last.
  EXPECT_THAT(positions, ElementsAre(4, 2, 3, 3, 3, 3, 4, 4, 4, 1));
  const GuildHall& guild = guildsOf(world, World::veteranServer).guilds.front();
  EXPECT_EQ(guild.level, 2);
  EXPECT_EQ(guild.applications.size(), 1u);
  EXPECT_GE(guild.storehouse.size(), 7u);
  EXPECT_FALSE(guild.handOuts.empty());
  EXPECT_EQ(player().MonthCardTime, world.now() + 40 * 86400);

  int result = 99;
  rpc->RequestGuildInfo(guildIdAt(World::veteranServer, 1))
      .callback(owner, [&](int r, int, int, const std::string&, const auto&) { result = r; });
  flush();
  EXPECT_NE(result, 0) << "only the own guild is told";
}

// Who is online is told alike by the town and the guild: the townsfolk who stroll about the town
// are the members listed online, and those listed away are not in the town, in a world kept from
// before that listed a member away who strolls now too.
TEST_F(GuildTest, TheMembersOnlineAreTheTownsfolkWhoStrollAboutTheTown) {
  enterAsVeteran();
  // The fixture serves only the guild. The strollers are told by the town, and the private lines
  // at the end need the chat.
  serveTown(*visit);
  serveChat(*visit);
  std::set<EntityId> strolling;
  rpc->RequestCityPlayers().callback(owner, [&](const RecordList<CityPlayerDB>& folk) {
    for (const auto& one : folk) strolling.insert(one->Id);
  });
  flush();
  GuildHall& guild = guildsOf(world, World::veteranServer).guilds.front();
  for (const auto& member : guild.members) {
    // Rowan strolls about the town, yet this record says away for half an hour. The member list
    // asked for below must show Rowan online again, which is why the name is missing from away.
    if (member->Name == "Rowan") member->LastGameTime = world.now() - 1800;
  }
  std::vector<std::string> away;
  for (const auto& member : members()) {
    if (member->Id == player().entityId) continue;
    EXPECT_EQ(member->LastGameTime == 0, strolling.contains(member->Id)) << member->Name;
    if (member->LastGameTime != 0) away.push_back(member->Name);
  }
  EXPECT_THAT(away, ElementsAre("Mirelle", "Bryn", "Seren"));
  // Away as long as the town said when the guild began, and longer as the clock goes on: after
  // 23 hours Seren, away five minutes, is away a day and Mirelle, away five hours, more than one.
  std::map<std::string, int> awayFor;
  const auto lookAway = [&] {
    // Cleared so that nobody is left over from the last look. The map sorts by name, hence Bryn,
    // Mirelle, Seren in the checks, while away above keeps the order of the member list.
    awayFor.clear();
    for (const auto& member : members()) {
      if (member->LastGameTime != 0) awayFor[member->Name] = world.now() - member->LastGameTime;
    }
  };
  lookAway();
  EXPECT_THAT(awayFor, ElementsAre(Pair("Bryn", 3 * 86400), Pair("Mirelle", 5 * 3600),
                                   Pair("Seren", 5 * 60)));
  world.advance(std::int64_t{23} * 3600 * 1000);
  lookAway();
  EXPECT_THAT(awayFor, ElementsAre(Pair("Bryn", 3 * 86400 + 23 * 3600), Pair("Mirelle", 28 * 3600),
                                   Pair("Seren", 23 * 3600 + 5 * 60)));

  // A private line reaches a member online, not one away.
  std::vector<std::string> answered;
  for (const auto& member : members()) {
    if (member->Name != "Rowan" && member->Name != "Mirelle") continue;
    rpc->PrivateChat(member->Id, "Are you there?").callback(owner, [&, name = member->Name](int r) {
      answered.push_back(fmt::format("{} {}", name, r));
    });
    flush();
  }
  EXPECT_THAT(answered, UnorderedElementsAre("Rowan 0", "Mirelle -1"));
}

TEST_F(GuildTest, LeadersAnswerApplicationsAndMoveMembersWithinTheQuotas) {
  enterAsVeteran();
  RecordList<GuildApplyDB> waiting;
  rpc->RequestGuildApplyList().callback(
      owner, [&](int, const RecordList<GuildApplyDB>& a) { waiting = a; });
  flush();
  ASSERT_EQ(waiting.size(), 1u);
  rpc->ProcJoinGuildApply(waiting[0]->Id, 1).callback(owner, noted("pass"));
  // The local list still holds the record, so the same id can be sent again. The application
  // itself is gone by then, and the answer is 1.
  rpc->ProcJoinGuildApply(waiting[0]->Id, 1).callback(owner, noted("pass again"));
  flush();
  EXPECT_EQ(members().size(), 11u);

  const auto member = firstAt(guildMember);
  rpc->ModifyGuildMemberPosition(member->Id, 1).callback(owner, noted("promote"));
  flush();
  // The list is read again after the promotion, so this is a different member. The first promotion
  // took the last free place, and this one gets 4.
  const auto another = firstAt(guildMember);
  rpc->ModifyGuildMemberPosition(another->Id, 1).callback(owner, noted("promote another"));
  rpc->ModifyGuildMemberPosition(firstAt(guildViceChairman)->Id, 0)
      .callback(owner, noted("demote"));
  // A plain member cannot be lowered further and gets 3, but can be expelled, which brings the
  // guild from 11 back to 10.
  rpc->ModifyGuildMemberPosition(another->Id, 0).callback(owner, noted("demote a member"));
  rpc->RemovedMemberFromGuild(another->Id).callback(owner, noted("expel"));
  flush();
  EXPECT_THAT(said, ElementsAre("pass 0", "applications 0", "pass again 1", "promote 0",
                                "promote another 4", "demote 0", "demote a member 3", "expel 0"));
  EXPECT_EQ(members().size(), 10u);

  said.clear();
  // After this the player is a plain member, told by the push of position 4 that follows the
  // reply, and has no right to expel.
  rpc->TransferGuildChairman(member->Id).callback(owner, noted("hand over"));
  rpc->RemovedMemberFromGuild(member->Id).callback(owner, noted("expel the chairman"));
  flush();
  EXPECT_THAT(said, ElementsAre("hand over 0", "position 4", "expel the chairman 3"));
}

TEST_F(GuildTest, AMonthCardIsGivenWhileTheGiversRunsAMonthAndADayMore) {
  enterAsVeteran();
  const auto member = firstAt(guildMember);
  // A gift costs the giver 30 days: 40 days become 10, which are too few for a second one. The
  // giver's new time is pushed before the reply.
  rpc->GuildSendMonthCard(member->Id).callback(owner, noted("give"));
  rpc->GuildSendMonthCard(member->Id).callback(owner, noted("give again"));
  rpc->GuildSendMonthCard(player().entityId).callback(owner, noted("give oneself"));
  flush();
  EXPECT_THAT(said, ElementsAre("month card", "give 0", "give again 1", "give oneself 1"));
  EXPECT_EQ(player().MonthCardTime, world.now() + 10 * 86400);
}

// A member whose card had run out, in at the moment, may claim its daily quest on the day of the
// gift.
TEST_F(GuildTest, AMonthCardGivenToAMemberWhoIsInTellsItsDailyQuestReady) {
  constexpr int patronsCard = 7;
  sheets.add(SheetDailyQuestData{.ID = patronsCard, .CounterType = 13, .CounterTimes = 1});
  enterAsVeteran();
  // The second member needs a client end, a session and a visit of its own on a connection of its
  // own; the two visits share the world, the passport and the guild.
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
  // The world learns from this function who is in, so that the gift can be told to the second
  // visit. It refers to locals of this test, so it is taken back at the end, before that visit is
  // disposed of.
  world.connected = [&] { return std::vector<Visit*>{visit.get(), other.get()}; };
  std::vector<std::string> heard;
  otherRpc->handle_UpdateDailyQuestItem(
      owner, [&](int id, int status) { heard.push_back(fmt::format("{} {}", id, status)); });
  // Delivers what connecting and joining sent, which is then dropped, so that heard holds only
  // what the gift causes.
  connection->flush(0);
  heard.clear();

  rpc->GuildSendMonthCard(other->player().entityId).callback(owner, noted("give"));
  // The giver's connection is flushed first, so that the request is carried out, and then the
  // receiver's, which brings the push.
  flush();
  connection->flush(0);
  EXPECT_THAT(said, testing::Contains("give 0"));
  EXPECT_GT(other->player().MonthCardTime, world.now());
  EXPECT_THAT(heard, ElementsAre(fmt::format("{} 1", patronsCard)));
  world.connected = nullptr;
  otherRpc->dispose();
  otherSession->dispose();
  other->dispose();
}

TEST_F(GuildTest, AChairmanLeavesOnlyAloneAndTheReplyComesBeforeThePush) {
  enterAsVeteran();
  // Refused while others are in the guild: the loop below still finds the members and expels them
  // as chairman.
  rpc->LeaveGuild().callback(owner, noted("leave"));
  flush();
  // The loop runs over the list as it was told before the first expulsion, so the guild can shrink
  // meanwhile.
  for (const auto& member : members()) {
    if (member->Id != player().entityId) {
      rpc->RemovedMemberFromGuild(member->Id).callback(owner, [](int) {});
    }
  }
  flush();
  said.clear();
  rpc->LeaveGuild().callback(owner, noted("leave alone"));
  flush();
  // The two spaces enclose the empty name that goes with having no guild.
  EXPECT_THAT(said, ElementsAre("leave alone 0", "guild none  0"));
  EXPECT_EQ(guildsOf(world, World::veteranServer).guilds.size(), 5u) << "dissolved";
  EXPECT_TRUE(player().GuildId.isEmpty());
}

TEST_F(GuildTest, APurchaseGivesTheGuildABagThatEachMemberClaimsOnceWhileItLasts) {
  enterAsVeteran();
  giveRechargeBag(*visit, 499);
  RecordList<GuildRechargeDB> bags;
  const auto listBags = [&] {
    rpc->GuildRequestRechargeInfo().callback(
        owner, [&](int, const RecordList<GuildRechargeDB>& b) { bags = b; });
    flush();
  };
  listBags();
  ASSERT_EQ(bags.size(), 1u);
  EXPECT_EQ(bags[0]->EndTime, world.now() + 3600);
  const auto claim = [&] {
    std::string answer;
    rpc->GuildGetRechargeReward().callback(owner, [&](int result, const RecordList<ResourceDB>& r) {
      answer = fmt::format("{} {}", result, r.size());
    });
    flush();
    return answer;
  };
  EXPECT_EQ(claim(), "0 1");
  EXPECT_EQ(claim(), "1 0");
  // A claimed bag is no longer listed for the player who claimed it, although its hour still runs.
  listBags();
  EXPECT_THAT(bags, IsEmpty());

  giveRechargeBag(*visit, 499);
  // The bag just given is the last in the list. Its end is set to the present second, the first
  // moment at which a claim must fail.
  guildsOf(world, World::veteranServer).guilds.front().bags.back()->EndTime = world.now();
  EXPECT_EQ(claim(), "2 0") << "a bag that ends this second has expired";
}

}  // namespace
}  // namespace pelor::sandbox
