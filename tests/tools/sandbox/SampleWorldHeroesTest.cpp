#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/Enums.h"
#include "game/data/PropConst.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/IntInt.h"
#include "game/records/LadderTeam.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "game/simulator/CombatInfo.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/KingWar.h"
#include "tools/sandbox/game/features/Mines.h"

namespace pelor::sandbox {

void serveKingWar(Visit& visit);

namespace {

// Every kind of fight is open to the veteran, and each fields its heroes with all that their
// combat scores count, so that a fight goes as the scores say.
TEST_F(SampleWorldTest, TheVeteranEntersEveryKindOfFight) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  CppServerAPI& rpc = *client.rpc;
  std::vector<std::pair<std::string, int>> codes;
  // The first heroes of each reply: the player's, where the player fights.
  std::map<std::string, RecordList<CombatRoleDB>> fielded;
  const auto note = [&](std::string kind) {
    return [&codes, &fielded, kind](int code, const auto&... rest) {
      codes.emplace_back(kind, code);
      [[maybe_unused]] const auto keep = [&](const auto& part) {
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, RecordList<CombatRoleDB>>)
          fielded.try_emplace(kind, part);
      };
      (keep(rest), ...);
    };
  };
  const EntityId none;
  rpc.RequestLocalDungeonCombat(5, none, 0).callback(client.owner, note("level"));
  rpc.RequestLocalDungeonCombat(10002, none, 0).callback(client.owner, note("elite level"));
  // Of the bosses only the one of the day is open.
  for (const int type : {1, 2, 3, 4, 5, 6, bossOfDay(playDay(client.world))}) {
    rpc.RequestDailyDifficultyActivityCombat(type, 1, none, 0)
        .callback(client.owner, note("challenge " + std::to_string(type)));
  }
  rpc.RequestExpeditionCombat(none, 0).callback(client.owner, note("expedition"));
  rpc.RequestArenaCombat(1).callback(client.owner, note("arena"));
  const ArenaLog& logs = client.visit->character->arena;
  ASSERT_FALSE(logs.messages.empty());
  ASSERT_FALSE(logs.ladderMessages.empty());
  rpc.RequestArenaCombatVideo(logs.messages.front()->VideoId)
      .callback(client.owner, note("arena recording"));
  // The veteran's team, of heroes of the ladder's level as every team is.
  const auto& teams = client.visit->player().LadderTeamList;
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams.front()->Roles.size(), 5u);
  for (const auto& id : teams.front()->Roles) {
    const auto& roles = client.visit->character->roles;
    const auto hero = std::ranges::find(roles, id, [](const auto& role) { return role->RoleId; });
    ASSERT_NE(hero, roles.end());
    EXPECT_GE((*hero)->Level, 50) << id.value();
  }
  rpc.RequestLadderCombat(0).callback(client.owner, note("ladder"));
  rpc.RequestLadderCombatVideo(logs.ladderMessages.front()->VideoId)
      .callback(client.owner, note("ladder recording"));
  // The veteran holds 102 with its first five heroes, and a townsperson robs it; Isolde holds 103.
  const std::vector<int> guards{101, 102, 103, 104, 105};
  const std::vector<int> others{106, 107, 108, 109, 110};
  rpc.RequestOccupyMineralCombat(1, 103, others).callback(client.owner, note("mine"));
  rpc.RequestBlockMineralCombat(1, 102, guards).callback(client.owner, note("mine block"));
  rpc.CreateMinarelTeam(103, others).callback(client.owner, note("mine steal"));
  client.flush();
  townsfolkCatchThief(*client.visit);
  rpc.RequestRevoltMineralCombat(103).callback(client.owner, note("mine revolt"));
  rpc.RequestClimbCombat(none, 0).callback(client.owner, note("tower"));
  // The canyon fights only the fight that its last landing left open.
  client.visit->character->player->CanyonLevelId = 45001;
  rpc.RequestCanyonCombat().callback(client.owner, note("canyon"));
  rpc.RequestTimeRiftCombat(1).callback(client.owner, note("time rift"));
  rpc.RequestLocalOpeningDramaCombat().callback(client.owner, note("opening"));
  // The guild's dungeon is watched while it is fought, the veteran's own team registered.
  setGuildDungeonPhase(*client.visit, *guildOf(*client.visit), 1);
  rpc.ApplyGuildCombat(1, guards).callback(client.owner, note("guild dungeon team"));
  client.flush();
  setGuildDungeonPhase(*client.visit, *guildOf(*client.visit), 2);
  rpc.RegisterGuildLevel(1).callback(client.owner, note("guild dungeon"));
  client.flush();
  for (const auto& [kind, code] : codes) EXPECT_EQ(code, 0) << kind;
  EXPECT_EQ(codes.size(), 24u);
  EXPECT_TRUE(client.unanswered.empty());
  const auto& roles = client.visit->character->roles;
  for (const char* kind : {"level", "elite level", "expedition", "arena", "ladder", "mine",
                           "mine block", "tower", "canyon", "time rift"}) {
    ASSERT_TRUE(fielded.contains(kind)) << kind;
    ASSERT_FALSE(fielded.at(kind).empty()) << kind;
    for (const auto& fighter : fielded.at(kind)) {
      const auto hero =
          std::ranges::find(roles, fighter->roleId, [](const auto& role) { return role->RoleId; });
      ASSERT_NE(hero, roles.end()) << kind;
      EXPECT_EQ(combatScore(*fighter), combatScore(*hero, *client.visit->character))
          << kind << ", hero " << fighter->roleId.value();
    }
  }

  // The guild dungeon's fight comes when its cover has counted down, settled by the server.
  int outcome = 0;
  std::size_t heroes = 0;
  rpc.handle_GuildCombat(client.owner,
                         [&](int result, int, const RecordList<CombatRoleDB>& roles,
                             const RecordList<RoleDyncDB>&, const RecordList<ResourceDB>&, int) {
                           outcome = result;
                           heroes = roles.size();
                         });
  runtime.advance(3000);
  EXPECT_EQ(outcome, won) << "the veteran's band beats the vault's keeper";
  EXPECT_EQ(heroes, 5u);

  // A fight of the king's war's knockout is watched again once its stage has been fought.
  serveKingWar(*client.visit);
  const std::int64_t now = client.world.nowMillis();
  client.world.clockOffsetMillis +=
      std::int64_t{kingWarInstant(static_cast<int>(now / 1000), 25, 12)} * 1000 - now;
  RecordList<KingsWarCombatPlayerDB> bracket;
  rpc.KingWarRequestChampionCombatInfo().callback(
      client.owner, [&](int, const RecordList<KingsWarCombatPlayerDB>& all) { bracket = all; });
  client.flush();
  ASSERT_GE(bracket.size(), 2u);
  RecordList<IntInt> fights;
  rpc.KingWarRequestCombatRecords(bracket[0]->Id, bracket[1]->Id)
      .callback(client.owner, [&](int, const RecordList<IntInt>& list) { fights = list; });
  client.flush();
  ASSERT_FALSE(fights.empty());
  int watched = -100;
  rpc.KingWarRequestCombatVedio(fights.front()->iVal2, 0)
      .callback(client.owner, [&](int code, auto&&...) { watched = code; });
  client.flush();
  EXPECT_EQ(watched, 0);
  EXPECT_TRUE(client.unanswered.empty());
}

// The client shows an open spell slot of the four first at level 1 at least, and writes that into
// the hero as its spell pane shows it: the heroes that the veteran enters with say so already, or
// a hero's score would rise once the pane had been looked at, and fall back at the next entry
// (Aldous read 3955 with a talent that the next entry counted as 3931).
TEST_F(SampleWorldTest, TheVeteransHeroesEnterWithEveryOpenSpellSlotAtLevelOneAtLeast) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  serveSession(*client.visit);
  RecordList<Role> entered;
  client.rpc->handle_EnterGame(
      client.owner, [&](const Ref<Player>&, const RecordList<Role>& heroes) { entered = heroes; });
  client.rpc->ReqestEnterGame(World::veteranServer, 0);
  client.flush();
  ASSERT_FALSE(entered.empty());
  constexpr std::array slotQualities{1, 2, 4, 7};
  int opened = 0;
  for (const auto& hero : entered) {
    SCOPED_TRACE("hero " + std::to_string(hero->RoleId.value()));
    for (std::size_t slot = 0; slot < slotQualities.size(); ++slot) {
      if (hero->QualityLevel < slotQualities[slot]) continue;
      ASSERT_GT(hero->SpellLevels.size(), slot);
      EXPECT_GE(hero->SpellLevels[slot], 1) << "slot " << slot + 1;
      ++opened;
    }
  }
  EXPECT_GT(opened, std::ssize(entered)) << "Aldous's, at quality 11, are all open";
}

// A veteran has fought every kind of fight, so every kind that keeps a line-up opens with one: five
// of its heroes, of the faction that a faction's trial takes, of blades or arrows where no spell
// works, of spells where no blade bites.
TEST_F(SampleWorldTest, TheVeteranHasSavedALineUpOfFiveForEveryKindThatKeepsOne) {
  const auto veteran = world.find(World::veteranServer, "veteran");
  ASSERT_TRUE(veteran);
  const auto& lineUps = veteran->player->CombatConfig;
  ASSERT_EQ(lineUps.size(), std::size_t{Enums::CombatConfigType_Climb + 1});
  const auto heroLevel = [&](int roleId) {
    const auto hero = std::ranges::find_if(
        veteran->roles, [&](const auto& role) { return role->RoleId == roleId; });
    return hero == veteran->roles.end() ? 0 : (*hero)->Level.value();
  };
  constexpr int spells = 2;
  for (int type = Enums::CombatConfigType_Level; type <= Enums::CombatConfigType_Climb; ++type) {
    ASSERT_TRUE(lineUps[type]) << "type " << type;
    const auto& heroes = lineUps[type]->EnabledRoles;
    EXPECT_EQ(std::set<int>(heroes.begin(), heroes.end()).size(), 5u) << "type " << type;
    for (const int roleId : heroes) {
      EXPECT_TRUE(std::ranges::any_of(veteran->roles,
                                      [&](const auto& hero) { return hero->RoleId == roleId; }))
          << "type " << type << " holds " << roleId;
      // None of them is the hero raised far above the others for its awakening.
      EXPECT_EQ(heroLevel(roleId), heroLevel(101)) << "type " << type << " holds " << roleId;
      const auto row = SheetRoleData::findByPK(roleId);
      ASSERT_TRUE(row) << roleId;
      if (type == Enums::CombatConfigType_Alliance) {
        EXPECT_EQ(row->Faction, Enums::RoleFactionType_Alliance) << roleId;
      } else if (type == Enums::CombatConfigType_Horde) {
        EXPECT_EQ(row->Faction, Enums::RoleFactionType_Horde) << roleId;
      } else if (type == Enums::CombatConfigType_MagicImmune) {
        EXPECT_NE(row->PropType, spells) << roleId;
      } else if (type == Enums::CombatConfigType_PhysicImmune) {
        EXPECT_EQ(row->PropType, spells) << roleId;
      }
    }
  }
  // The campaign's line-up is the five whom the sandbox fields without one.
  const std::vector<int> firstFive{101, 102, 103, 104, 105};
  EXPECT_EQ(std::vector<int>(lineUps[Enums::CombatConfigType_Level]->EnabledRoles.begin(),
                             lineUps[Enums::CombatConfigType_Level]->EnabledRoles.end()),
            firstFive);
}

// No hero stands above the level that its player's level lets a hero reach: the veteran's Aldous,
// of level 90 as the awakening asks, stood under a cap of 60. A newcomer's heroes rise as far as
// their player.
TEST_F(SampleWorldTest, NoHeroStandsAboveTheHeroLevelCapOfItsPlayer) {
  for (const int server : {World::newServer, World::veteranServer}) {
    auto character = world.find(server, "player");
    if (!character) character = world.create(server, "player", "Ann", 0);
    ASSERT_FALSE(character->roles.empty());
    const auto row = SheetRoleLevelData::findByPK(character->player->Level);
    ASSERT_TRUE(row);
    int highest = 0;
    for (const auto& hero : character->roles) highest = std::max(highest, hero->Level.value());
    EXPECT_LE(highest, row->PartnerLevel) << "server " << server;
  }
  for (int level = 1; level <= 30; ++level) {
    const auto row = SheetRoleLevelData::findByPK(level);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->PartnerLevel, level);
  }
}

// A hero's spell rises with the hero, to the last hero level, and a foe of the expedition stands
// two above a player's hero: Morwen's hound comes at her spell's level, so it has a row for each
// of those levels, where the fight of a hero above level 100 stopped at its first summons.
TEST_F(SampleWorldTest, MorwensHoundComesAtEveryLevelThatHerSpellReaches) {
  const int highest = static_cast<int>(SheetPartnerLevelUpData::getDatas().size()) + 2;
  const auto morwen = [highest](Visit& visit) {
    constexpr int morwenId = 108;
    if (std::ranges::none_of(visit.character->roles,
                             [](const auto& hero) { return hero->RoleId == morwenId; }))
      visit.addHero(morwenId);
    for (const auto& hero : visit.character->roles) {
      if (hero->RoleId != morwenId) continue;
      hero->Level = highest;
      hero->SpellLevels = {highest, 1, 0, 0};
    }
    return std::vector<int>{morwenId};
  };
  EXPECT_EQ(playAs(World::newServer, morwen, 1, seeds.front(), true), won);
}

// A hero's attributes name its class: every hero that a player may own is of a class that has a
// name (Corra and Pellam were of classes that the class names leave empty, and read "Class:").
TEST_F(SampleWorldTest, EveryHeroAPlayerMayOwnIsOfANamedClass) {
  int heroes = 0;
  for (const auto role : SheetRoleData::getDatas()) {
    if (role->RoleType != Enums::RoleType_Partner) continue;
    EXPECT_FALSE(Enums::CLASS_NAME(role->Class).empty()) << role->Name << ", class " << role->Class;
    ++heroes;
  }
  EXPECT_GE(heroes, 15);
}

// A mount's level-up lists what the old and the new level give of Strength, Intellect, Agility and
// Vigour, and its window every property that the level gives: each level above the first gives
// only those four, and more of them than the level below.
TEST_F(SampleWorldTest, TheMountsLevelUpShowsAllThatItsWindowListsAndEachLevelRaisesIt) {
  int below = 0;
  for (const auto mount : SheetMountData::getDatas()) {
    int given = 0;
    for (const auto row : SheetMountPropData::findByMountId(mount->ID)) {
      EXPECT_GE(row->PropId, PropConst::UNIT_PROP_Strength) << "level " << mount->ID;
      EXPECT_LE(row->PropId, PropConst::UNIT_PROP_Stamina) << "level " << mount->ID;
      given += row->PropValue;
    }
    if (mount->ID > 1) {
      EXPECT_GT(given, below) << "level " << mount->ID;
    }
    below = given;
  }
  EXPECT_EQ(SheetMountData::getDatas().size(), 15u);
}

}  // namespace
}  // namespace pelor::sandbox
