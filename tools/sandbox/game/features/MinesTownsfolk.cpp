/*
 * Plays the other side of the mines against the player who entered last, on demand through named
 * server controls. Each action looks for a mine that suits it, changes that mine in the shared
 * MineField, tells of the change and returns true; false means it found nothing to do, which the
 * control turns into an Error. Townsfolk are drawn from those online by a turn number that comes
 * from the mine's ID. Apart from the controls, a kept claim passes here from an occupier who is
 * away to one who is online.
 */
#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/base/Error.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/MinesField.h"

namespace pelor::sandbox {
using namespace mines;

namespace {

/// One who is in the game now: a townsperson whom the guild lists as away for days takes no mine
/// and robs none meanwhile.
Ref<CityPlayerDB> someTownsperson(Visit& visit, int turn, const MineralResDB& mine) {
  return townspersonFor(townsfolkOnline(visit.serverId), static_cast<std::size_t>(turn), mine);
}

}  // namespace

bool townsfolkSteal(Visit& visit) {
  MineField& field = mineField(visit);
  const int now = visit.world.now();
  for (const auto& mine : heldBy(field, visit.player().entityId)) {
    // A raid must fit into what is left of the claim: with exactly stealTime left the mine still
    // qualifies, and both end in the same second.
    if (!isEmpty(mine->StealPlayer) || mine->StealTimes >= stealsPerMine ||
        mine->OccupationPlayer->EndTime - now < stealTime)
      continue;
    const auto thief = someTownsperson(visit, mine->ID, *mine);
    if (!thief) return false;
    mine->StealPlayer = raidBy(idOf(*thief), townsfolkTeam(thief->Level, *mine), now + stealTime);
    ++mine->StealTimes;
    tell(visit, field, mine);
    return true;
  }
  return false;
}

bool townsfolkCatchThief(Visit& visit) {
  MineField& field = mineField(visit);
  const EntityId self = visit.player().entityId;
  for (const auto& mine : field.mines) {
    // The player is the raider here, so the search covers the whole field, not just the mines the
    // player holds.
    if (mine->StealPlayer->PlayerInfo->Id != self) continue;
    record(field, *mine->OccupationPlayer->PlayerInfo, *mine->StealPlayer->PlayerInfo, mine->ID,
           visit.world.now());
    holdRaid(visit, field, *mine, visit.world.now());
    tell(visit, field, mine);
    return true;
  }
  return false;
}

bool townsfolkRevolt(Visit& visit) {
  MineField& field = mineField(visit);
  for (const auto& mine : heldBy(field, visit.player().entityId)) {
    if (mine->SlavePlayer.empty()) continue;
    // A copy of the Ref, not a reference into the list: dismiss erases this entry from SlavePlayer
    // while still using it.
    const auto slave = mine->SlavePlayer.front();
    record(field, *slave->PlayerInfo, *mine->OccupationPlayer->PlayerInfo, mine->ID,
           visit.world.now());
    dismiss(*mine, slave, visit.world.now());
    tell(visit, field, mine);
    return true;
  }
  return false;
}

bool townsfolkTakeMine(Visit& visit) {
  MineField& field = mineField(visit);
  const auto held = heldBy(field, visit.player().entityId);
  if (held.empty()) return false;
  const auto& mine = held.front();
  // The turn is 3 past the one a theft uses: mine 5 asks with 8 here and with 5 there.
  const auto taker = someTownsperson(visit, mine->ID + 3, *mine);
  if (!taker) return false;
  const auto takerId = idOf(*taker);
  record(field, *takerId, *mine->OccupationPlayer->PlayerInfo, mine->ID, visit.world.now());
  endRaid(visit, field, *mine, visit.world.now());
  // Must come before occupy: the payment goes to whoever OccupationPlayer names, for the hours
  // since its StartTime. The taker's id makes the holder's word say who took the mine.
  payClaim(visit, field, *mine, visit.world.now(), takerId.get());
  freeHeldBands(visit, field, *mine, visit.world.now());
  occupy(*mine, takerId, townsfolkTeam(taker->Level, *mine), visit.world.now());
  tell(visit, field, mine);
  return true;
}

void mines::passKeptClaim(Visit& visit, MineralResDB& mine) {
  const auto& occupier = mine.OccupationPlayer;
  if (townsfolkAway(occupier->PlayerInfo->Id).value_or(0) == 0) return;
  // A band that the holder caught went free as the claim ended: it never serves one who did not
  // catch it.
  auto online = townsfolkOnline(visit.serverId);
  if (!isEmpty(mine.StealPlayer)) {
    std::erase_if(online,
                  [&](const auto& folk) { return folk->Id == mine.StealPlayer->PlayerInfo->Id; });
  }
  const auto folk = townspersonFor(online, static_cast<std::size_t>(mine.ID.value()), mine);
  if (!folk) return;
  MineTeam team = townsfolkTeam(folk->Level, mine);
  // Only the person, power and heroes change; StartTime and EndTime stay, so the claim runs on
  // under the new occupier.
  occupier->PlayerInfo = idOf(*folk);
  occupier->CombatPower = team.power;
  occupier->RoleInfo = std::move(team.heroes);
}

void controlMines(GameServer& server) {
  const auto add = [&server](const char* name, const char* what, bool (*action)(Visit&)) {
    // Name and action are captured by value because the control outlives this call; the player is
    // looked up at each run.
    server.controls.add(name, "", what, [&server, name, action](const Controls::Arguments&) {
      if (!action(enteredLast(server))) throw Error("{} finds nothing to do", name);
    });
  };
  add("mines.steal", "a townsperson steals from the first mine of the player who entered last",
      townsfolkSteal);
  add("mines.catch", "the occupier catches the thief of the player who entered last",
      townsfolkCatchThief);
  add("mines.revolt", "a slave rises at a mine of the player who entered last", townsfolkRevolt);
  add("mines.take", "a townsperson takes the first mine of the player who entered last",
      townsfolkTakeMine);
}

}  // namespace pelor::sandbox
