#include "tests/tools/sandbox/WorldFileTest.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/Role.h"
#include "game/records/WeekMonthGiftDB.h"
#include "tools/protocol/ValueWriters.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "tools/sandbox/game/features/Mines.h"
#include "tools/sandbox/game/features/Welfare.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {

Passport::Accounts someAccounts() {
  Passport::Accounts accounts;
  accounts.bindingsByMail["ann@example.org"] = {.account = "fr01_g:ann", .passwordHash = "$y$x"};
  accounts.defaultServers["fr01_g:ann"] = World::veteranServer;
  return accounts;
}

WorldFileTest::WorldFileTest() {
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

namespace {

using testing::HasSubstr;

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

// How a raid went, for a raider who was away, is still to be told after a restart; an older file
// kept none.
TEST_F(WorldFileTest, WhatARaiderAwayIsStillToBeToldIsKeptOverARestart) {
  auto& untold = world.mineFields.at(World::veteranServer).untold;
  untold[42] = {{9502, {"S2.Isolde"}}, {9503, {"S2.Isolde", "900"}}};
  for (const int version : {40, worldFileVersion}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    EXPECT_EQ(read.mineFields.at(World::veteranServer).untold,
              version >= 41 ? untold : MineField().untold);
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

}  // namespace
}  // namespace pelor::sandbox
