/*
 * Signs a sandbox client in as the veteran and turns what the dungeon requests and pushes carry
 * into short strings that tests can compare whole. Pushes collect in `said` in the order they
 * arrive until a test clears it, while replies are returned by the helper that asked. Both reach
 * their callbacks through `flush`, so the helpers flush before they return.
 */
#include "tests/tools/sandbox/GuildDungeonTest.h"

#include <fmt/core.h>

#include "game/records/GuildDungeonDD.h"
#include "game/records/IntInt.h"
#include "game/records/Role.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"

namespace pelor::sandbox {

GuildDungeonTest::GuildDungeonTest() {
  visit->serverId = World::veteranServer;
  visit->character = world.find(World::veteranServer, "vet");
  player().Gold = 100;
  rpc->handle_UpdateGuildDungeonState(
      owner, [this](int phase) { said.push_back(fmt::format("phase {}", phase)); });
  rpc->handle_UpdateGuildLevelInfos(owner, [this](const RecordList<GuildDungeonDD>& dungeons) {
    for (const auto& d : dungeons)
      said.push_back(fmt::format("dungeon {} state {} teams {}", d->Id.value(), d->State.value(),
                                 d->TeamSize.value()));
  });
  // Each pair is a dungeon's id and its team count: {3, 0} is written as "dungeon 3 teams 0".
  rpc->handle_UpdateGuildLevelTeams(owner, [this](const RecordList<IntInt>& teams) {
    for (const auto& t : teams)
      said.push_back(fmt::format("dungeon {} teams {}", t->iVal1.value(), t->iVal2.value()));
  });
}

GuildHall& GuildDungeonTest::guild() {
  // Relies on the constructor having set the visit's character, since the guild is found through
  // it and dereferenced unchecked.
  return *guildOf(*visit);
}

void GuildDungeonTest::phase(int to) {
  setGuildDungeonPhase(*visit, guild(), to);
  flush();
}

std::vector<std::string> GuildDungeonTest::dungeons() {
  std::vector<std::string> states;
  rpc->RequestGuildLevelInfor().callback(
      owner, [&](int result, const RecordList<GuildDungeonDD>& list, int count, int cooldown) {
        states.push_back(fmt::format("{} inspired {} until {}", result, count, cooldown));
        for (const auto& d : list)
          states.push_back(fmt::format("dungeon {} state {} teams {} mine {}", d->Id.value(),
                                       d->State.value(), d->TeamSize.value(), d->RolesId.size()));
      });
  // The callback holds `states` by reference, so the reply has to arrive before this function
  // returns.
  flush();
  return states;
}

int GuildDungeonTest::heroLevel(int roleId) {
  for (const auto& role : visit->character->roles) {
    if (role->RoleId == roleId) return role->Level;
  }
  return 0;
}

Ref<GuildMemberDB> GuildDungeonTest::townspersonOfTheGuild() {
  for (const auto& member : guild().members) {
    // The guild's own record is handed out, so a level that a test sets on it is the one the relay
    // fights with.
    if (!characterOf(world, member->Id)) return member;
  }
  return nullptr;
}

void GuildDungeonTest::restartAsTheVeteran(SandboxClient& restarted, const Bytes& kept) {
  // The world is decoded first, so that the character looked up below is the one from `kept`.
  decodeWorld(kept, restarted.world);
  restarted.visit->serverId = World::veteranServer;
  restarted.visit->character = restarted.world.find(World::veteranServer, "vet");
}

}  // namespace pelor::sandbox
