#include <atomic>
#include <csignal>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/ActivityGroupDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/IntInt.h"
#include "game/records/MailInfo.h"
#include "game/records/MercenaryDB.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "game/records/WeekMonthGiftDB.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TemporaryFolder.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/protocol/ValueWriters.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/WorldStore.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "tools/sandbox/game/features/GuildRace.h"
#include "tools/sandbox/game/features/Welfare.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {
namespace {

using testing::HasSubstr;

Passport::Accounts someAccounts() {
  Passport::Accounts accounts;
  accounts.bindingsByMail["ann@example.org"] = {.account = "fr01_g:ann", .passwordHash = "$y$x"};
  accounts.defaultServers["fr01_g:ann"] = World::veteranServer;
  return accounts;
}

/// The sample world with a veteran, who has every feature in use, and a newcomer.
class WorldFileTest : public testing::Test {
 protected:
  WorldFileTest() {
    world.advance(90'000'000);
    world.find(World::veteranServer, "fr01_g:vet");
    const auto newcomer = world.create(World::newServer, "fr01_g:ann", "Ånn 安", 1);
    newcomer->player->Gold = 77;
    newcomer->giftCodes.insert("BRIGHTWATER");
    newcomer->questsStarted = true;
    // The records of the day, and the week's sales opened.
    newcomer->deeds.day = 19'737;
    newcomer->deeds.fightsWon = 4;
    newcomer->deeds.questsTaken[3] = 1;
    newcomer->deeds.chestsTaken = 2;
    newcomer->deeds.pursesTaken[11] = 1;
    newcomer->achievements.progress = {{101, 3}};
    newcomer->achievements.started = true;
    newcomer->achievements.guildDay = 19'736;
    newcomer->homecoming = {.returner = 1, .claimDay = 19'737};
    newcomer->timedShops.calendarSale = 1'705'622'400;
    newcomer->timedShops.winsSinceMarket = 2;
    const auto quest = make<AcceptedQuestDB>();
    quest->QuestId = SheetQuestData::getDatas()[1]->ID;
    quest->TargetNum = 2;
    newcomer->player->AcceptedQuests = {quest};
    const auto spoil = make<ItemDB>();
    spoil->Id = 22;
    spoil->Num = 3;
    world.guildDungeons.push_back(
        {.guild = guildIdAt(World::veteranServer, 0),
         .phase = 1,
         .dungeons = {{.id = 1,
                       .state = 1,
                       .teams = {{.member = newcomer->player->entityId, .roles = {101, 102}}},
                       .drops = {spoil}}},
         .inspirations = {{.member = newcomer->player->entityId, .count = 2, .cooldownEnd = 99}},
         .leftOut = 3});
  }

  test::TestRuntime runtime;
  test::TestContent content;
  World world;
};

TEST_F(WorldFileTest, AWorldComesBackAsItWasWritten) {
  world.find(World::newServer, "fr01_g:ann")->offerPeriods.month = 1'704'067'200;
  world.rechargeOffers.weekGift = make<WeekMonthGiftDB>();
  world.rechargeOffers.weekGift->end_time = 1'705'881'600;
  const Bytes bytes = encodeWorld(world, someAccounts());

  World read;
  const auto accounts = decodeWorld(bytes, read);
  EXPECT_EQ(encodeWorld(read, accounts), bytes);
  EXPECT_EQ(read.clockOffsetMillis, world.clockOffsetMillis);
  EXPECT_EQ(accounts.defaultServers.at("fr01_g:ann"), World::veteranServer);
  EXPECT_EQ(accounts.bindingsByMail.at("ann@example.org").passwordHash, "$y$x");

  const auto newcomer = read.find(World::newServer, "fr01_g:ann");
  ASSERT_TRUE(newcomer);
  EXPECT_EQ(newcomer->player->Name, "Ånn 安");
  EXPECT_EQ(newcomer->player->Gold, 77);
  EXPECT_TRUE(newcomer->giftCodes.contains("BRIGHTWATER"));
  ASSERT_EQ(newcomer->player->AcceptedQuests.size(), 1u);
  EXPECT_EQ(newcomer->player->AcceptedQuests[0]->QuestId, SheetQuestData::getDatas()[1]->ID);
  EXPECT_EQ(newcomer->player->AcceptedQuests[0]->TargetNum, 2);
  EXPECT_EQ(newcomer->deeds.day, 19'737);
  EXPECT_EQ(newcomer->deeds.fightsWon, 4);
  EXPECT_TRUE(newcomer->deeds.questsTaken.contains(3));
  EXPECT_EQ(newcomer->deeds.chestsTaken, 2);
  EXPECT_TRUE(newcomer->deeds.pursesTaken.contains(11));
  EXPECT_EQ(newcomer->achievements.progress, (std::map<int, int>{{101, 3}}));
  EXPECT_TRUE(newcomer->achievements.started);
  EXPECT_EQ(newcomer->achievements.guildDay, 19'736);
  EXPECT_EQ(newcomer->homecoming.claimDay, 19'737);
  EXPECT_EQ(newcomer->timedShops.calendarSale, 1'705'622'400);
  EXPECT_EQ(newcomer->timedShops.winsSinceMarket, 2);
  EXPECT_EQ(newcomer->offerPeriods.month, 1'704'067'200);
  ASSERT_TRUE(read.rechargeOffers.weekGift);
  EXPECT_EQ(read.rechargeOffers.weekGift->end_time, 1'705'881'600);
  EXPECT_FALSE(read.rechargeOffers.monthGift);
  EXPECT_TRUE(read.isNameTaken("Aldric"));
  const auto veteran = read.find(World::veteranServer, "fr01_g:vet");
  EXPECT_EQ(veteran->roles.size(), world.find(World::veteranServer, "fr01_g:vet")->roles.size());
  EXPECT_EQ(veteran->player->entityId,
            world.find(World::veteranServer, "fr01_g:vet")->player->entityId);
  ASSERT_EQ(read.guildDungeons.size(), 1u);
  const GuildDungeons& dungeons = read.guildDungeons[0];
  EXPECT_EQ(dungeons.phase, 1);
  EXPECT_EQ(dungeons.leftOut, 3);
  ASSERT_EQ(dungeons.dungeons.size(), 1u);
  EXPECT_EQ(dungeons.dungeons[0].teams.at(0).roles, (std::vector<int>{101, 102}));
  EXPECT_EQ(dungeons.dungeons[0].drops.at(0)->Num, 3);
  EXPECT_EQ(dungeons.inspirations.at(0).cooldownEnd, 99);
  ASSERT_TRUE(read.mineFields.contains(World::veteranServer));
  EXPECT_EQ(read.mineFields.at(World::veteranServer).mines.size(),
            world.mineFields.at(World::veteranServer).mines.size());
}

TEST_F(WorldFileTest, BytesOfAnotherVersionOrDamagedAreRefusedAndLeaveTheWorldAlone) {
  const Bytes good = encodeWorld(world, {});
  Bytes flipped = good;
  flipped[flipped.size() / 2] ^= 0x10;
  Bytes otherVersion = good;
  otherVersion[std::string_view("pelor-sandbox world\n").size()] ^= 0x40;
  // The version before the oldest that is read, 13, kept its characters in another layout.
  Bytes versionBefore = good;
  ByteWriter before;
  before.writeI32(12);
  std::ranges::copy(before.bytes(),
                    versionBefore.begin() + std::string_view("pelor-sandbox world\n").size());
  Bytes otherLayout = good;
  otherLayout[std::string_view("pelor-sandbox world\n").size() + 6] ^= 0x01;
  const struct {
    const char* what;
    Bytes bytes;
    const char* reason;
  } cases[] = {
      {"cut", Bytes(good.begin(), good.end() - 9), "damaged"},
      {"a byte changed", flipped, "damaged"},
      {"another version", otherVersion, "another version"},
      {"a version too old", versionBefore, "another version"},
      {"records of another layout", otherLayout, "another version"},
      {"empty", Bytes{}, "no world"},
      {"another file", Bytes(100, 'x'), "no world"},
  };
  for (const auto& [what, bytes, reason] : cases) {
    World read;
    read.create(World::newServer, "fr01_g:kept", "Kept", 0);
    try {
      decodeWorld(bytes, read);
      ADD_FAILURE() << what << " was read";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(reason)) << what;
    }
    EXPECT_EQ(read.characters.size(), 1u) << what;
    EXPECT_TRUE(read.find(World::newServer, "fr01_g:kept")) << what;
  }
}

// Version 13 kept no records of the day, 14 no recharge offers and 15 no timed events: what a file
// kept not begins afresh. Up to 18 the townsfolk held the arena's ranks in another order; up to 19
// the king's war kept no bouts; up to 21 a guild dungeon kept not how far its relay got, up to 22
// the king's war not whose flowers it kept, up to 23 a guild dungeon not its relay's seed, up to
// 24 the king's war not whose registrations, up to 25 the achievements not which were claimed and
// up to 26 a guild dungeon not what its relay's teams dealt; up to 32 the shops not the wins
// counted towards the next that opens for a while.
TEST_F(WorldFileTest, AFileOfAnOlderVersionStillReadsAndBeginsAfreshWhatItDidNotKeep) {
  const auto newcomer = world.find(World::newServer, "fr01_g:ann");
  newcomer->deeds.pursesTaken[11] = 1;
  newcomer->achievements.started = true;
  newcomer->achievements.claimed = {301};
  newcomer->offerPeriods.week = 1000;
  world.rechargeOffers.vipStart = 1000;
  world.timedEvents.emplace().questsStart = 1000;
  newcomer->limitEnd = 1000;
  newcomer->investEnd = 1000;
  newcomer->shops.winsToAShop = 3;
  // It had passed the townsperson who then held rank 9 and stands on a rank that one holds now.
  newcomer->arena.folkRanks[4] = 12;
  newcomer->arena.rank = 9;
  // A bout of the king's war was fought, and its fight recorded.
  world.kingWars[World::newServer].bouts[{32, 1, 2}] = {{1, 7}};
  world.kingWars[World::newServer].recordings[7].seed = 5;
  world.kingWars[World::newServer].flowersMonth = 24'361;
  world.kingWars[World::newServer].entriesMonth = 24'361;
  world.kingWars[World::newServer].lastQualified = {4};
  // The vault's last relay took the first of its two levels, fielding one team, of its own seed.
  GuildDungeonRun& vault = world.guildDungeons.at(0).dungeons.at(0);
  vault.damage.push_back(make<PlayerDamageDB>());
  vault.levelsTaken = 1;
  vault.fielded.push_back(newcomer->player->entityId);
  vault.dealt.push_back(5678);
  vault.relaySeed = 4321;
  EXPECT_THROW(encodeWorld(world, {}, 12), Error);
  for (const int version : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}) {
    SCOPED_TRACE(version);
    const Bytes before = encodeWorld(world, someAccounts(), version);
    World read;
    const auto accounts = decodeWorld(before, read);
    EXPECT_EQ(accounts.defaultServers.at("fr01_g:ann"), World::veteranServer);
    const auto kept = read.find(World::newServer, "fr01_g:ann");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->player->Gold, 77);
    EXPECT_EQ(kept->player->AcceptedQuests.size(), 1u);
    EXPECT_EQ(kept->deeds.pursesTaken.empty(), version < 14);
    EXPECT_EQ(kept->achievements.started, version >= 14);
    // What a started book lacked was claimed, but for Arena Legend, which the sample world added
    // later: it opens at the next entry.
    const auto& claimed = kept->achievements.claimed;
    EXPECT_EQ(claimed.contains(301), version >= 14);
    EXPECT_FALSE(claimed.contains(101)) << "open";
    EXPECT_FALSE(claimed.contains(302));
    EXPECT_EQ(claimed.size(), version >= 14 ? SheetAchievementData::getDatas().size() - 2 : 0u);
    EXPECT_EQ(kept->offerPeriods.week, version >= 15 ? 1000 : 0);
    EXPECT_EQ(read.rechargeOffers.vipStart, version >= 15 ? 1000 : 0);
    EXPECT_EQ(read.timedEvents.has_value(), version >= 16);
    EXPECT_EQ(kept->limitEnd, version >= 17 ? 1000 : 0);
    EXPECT_EQ(kept->investEnd, version >= 18 ? 1000 : 0);
    // The townsfolk go back to the ranks of their levels, and the player steps down from theirs.
    EXPECT_EQ(kept->arena.folkRanks.empty(), version < 19);
    EXPECT_EQ(kept->arena.rank, version < 19 ? 10 : 9);
    ASSERT_EQ(read.guildDungeons.size(), 1u);
    // Those versions told a fought dungeon as taken whole.
    EXPECT_EQ(read.guildDungeons[0].dungeons.at(0).levelsTaken, version >= 22 ? 1 : 2);
    EXPECT_EQ(read.guildDungeons[0].dungeons.at(0).relaySeed, version >= 24 ? 4321 : 0)
        << "before, drawn at the next fight";
    // Without the damage of its fights, the relay is fought through again from its seed.
    EXPECT_THAT(read.guildDungeons[0].dungeons.at(0).fielded, testing::IsEmpty());
    EXPECT_THAT(read.guildDungeons[0].dungeons.at(0).dealt, testing::IsEmpty());
    const KingWar& war = read.kingWars[World::newServer];
    EXPECT_EQ(war.bouts.size(), version >= 20 ? 1u : 0u);
    EXPECT_EQ(war.recordings.contains(7) ? war.recordings.at(7).seed : 0, version >= 20 ? 5 : 0);
    EXPECT_EQ(war.flowersMonth, version >= 23 ? 24'361 : 0)
        << "before, the war of the kept flowers is learnt again";
    EXPECT_EQ(war.entriesMonth, version >= 25 ? 24'361 : 0) << "and that of the registrations";
    EXPECT_EQ(war.lastQualified.size(), version >= 25 ? 1u : 0u);
    // Written again, it is of this version.
    const Bytes again = encodeWorld(read, accounts);
    ByteReader written(ByteView(again).subspan(std::string_view("pelor-sandbox world\n").size()));
    EXPECT_EQ(written.readI32(), worldFileVersion);
  }
  World current;
  decodeWorld(encodeWorld(world, someAccounts()), current);
  EXPECT_EQ(current.guildDungeons.at(0).dungeons.at(0).levelsTaken, 1);
  EXPECT_EQ(current.guildDungeons.at(0).dungeons.at(0).relaySeed, 4321);
  EXPECT_THAT(current.guildDungeons.at(0).dungeons.at(0).fielded,
              testing::ElementsAre(newcomer->player->entityId));
  EXPECT_THAT(current.guildDungeons.at(0).dungeons.at(0).dealt, testing::ElementsAre(5678));
  EXPECT_EQ(current.find(World::newServer, "fr01_g:ann")->achievements.claimed, std::set<int>{301});
  EXPECT_EQ(current.kingWars[World::newServer].flowersMonth, 24'361);
  EXPECT_EQ(current.find(World::newServer, "fr01_g:ann")->shops.winsToAShop, 3);
  World beforeTheShopsWins;
  decodeWorld(encodeWorld(world, someAccounts(), 32), beforeTheShopsWins);
  EXPECT_EQ(beforeTheShopsWins.find(World::newServer, "fr01_g:ann")->shops.winsToAShop, 0);
  EXPECT_EQ(current.kingWars[World::newServer].entriesMonth, 24'361);
  EXPECT_EQ(current.kingWars[World::newServer].lastQualified, std::set<std::uint64_t>{4});
}

/// The heroes of a saved line-up, in slot order; none where nothing was saved.
std::vector<int> heroesOf(const Player& player, int configType) {
  const auto& lineUps = player.CombatConfig;
  if (lineUps.size() <= static_cast<std::size_t>(configType) || !lineUps[configType]) return {};
  return {lineUps[configType]->EnabledRoles.begin(), lineUps[configType]->EnabledRoles.end()};
}

// The sample's veteran was once made without saved line-ups, but for the arena's defence, and
// with its first-purchase gift unclaimed. A veteran of such a world gains the line-ups and the
// claimed gift at the next start, but keeps the line-up that its player saved and the gift that a
// purchase opened; a file of today is taken as it stands.
TEST_F(WorldFileTest, AVeteranOfAnOlderSampleGainsItsSavedLineUpsAndClaimedGiftButKeepsItsOwn) {
  World today;
  const Player& sample = *today.find(World::veteranServer, "fr01_g:new")->player;
  const auto veteran = world.find(World::veteranServer, "fr01_g:vet");
  const auto buyer = world.find(World::veteranServer, "fr01_g:buyer");
  const std::vector<int> defence = heroesOf(*veteran->player, Enums::CombatConfigType_ArenaDefend);
  const std::vector<int> chosen = {veteran->roles[8]->RoleId, veteran->roles[9]->RoleId, 0, 0, 0};
  for (const auto& character : {veteran, buyer}) {
    auto& lineUps = character->player->CombatConfig;
    lineUps.clear();
    lineUps.resize(Enums::CombatConfigType_ArenaDefend + 1);
    lineUps[Enums::CombatConfigType_ArenaDefend] = make<CombatConfigDB>();
    lineUps[Enums::CombatConfigType_ArenaDefend]->EnabledRoles.assign(defence.begin(),
                                                                      defence.end());
  }
  veteran->player->CombatConfig[Enums::CombatConfigType_Level] = make<CombatConfigDB>();
  veteran->player->CombatConfig[Enums::CombatConfigType_Level]->EnabledRoles.assign(chosen.begin(),
                                                                                    chosen.end());
  veteran->player->FirstRecharge = 0;
  // It bought gold and has not claimed the gift yet.
  buyer->player->FirstRecharge = 1;

  // The oldest version read and the last before the veterans were made so.
  for (const int version : {13, 26}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const Player& kept = *read.find(World::veteranServer, "fr01_g:vet")->player;
    EXPECT_EQ(heroesOf(kept, Enums::CombatConfigType_Level), chosen);
    for (int type = Enums::CombatConfigType_Expedition; type <= Enums::CombatConfigType_Climb;
         ++type) {
      SCOPED_TRACE(type);
      EXPECT_EQ(heroesOf(kept, type), heroesOf(sample, type));
      EXPECT_THAT(heroesOf(kept, type), testing::SizeIs(5));
    }
    EXPECT_EQ(kept.FirstRecharge, sample.FirstRecharge);
    const Player& keptBuyer = *read.find(World::veteranServer, "fr01_g:buyer")->player;
    EXPECT_EQ(heroesOf(keptBuyer, Enums::CombatConfigType_Level),
              heroesOf(sample, Enums::CombatConfigType_Level));
    EXPECT_EQ(keptBuyer.FirstRecharge, 1);
    // The newcomer is no veteran.
    EXPECT_TRUE(heroesOf(*read.find(World::newServer, "fr01_g:ann")->player,
                         Enums::CombatConfigType_Expedition)
                    .empty());
  }
  World read;
  decodeWorld(encodeWorld(world, someAccounts()), read);
  EXPECT_TRUE(heroesOf(*read.find(World::veteranServer, "fr01_g:vet")->player,
                       Enums::CombatConfigType_Expedition)
                  .empty());
  EXPECT_EQ(read.find(World::veteranServer, "fr01_g:vet")->player->FirstRecharge, 0);
}

// The sample's veteran has since gathered 80 of Hesk's soul stones, which pay its black market's
// cheaper offers. A veteran of an older file gains them at the next start, counting those that it
// gathered since (one that holds more keeps them); a file of today is taken as it stands.
TEST_F(WorldFileTest, AVeteranOfAnOlderSampleGainsHesksGatheredSoulStones) {
  constexpr int hesksStones = 3107;
  const auto countOf = [](const Character& character) {
    for (const auto& item : character.player->ItemList) {
      if (item && item->Id == hesksStones) return item->Num.value();
    }
    return -1;
  };
  const auto setCount = [](Character& character, int count) {
    for (const auto& item : character.player->ItemList) {
      if (item && item->Id == hesksStones) item->Num = count;
    }
  };
  ASSERT_EQ(countOf(*World().find(World::veteranServer, "fr01_g:new")), 80);
  setCount(*world.find(World::veteranServer, "fr01_g:vet"), 5);
  setCount(*world.find(World::veteranServer, "fr01_g:buyer"), 95);
  struct Case {
    int version;
    int veterans;
  };
  for (const Case& c : {Case{13, 80}, Case{26, 80}, Case{28, 80}, Case{worldFileVersion, 5}}) {
    SCOPED_TRACE(c.version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), c.version), read);
    EXPECT_EQ(countOf(*read.find(World::veteranServer, "fr01_g:vet")), c.veterans);
    EXPECT_EQ(countOf(*read.find(World::veteranServer, "fr01_g:buyer")), 95);
    // The newcomer is no veteran.
    EXPECT_EQ(countOf(*read.find(World::newServer, "fr01_g:ann")), -1);
  }
}

// A restart of the sandbox gives no claim of the day again: the veteran's VIP purse and its
// homecoming's day are refused a second time after it as before, until the play day turns.
TEST_F(WorldFileTest, AClaimOfTheDayIsRefusedAgainAfterARestart) {
  constexpr int patronage = 11;
  const auto claim = [](SandboxClient& client) {
    Visit& visit = *client.visit;
    serveActivities(visit);
    serveWelfare(visit);
    visit.serverId = World::veteranServer;
    visit.character = client.world.find(World::veteranServer, "fr01_g:vet");
    client.player().VipLevel = 3;
    int purse = 99;
    int home = 99;
    client.rpc->GetActivityExpireGroupReward(patronage).callback(
        client.owner, [&](int result) { purse = result; });
    client.rpc->ActivityBackRequestDayRewards().callback(
        client.owner, [&](int result, const RecordList<ResourceDB>&) { home = result; });
    client.flush();
    return std::pair(purse, home);
  };
  constexpr int takenToday = -2;
  constexpr int refused = -1;
  SandboxClient before;
  EXPECT_EQ(claim(before), std::pair(0, 0));
  EXPECT_EQ(claim(before), std::pair(takenToday, refused));

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  EXPECT_EQ(claim(after), std::pair(takenToday, refused));
  after.world.advance(24LL * 3600 * 1000);
  EXPECT_EQ(claim(after), std::pair(0, 0));
}

// A restart of the sandbox goes on with the month's sign-ins: the count that tells which day's
// reward comes next is kept, and today's stays claimed. A file of version 30 or before kept no
// count: a last claim in the month counted gives one, any other none.
TEST_F(WorldFileTest, TheMonthsSignInsAreCountedOnAfterARestart) {
  const auto enter = [](SandboxClient& client) {
    Visit& visit = *client.visit;
    visit.serverId = World::veteranServer;
    visit.account = "fr01_g:vet";
    visit.character = client.world.find(World::veteranServer, visit.account);
    serveSignIn(visit);
    enterSignIn(visit);
    client.flush();
  };
  const auto claim = [](SandboxClient& client) {
    int code = 99;
    client.rpc->GetSignInReward().callback(
        client.owner, [&](int result, const Ref<ResourceDB>&) { code = result; });
    client.flush();
    return code;
  };
  constexpr int takenToday = -2;
  SandboxClient before;
  enter(before);
  before.player().SignInTimes = 2;
  EXPECT_EQ(claim(before), 0);
  ASSERT_EQ(before.player().SignInTimes, 3);

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  enter(after);
  EXPECT_EQ(after.player().SignInTimes, 3);
  EXPECT_EQ(claim(after), takenToday);

  SandboxClient older;
  decodeWorld(encodeWorld(before.world, {}, 30), older.world);
  enter(older);
  EXPECT_EQ(older.player().SignInTimes, 1);
  EXPECT_EQ(claim(older), takenToday);

  // The last claim fell in the month before the one counted.
  before.world.signIns.begin()->second.signInDay -= 40;
  SandboxClient lastMonth;
  decodeWorld(encodeWorld(before.world, {}, 30), lastMonth.world);
  enter(lastMonth);
  EXPECT_EQ(lastMonth.player().SignInTimes, 0);
}

// A restart of the sandbox goes on with the week's timed events as they were: what each player has
// done of their quests and the summons counted, in the same run.
TEST_F(WorldFileTest, TheWeeksTimedEventsGoOnAfterARestartWithTheirCounts) {
  const auto enter = [](SandboxClient& client) {
    client.world.movesByItself = true;
    Visit& visit = *client.visit;
    visit.serverId = World::veteranServer;
    visit.character = client.world.find(World::veteranServer, "fr01_g:vet");
    enterCalendar(visit);
    client.flush();
  };
  const auto counts = [](SandboxClient& client) {
    std::map<int, int> statuses;
    for (const auto& status : serverQuestStatuses(*client.visit))
      statuses[status->iVal1] = status->iVal2;
    const auto& run = *client.world.timedEvents;
    return std::tuple(statuses, run.draws, run.questsStart, run.offeredQuests.size());
  };
  SandboxClient before;
  enter(before);
  countEventRecharge(*before.visit, 120);
  countEventDraw(*before.visit);
  const auto counted = counts(before);
  EXPECT_THAT(std::get<0>(counted), testing::Contains(testing::Pair(testing::_, 120)));
  EXPECT_THAT(std::get<1>(counted), testing::ElementsAre(testing::Pair(testing::_, 1)));

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  enter(after);
  EXPECT_EQ(counts(after), counted);
}

// A world kept before the market's sale came for the weekend held it for the calendar's whole week,
// and went on with it until the week turned: read again, that sale keeps to the weekend. The
// operator's run, which begins when it is started, and a file of this version keep theirs.
TEST_F(WorldFileTest, AnOlderFilesWholeWeekSaleOfTheCalendarKeepsToItsWeekend) {
  // Midnight (UTC) of Monday 15 January 2024, and of the Saturday after it.
  constexpr int monday = 1'705'276'800;
  constexpr int saturday = monday + 5 * 86400;
  const struct {
    int version;
    int start;
    int saleStart;
  } cases[] = {{37, monday, saturday},
               {16, monday, saturday},
               {37, monday + 3600, monday + 3600},
               {worldFileVersion, monday, monday}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("version {}, from {}", c.version, c.start));
    TimedEventRun run;
    run.questsStart = c.start;
    run.questsEnd = c.start + 7 * 86400;
    const auto sale = run.discounts.emplace_back(make<DiscountActionDB>());
    sale->ActionId = 5;
    sale->Discount = 80;
    sale->StartTime = c.start;
    sale->ExpireTime = run.questsEnd;
    world.timedEvents = run;
    World read;
    decodeWorld(encodeWorld(world, {}, c.version), read);
    ASSERT_TRUE(read.timedEvents);
    ASSERT_EQ(read.timedEvents->discounts.size(), 1u);
    EXPECT_EQ(read.timedEvents->discounts[0]->StartTime, c.saleStart);
    EXPECT_EQ(read.timedEvents->discounts[0]->ExpireTime, run.questsEnd);
  }
}

// A restart of the sandbox goes on with each character's limited gamble, prize wheel, box gacha and
// investment fund until they end: entering again does not begin them afresh. The first entry after
// the end does (the limited gamble's a day after it, once its ranking has been shown), and the
// limited gamble's next run begins with no points and a free draw. A file of version 31 or before
// counted 120 points more in a run, with which each began then: they go.
TEST_F(WorldFileTest, TheTimedGamblesGoOnAfterARestartUntilTheyEnd) {
  const auto veteran = [](SandboxClient& client) {
    return client.world.find(World::veteranServer, "fr01_g:vet");
  };
  const auto enter = [&](SandboxClient& client) {
    Visit& visit = *client.visit;
    visit.serverId = World::veteranServer;
    visit.character = veteran(client);
    enterGamble(visit);
    enterTurntable(visit);
    enterBoxGacha(visit);
    enterInvest(visit);
    client.flush();
    const Character& character = *visit.character;
    return std::tuple(character.limitEnd, character.wheel.endTime, character.boxGachaStart,
                      character.boxGachaEnd, character.limitScore.value_or(0),
                      character.investStart, character.investEnd);
  };
  SandboxClient before;
  const auto first = enter(before);
  const int now = before.world.now();
  EXPECT_EQ(first, std::tuple(now + 3600, now + 86400, now - 60, now + 86400, 0, now, now + 7200));
  // Draws have raised the score meanwhile, and used the free draw.
  veteran(before)->limitScore = 300;
  veteran(before)->player->GambleFreeLimitTimes = 0;
  before.world.advance(10 * 60 * 1000);
  auto drawn = first;
  std::get<4>(drawn) = 300;
  EXPECT_EQ(enter(before), drawn);

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  EXPECT_EQ(enter(after), drawn);
  SandboxClient older;
  veteran(before)->limitScore = 420;
  decodeWorld(encodeWorld(before.world, {}, 31), older.world);
  EXPECT_EQ(enter(older), drawn);

  after.world.advance(2LL * 86400 * 1000);
  const int later = after.world.now();
  EXPECT_EQ(enter(after), std::tuple(later + 3600, later + 86400, later - 60, later + 86400, 0,
                                     later, later + 7200));
  EXPECT_EQ(veteran(after)->player->GambleFreeLimitTimes, 1);
}

// A run of the eclipse summons that paid its place while the player was in does not pay again at
// the first entry after a restart.
TEST_F(WorldFileTest, AnEclipseRunPaidBeforeARestartIsNotPaidAgain) {
  SandboxClient before;
  Visit& visit = *before.visit;
  visit.serverId = World::veteranServer;
  visit.character = before.world.find(World::veteranServer, "fr01_g:vet");
  enterGamble(visit);
  visit.character->limitScore = 300;  // it has summoned
  before.world.advance(std::int64_t{visit.character->limitEnd - before.world.now()} * 1000);
  before.flush();
  const auto mails = visit.character->mail.mails.size();
  ASSERT_EQ(visit.character->mail.mails.back()->Subject, "Eclipse summons");

  SandboxClient after;
  decodeWorld(encodeWorld(before.world, {}), after.world);
  after.visit->serverId = World::veteranServer;
  after.visit->character = after.world.find(World::veteranServer, "fr01_g:vet");
  enterGamble(*after.visit);
  after.flush();
  EXPECT_EQ(after.visit->character->mail.mails.size(), mails);
}

// Whom the race's winner has been told to stays told after a restart, so that none hears it
// twice; an older file, which kept neither, has the last race end as its rest began.
TEST_F(WorldFileTest, WhomTheRacesWinnerHasBeenToldToIsKeptOverARestart) {
  setRacePhase(world, World::veteranServer, 2, 60);
  setRacePhase(world, World::veteranServer, 0, 3600);
  GuildRace& race = world.guildRaces.at(World::veteranServer);
  ASSERT_EQ(race.lastEnd, world.now());
  race.winnersTold[42] = race.race;
  for (const int version : {33, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const GuildRace& kept = read.guildRaces.at(World::veteranServer);
    EXPECT_EQ(kept.lastEnd, race.lastEnd);
    EXPECT_EQ(kept.winnersTold, version >= 34 ? race.winnersTold : decltype(race.winnersTold)());
  }
}

// When a guild's dungeon event last moved is kept over a restart; an older file's event stands as
// the calendar's of its day until it next moves.
TEST_F(WorldFileTest, WhenAGuildsDungeonEventLastMovedIsKeptOverARestart) {
  world.guildDungeons.at(0).movedAt = 1'234'567;
  for (const int version : {34, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    EXPECT_EQ(read.guildDungeons.at(0).movedAt,
              version >= 35 ? 1'234'567 : std::numeric_limits<std::int64_t>::max());
  }
}

// The mercenaries hired today, for the expedition and for the climb, with what they carry, are
// kept over a restart; an older file has none hired.
TEST_F(WorldFileTest, TheHiredMercenariesAreKeptOverARestart) {
  const auto vet = world.find(World::veteranServer, "fr01_g:vet");
  const auto mercenary = make<GuildMercenaryDB>();
  mercenary->playerId = EntityId(42);
  mercenary->playerName = "Mira";
  mercenary->role = make<Role>();
  mercenary->role->RoleId = 105;
  mercenary->invaiteMoney = 2000;
  const auto state = make<RoleDyncDB>();
  state->RoleId = 105;
  state->HpRate = 4500;
  state->Mp = 300;
  vet->runs.expeditionHire = {.mercenary = mercenary, .state = state};
  vet->runs.tower.hire = {.mercenary = mercenary, .state = nullptr};
  const auto pair = vet->runs.hiredToday.emplace_back(make<MercenaryDB>());
  pair->playerId = EntityId(42);
  pair->roleId = 105;
  for (const int version : {35, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const Runs& kept = read.find(World::veteranServer, "fr01_g:vet")->runs;
    if (version < 36) {
      EXPECT_FALSE(kept.expeditionHire.mercenary);
      EXPECT_FALSE(kept.tower.hire.mercenary);
      EXPECT_TRUE(kept.hiredToday.empty());
      continue;
    }
    ASSERT_TRUE(kept.expeditionHire.mercenary && kept.expeditionHire.state);
    EXPECT_EQ(kept.expeditionHire.mercenary->playerId, EntityId(42));
    EXPECT_EQ(kept.expeditionHire.mercenary->role->RoleId, 105);
    EXPECT_EQ(kept.expeditionHire.state->HpRate, 4500);
    ASSERT_TRUE(kept.tower.hire.mercenary);
    EXPECT_FALSE(kept.tower.hire.state);
    ASSERT_EQ(kept.hiredToday.size(), 1u);
    EXPECT_EQ(kept.hiredToday[0]->roleId, 105);
  }
}

// A player's hero stationed in the camp is listed as its owner raises it, also after a restart:
// the camp's copy read back stood still at the level and score of when it was stationed.
TEST_F(WorldFileTest, APlayersStationedHeroGoesOnGrowingAfterARestart) {
  const auto vet = world.find(World::veteranServer, "fr01_g:vet");
  const auto& guilds = world.guilds.at(World::veteranServer).guilds;
  const auto hall = std::ranges::find_if(guilds, [&](const GuildHall& guild) {
    return memberOf(guild, vet->player->entityId) != nullptr;
  });
  ASSERT_NE(hall, guilds.end());
  const std::size_t index = hall - guilds.begin();
  const auto mercenary = make<GuildMercenaryDB>();
  mercenary->playerId = vet->player->entityId;
  mercenary->playerName = vet->player->Name;
  mercenary->role = vet->roles.front();
  world.guilds.at(World::veteranServer).guilds[index].mercenaries.push_back(mercenary);
  const int roleId = vet->roles.front()->RoleId;

  World read;
  decodeWorld(encodeWorld(world, someAccounts()), read);
  const auto owner = read.find(World::veteranServer, "fr01_g:vet");
  const auto own =
      std::ranges::find(owner->roles, roleId, [](const auto& r) { return r->RoleId.value(); });
  ASSERT_NE(own, owner->roles.end());
  (*own)->Level = (*own)->Level + 1;
  (*own)->CombatScore = (*own)->CombatScore + 500;
  const auto& camp = read.guilds.at(World::veteranServer).guilds.at(index).mercenaries;
  const auto stationed =
      std::ranges::find(camp, vet->player->entityId, [](const auto& m) { return m->playerId; });
  ASSERT_NE(stationed, camp.end());
  EXPECT_EQ((*stationed)->role->Level, (*own)->Level);
  EXPECT_EQ((*stationed)->role->CombatScore, (*own)->CombatScore);
  // A townsperson's hero stays the camp's own record.
  for (const auto& other : camp) {
    if (other != *stationed) {
      EXPECT_FALSE(characterOf(read, other->playerId));
    }
  }
}

// The gold recharged on the calendar day is kept over a restart, to come back once at midnight;
// an older file's, counted by its play day, stands as that day's.
TEST_F(WorldFileTest, TheDaysRechargedGoldIsKeptOverARestart) {
  const auto vet = world.find(World::veteranServer, "fr01_g:vet");
  vet->deeds = {.day = 19'737, .goldRecharged = 60};
  vet->rechargeDay = {.day = 19'738, .gold = 40};
  for (const int version : {36, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const RechargeDay& kept = read.find(World::veteranServer, "fr01_g:vet")->rechargeDay;
    EXPECT_EQ(kept.day, version >= 37 ? 19'738 : 19'737);
    EXPECT_EQ(kept.gold, version >= 37 ? 40 : 60);
  }
}

// Which homecoming a character's rewards were taken of is kept over a restart. An older file's are
// of the homecoming that the last day's reward was taken in once that one has ended, so that they
// go as the veteran next claims; else of the homecoming under way, so that none is given twice,
// with no more days taken than it has had play days until the last one's: the older file carried
// the days taken from one homecoming into the next.
TEST_F(WorldFileTest, TheHomecomingWhoseRewardsWereTakenIsKeptOverARestart) {
  constexpr std::int64_t millisPerDay = 86'400'000;
  // Noon of the fourth day of the next homecoming, so that its first play days have gone by.
  world.advance((homecomingStartDay(world) + 14 + 3) * millisPerDay + millisPerDay / 2 -
                world.nowMillis());
  const auto vet = world.find(World::veteranServer, "fr01_g:vet");
  const int underWay = homecomingStartDay(world);
  const int thisPlayDay = playDay(world);
  ASSERT_EQ(thisPlayDay, underWay + 3);
  // Its last play day was over two days before the homecoming under way began.
  const int lastDay = underWay - 2;
  const int ended = homecomingStartDay(lastDay);
  ASSERT_LT(ended, underWay);
  struct Case {
    int version;
    int claimDay;
    int startDay;
    int startRead;
    int daysRead;
    int claim;
    int daysAfter;
  };
  constexpr int refused = -1;
  for (const Case& kept : {
           Case{worldFileVersion, lastDay, ended, ended, 3, 0, 1},
           Case{worldFileVersion, thisPlayDay, underWay, underWay, 3, refused, 3},
           // The file's own count of a homecoming begun on a play day taken on the same day.
           Case{worldFileVersion, underWay - 1, underWay, underWay, 3, refused, 3},
           Case{38, lastDay, -1, ended, 3, 0, 1},
           Case{38, thisPlayDay, -1, underWay, 3, refused, 3},
           // Its play day ran on into the homecoming under way, until 04:00: no more than that
           // homecoming's first day was taken then, whichever of the two it was taken in.
           Case{38, underWay - 1, -1, underWay, 1, 0, 2},
           Case{38, underWay, -1, underWay, 2, 0, 3},
           Case{38, -1, -1, underWay, 3, refused, 3},
           // The homecoming was not kept at all then.
           Case{13, lastDay, -1, underWay, 3, refused, 3},
       }) {
    SCOPED_TRACE(testing::Message() << "version " << kept.version << ", last taken on "
                                    << kept.claimDay - underWay << " from its start");
    vet->homecoming = {.returner = 1, .claimDay = kept.claimDay, .startDay = kept.startDay};
    vet->player->ActivityBackGetDayRewardDays = 3;
    SandboxClient after;
    decodeWorld(encodeWorld(world, someAccounts(), kept.version), after.world);
    Visit& visit = *after.visit;
    visit.serverId = World::veteranServer;
    visit.character = after.world.find(World::veteranServer, "fr01_g:vet");
    EXPECT_EQ(visit.character->homecoming.startDay, kept.startRead);
    EXPECT_EQ(visit.player().ActivityBackGetDayRewardDays, kept.daysRead);
    serveWelfare(visit);
    int result = 99;
    after.rpc->ActivityBackRequestDayRewards().callback(
        after.owner, [&](int got, const RecordList<ResourceDB>&) { result = got; });
    after.flush();
    EXPECT_EQ(result, kept.claim);
    EXPECT_EQ(visit.player().ActivityBackGetDayRewardDays, kept.daysAfter);
  }
}

// A guild dungeon's relay under way is kept over a restart with its teams as its fights began and
// when they began, the fields after it read as they were; an older file's runs from its event's
// last move and takes its teams at the first ask.
TEST_F(WorldFileTest, ARelayUnderWayIsKeptWithItsTeamsAndItsStartOverARestart) {
  GuildDungeonRun& vault = world.guildDungeons.at(0).dungeons.at(0);
  vault.state = guildDungeonFighting;
  vault.relaySeed = 4321;
  const auto fighter = make<GuildCombatDB>();
  fighter->Name = "Bo";
  fighter->Level = 12;
  const auto hero = make<CombatRoleDB>();
  hero->roleId = 105;
  hero->props = {0, 640};
  vault.relay = {{.fighter = fighter, .heroes = {hero}}};
  vault.relayStart = 1'230'000;
  world.guildDungeons.at(0).movedAt = 1'234'567;
  for (const int version : {39, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const GuildDungeonRun& kept = read.guildDungeons.at(0).dungeons.at(0);
    EXPECT_EQ(kept.relaySeed, 4321);
    const bool keeps = version >= 40;
    ASSERT_EQ(kept.relay.size(), keeps ? 1U : 0U);
    if (keeps) {
      EXPECT_EQ(kept.relay[0].fighter->Name, "Bo");
      ASSERT_EQ(kept.relay[0].heroes.size(), 1U);
      EXPECT_EQ(kept.relay[0].heroes[0]->roleId, 105);
      EXPECT_EQ(kept.relay[0].heroes[0]->props, hero->props);
    }
    EXPECT_EQ(kept.relayStart, keeps ? 1'230'000 : 1'234'567);
    EXPECT_EQ(read.guildDungeons.at(0).movedAt, 1'234'567);
  }
}

// The gold that an older file counted for its play day comes back once, by mail: at the next
// midnight when the file is read on that calendar day, or at the first entry when it is read
// before the play day has turned at 04:00, and the Gold Back pane then counts nothing of it.
TEST_F(WorldFileTest, TheGoldThatAnOlderFileCountedForItsPlayDayComesBackOnce) {
  constexpr int goldBack = 2;
  for (const int hour : {2, 10}) {
    SCOPED_TRACE(hour);
    SandboxClient before;
    const std::int64_t then =
        LocalTime::fromMillis(before.world.nowMillis()).at(hour).toMillis() + 86'400'000;
    before.world.advance(then - before.world.nowMillis());
    const auto kept = before.world.find(World::veteranServer, "fr01_g:vet");
    kept->deeds = {.day = playDay(before.world), .goldRecharged = 180};
    kept->mail.started = true;

    SandboxClient after;
    decodeWorld(encodeWorld(before.world, {}, 36), after.world);
    Visit& visit = *after.visit;
    visit.serverId = World::veteranServer;
    visit.account = "fr01_g:vet";
    visit.character = after.world.find(World::veteranServer, visit.account);
    int shown = -1;
    after.rpc->handle_InitActivitys(after.owner, [&](const RecordList<ActivityGroupDB>& groups) {
      for (const auto& group : groups)
        if (group->groupId == goldBack) shown = group->iVal1.value();
    });
    const auto returned = [&] {
      int gold = 0;
      for (const auto& mail : visit.character->mail.mails) {
        if (mail->Subject != "Gold Back") continue;
        for (const auto& resource : mail->Resources) gold += resource->Num.value();
      }
      return gold;
    };
    enterDeeds(visit);
    after.flush();
    EXPECT_EQ(shown, hour < 4 ? 0 : 180);
    EXPECT_EQ(returned(), hour < 4 ? 90 : 0);
    enterDeeds(visit);
    after.world.advance(calendarDayStartMillis(after.world, 1) - after.world.nowMillis() + 1000);
    after.flush();
    EXPECT_EQ(returned(), 90);
    after.world.advance(86'400'000);
    enterDeeds(visit);
    after.flush();
    EXPECT_EQ(returned(), 90);
  }
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own, which gcc ships without its header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*,
                                                                           std::size_t),
                                                         void (*freed)(const volatile void*));

// The largest block that the allocator hands out while `watching` is set.
std::atomic<bool> watching = false;
std::atomic<std::size_t> largestBlock = 0;

void noteBlock(const volatile void* /*block*/, std::size_t size) {
  if (watching && size > largestBlock) largestBlock = size;
}
void ignoreBlock(const volatile void* /*block*/) {}

TEST_F(WorldFileTest, AListCountTakesNoMoreRoomThanTheBytesLeft) {
  // The last lists of the file are the guilds' dungeon events and the sign-ins, both empty here,
  // before the check; a count of dungeon events takes their place, as large as the bytes after it,
  // none of which makes one.
  Bytes bytes = encodeWorld(World(), {});
  ASSERT_EQ(bytes.at(bytes.size() - 6), 0);
  ASSERT_EQ(bytes.at(bytes.size() - 5), 0);
  bytes.resize(bytes.size() - 6);
  constexpr std::size_t left = 1 << 20;
  ByteWriter count;
  server::writeListCount(count, left);
  bytes.insert(bytes.end(), count.bytes().begin(), count.bytes().end());
  bytes.resize(bytes.size() + left, 0xff);
  ByteWriter check;
  check.writeU32(static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size())));
  bytes.insert(bytes.end(), check.bytes().begin(), check.bytes().end());

  static const bool isHooked =
      __sanitizer_install_malloc_and_free_hooks(noteBlock, ignoreBlock) != 0;
  ASSERT_TRUE(isHooked);
  World read;
  largestBlock = 0;
  watching = true;
  EXPECT_THROW(decodeWorld(bytes, read), Error);
  watching = false;
  // An event takes 72 bytes, and so the list took 72 MB before it read the first.
  EXPECT_LT(largestBlock, left);
}
#endif

class WorldStoreTest : public testing::Test {
 protected:
  Ref<WorldStore> storeOf(World& world, Passport& passport) const {
    return make<WorldStore>(file, world, passport);
  }

  std::vector<std::string> namesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : listFolder(folder.path())) names.push_back(entry.filename().string());
    return names;
  }

  test::TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "world";
};

TEST_F(WorldStoreTest, TheNextStartFindsTheWorldAndThePassportsAccounts) {
  std::string token;
  {
    World world;
    Passport passport;
    const auto store = storeOf(world, passport);
    store->load();
    world.create(World::newServer, "fr01_g:ann", "Ann", 0)->player->Money = 500;
    passport.answer("Bound", Json::array({"fr01_g:ann", "ann@example.org", "lantern-moth"}));
    passport.answer("SetDefaultServer", Json::array({World::newServer, "fr01_g:ann"}));
    token = (*Json::parse(*passport.answer("Login", Json::array({"g:ann"}))))[5].toString();
    ASSERT_TRUE(passport.accepts("fr01_g:ann", token));
    store->save();
  }
  const Bytes bytes = readFile(file);
  const std::string_view written = asText(bytes);
  EXPECT_THAT(written, testing::Not(HasSubstr("lantern-moth")));
  EXPECT_THAT(written, testing::Not(HasSubstr(token)));

  World world;
  Passport passport;
  storeOf(world, passport)->load();
  const auto ann = world.find(World::newServer, "fr01_g:ann");
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->player->Money, 500);
  EXPECT_EQ(passport.answer("MailLogin", Json::array({"ann@example.org", "lantern-moth"})),
            R"([1,"fr01_g:ann"])");
  EXPECT_EQ(passport.answer("MailLogin", Json::array({"ann@example.org", "lantern-mot"})), "[0]");
  EXPECT_EQ(passport.answer("GetDefaultServer", Json::array({"fr01_g:ann"})),
            fmt::format("[{},0]", World::newServer));
  // A game that signed in before the restart logs on again with its token, and only with it.
  EXPECT_TRUE(passport.accepts("fr01_g:ann", token));
  EXPECT_FALSE(passport.accepts("fr01_g:bob", token));
  EXPECT_FALSE(passport.accepts("fr01_g:ann", token.substr(1)));
}

TEST_F(WorldStoreTest, AFileThatFailsToBeReadIsMovedAsideToo) {
  // Reading it fails: the memory of address 0 is no one's.
  std::filesystem::create_symlink("/proc/self/mem", file);
  World world;
  Passport passport;
  testing::internal::CaptureStderr();
  storeOf(world, passport)->load();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("A new world begins"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
  EXPECT_THAT(namesInFolder(),
              testing::ElementsAre(testing::MatchesRegex(R"(world\.[0-9]+\.old)")));
}

TEST_F(WorldStoreTest, AWorldThatCannotBeReadIsMovedAsideAndANewOneBegins) {
  writeFile(file, asBytes("pelor-sandbox world\nnot a world at all"));
  writeFile(folder.path() / "world.4242-1.tmp", asBytes("left by a writer that was killed"));

  World world;
  Passport passport;
  testing::internal::CaptureStderr();
  const auto store = storeOf(world, passport);
  store->load();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("A new world begins"));

  EXPECT_TRUE(world.characters.empty());
  const auto names = namesInFolder();
  ASSERT_EQ(names.size(), 1u);
  EXPECT_THAT(names[0], testing::MatchesRegex(R"(world\.[0-9]+\.old)"));
  EXPECT_EQ(asText(readFile(folder.path() / names[0])), "pelor-sandbox world\nnot a world at all");

  world.create(World::newServer, "fr01_g:ann", "Ann", 0);
  store->save();
  World next;
  storeOf(next, passport)->load();
  EXPECT_TRUE(next.find(World::newServer, "fr01_g:ann"));
}

// The writer is killed at a random moment of a run of changes, each of which the file takes
// before the next begins; each change touches three places of the world.
TEST_F(WorldStoreTest, AWriterKilledAtAnyMomentLeavesTheLastChangeOrTheOneBeforeIt) {
  std::mt19937 random(20261229);
  for (int round = 0; round < 24; ++round) {
    deletePath(file);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t writer = ::fork();
    ASSERT_NE(writer, -1);
    if (writer == 0) {
      ::close(pipe[0]);
      World world;
      Passport passport;
      const auto store = storeOf(world, passport);
      const auto ann = world.create(World::newServer, "fr01_g:ann", "Ann", 0);
      for (int change = 1; change < 100'000; ++change) {
        ann->player->Money = change;
        ann->mail.mails.push_back(make<MailInfo>());
        ann->player->Gold = change;
        store->save();
        if (::write(pipe[1], &change, sizeof change) != sizeof change) break;
      }
      ::_exit(0);
    }
    ::close(pipe[1]);
    ::usleep(std::uniform_int_distribution(0, 40'000)(random));
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    int taken = 0;
    for (int change = 0; ::read(pipe[0], &change, sizeof change) == sizeof change;) taken = change;
    ::close(pipe[0]);

    World world;
    Passport passport;
    testing::internal::CaptureStderr();
    storeOf(world, passport)->load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "round " << round;
    const auto ann = world.find(World::newServer, "fr01_g:ann");
    const int kept = ann ? ann->player->Money.value() : 0;
    EXPECT_TRUE(kept == taken || kept == taken + 1)
        << "round " << round << ": " << kept << " after " << taken;
    if (ann) {
      EXPECT_EQ(ann->player->Gold, kept);
      EXPECT_EQ(ann->mail.mails.size(), static_cast<std::size_t>(kept));
    }
    EXPECT_THAT(namesInFolder(), testing::IsSubsetOf({"world"}));
  }
}

}  // namespace
}  // namespace pelor::sandbox
