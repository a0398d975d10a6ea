/*
 * Pictures the guild dungeon window in three situations: registration with a team, the weekend
 * wait and after a fight. Each test gives the player a guild before entering and a guild level
 * after it, opens the window, and settles so that its request for the guild's levels is out. The
 * reply then fills the cards with the records that dungeon() builds.
 */
#include "game/data/WindowIds.h"
#include "game/records/GuildDungeonDD.h"
#include "game/records/Player.h"
#include "game/records/PlayerDamageDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/guild/combat/GuildCombatLayer.h"
#include "ui/guild/combat/GuildDungeonCell.h"
#include "ui/guild/combat/GuildDungeonTip.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

// A fought dungeon gets one blank damage record, which is enough to make its DamageList non-empty;
// otherwise the list is left as the record has it.
Ref<GuildDungeonDD> dungeon(int id, int state, int teams, std::vector<WireInt> roles = {},
                            bool fought = false) {
  return record<GuildDungeonDD>([&](auto& d) {
    d.Id = id;
    d.State = state;
    d.TeamSize = teams;
    d.RolesId = std::move(roles);
    if (fought) d.DamageList = {make<PlayerDamageDB>()};
  });
}

TEST_P(Tour, GuildDungeons) {
  WindowTable::provide<ui::guild::GuildCombatLayer>(WindowIds::WINDOW_GUILDCOMBATLAYER);
  const auto record = newPlayer();
  record->GuildId = EntityId{0x0040'0000'0000'0900};
  enter(record, {sampleHero(brannoc, 30), sampleHero(maelis, 30), sampleHero(tavi, 30)});
  player()->GuildLevel = 2;
  server.push().UpdateGuildDungeonState(1);
  windows()->open(WindowIds::WINDOW_GUILDCOMBATLAYER);
  settle();
  // The last argument is a time in seconds, 42 ahead of the tour's clock; the other two tests pass
  // 0 there.
  server.take<request::RequestGuildLevelInfor>().reply(
      0, RecordList<GuildDungeonDD>{dungeon(1, 1, 7, {brannoc, maelis, tavi}), dungeon(3, 0, 0)}, 2,
      static_cast<int>(now()) + 42);
  settle();
  picture("guild-dungeons");

  const auto cells = findAll<ui::guild::GuildDungeonCell>(frame);
  // The first card is dungeon 1, the one with three registered heroes, so the tip has a team to
  // show.
  tap(cells.at(0)->picture());
  picture("guild-dungeon-tip");
}

// On a Saturday evening after the fight, the next registration opens on Tuesday: the card's clock
// counts on past a day.
TEST_P(Tour, GuildDungeonsOverTheWeekend) {
  // Five days after a Monday's midnight in UTC, in milliseconds.
  constexpr std::int64_t saturday = 1'704'067'200'000 + 5 * 24 * 3'600'000;
  // Set before the world is entered, so that everything after it sees Saturday 21:30:11. Tuesday
  // begins 2 days, 2 hours, 29 minutes and 49 seconds later, which takes the clock past a day.
  environment.setWallMillis(saturday + 21 * 3'600'000 + 30 * 60'000 + 11'000);
  WindowTable::provide<ui::guild::GuildCombatLayer>(WindowIds::WINDOW_GUILDCOMBATLAYER);
  const auto record = newPlayer();
  record->GuildId = EntityId{0x0040'0000'0000'0900};
  enter(record);
  player()->GuildLevel = 2;
  windows()->open(WindowIds::WINDOW_GUILDCOMBATLAYER);
  settle();
  server.take<request::RequestGuildLevelInfor>().reply(
      0, RecordList<GuildDungeonDD>{dungeon(1, 0, 0), dungeon(3, 0, 0)}, 0, 0);
  settle();
  picture("guild-dungeons-weekend");
}

TEST_P(Tour, GuildDungeonsFought) {
  WindowTable::provide<ui::guild::GuildCombatLayer>(WindowIds::WINDOW_GUILDCOMBATLAYER);
  const auto record = newPlayer();
  record->GuildId = EntityId{0x0040'0000'0000'0900};
  enter(record);
  player()->GuildLevel = 2;
  windows()->open(WindowIds::WINDOW_GUILDCOMBATLAYER);
  settle();
  // Dungeon 3 keeps state 0, as in the other tests, but has a damage record. The empty braces
  // stand for no heroes and are there to reach the last parameter.
  server.take<request::RequestGuildLevelInfor>().reply(
      0, RecordList<GuildDungeonDD>{dungeon(1, 2, 9), dungeon(3, 0, 4, {}, true)}, 5, 0);
  settle();
  picture("guild-dungeons-fought");
}

}  // namespace
}  // namespace pelor::test
