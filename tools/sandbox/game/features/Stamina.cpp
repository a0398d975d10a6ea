#include "tools/sandbox/game/features/Stamina.h"

#include <algorithm>

#include "game/data/Config.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/Player.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

constexpr int secondsAPoint = Config::gPowerRegenIntervalSec;

/// A level without its row regenerates nothing.
int maxPowerOf(const Player& player) {
  const auto row = SheetRoleLevelData::findByPK(player.Level);
  return row ? row->MaxPower : 0;
}

void tellPower(Visit& visit) {
  visit.push().PowerUpdated(visit.player().Power, visit.player().PowerUpdateTime);
}

}  // namespace

bool settlePower(Player& player, int now) {
  const int power = player.Power;
  const int counted = player.PowerUpdateTime;
  const int max = maxPowerOf(player);
  if (power >= max) {
    player.PowerUpdateTime = 0;
  } else if (counted <= 0 || counted > now) {
    // The power has just fallen below its maximum (or the clock was set back): the next point is
    // a whole interval away.
    player.PowerUpdateTime = now;
  } else {
    const int due = std::min((now - counted) / secondsAPoint, max - power);
    player.Power = power + due;
    player.PowerUpdateTime = player.Power >= max ? 0 : counted + due * secondsAPoint;
  }
  return player.Power != power || player.PowerUpdateTime != counted;
}

void followPower(Visit& visit) {
  if (settlePower(visit.player(), visit.world.now())) tellPower(visit);
  watchPower(visit);
}

void watchPower(Visit& visit) {
  const int counted = visit.player().PowerUpdateTime;
  if (counted <= 0) return;
  const std::int64_t due = (std::int64_t{counted} + secondsAPoint) * 1000;
  // Settled power has its next point ahead; one due already would be set again for ever.
  if (visit.powerPointDue == due || due <= visit.world.nowMillis()) return;
  visit.powerPointDue = due;
  visit.world.timetable.at(due, {&visit, [&visit, due] {
                                   // A change of the power since has set the timetable anew.
                                   if (visit.powerPointDue != due) return;
                                   visit.powerPointDue = 0;
                                   followPower(visit);
                                 }});
}

}  // namespace pelor::sandbox
