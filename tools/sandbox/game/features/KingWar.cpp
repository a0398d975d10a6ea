#include "tools/sandbox/game/features/KingWar.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

#include "engine/runtime/LocalTime.h"
#include "game/records/Player.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/KingWarKnockout.h"

namespace pelor::sandbox::kingwar {
namespace {

constexpr int registrationDay = 15;
constexpr int registrationHour = 4;
/// Registration closes on the 20th at 04:00, as the auditions begin.
constexpr int auditionsDay = 20;
constexpr int firstBoutDay = 24;
constexpr int boutHour = 20;
constexpr int decisionHour = 22;

int instant(int now, int day, int hour) {
  return kingWarInstant(now, day, hour);
}

/// The month of the war whose registration has opened last.
int entriesMonthOf(int now) {
  return monthOf(now) - (now < kingWarInstant(now, registrationDay, registrationHour) ? 1 : 0);
}

KingWar& warOf(World& world, int serverId) {
  return world.kingWars[serverId];
}

}  // namespace

int flowersBegin(int now, std::size_t stage) {
  return instant(now, firstBoutDay - 1 + static_cast<int>(stage), decisionHour);
}
int boutsBegin(int now, std::size_t stage) {
  return instant(now, firstBoutDay + static_cast<int>(stage), boutHour);
}
int decided(int now, std::size_t stage) {
  return instant(now, firstBoutDay + static_cast<int>(stage), decisionHour);
}

int warTime(int now) {
  return now >= flowersBegin(now, 0) ? now : kingWarInstant(now, 1, 0) - 1;
}

int monthOf(int now) {
  const LocalTime local = LocalTime::fromMillis(std::int64_t{now} * 1000);
  return local.year * 12 + local.month - 1;
}

std::size_t stageIndex(int stage) {
  return static_cast<std::size_t>(std::ranges::find(stages, stage) - stages.begin());
}

}  // namespace pelor::sandbox::kingwar

namespace pelor::sandbox {
using namespace kingwar;

int kingWarInstant(int now, int day, int hour) {
  // The client reckons the calendar itself in the device's zone, and a server keeps the one of the
  // region it serves; the sandbox runs beside the client, so the machine's zone is the one in
  // which the two agree.
  LocalTime local = LocalTime::fromMillis(std::int64_t{now} * 1000);
  local.day = day;
  local.hour = hour;
  local.minute = local.second = local.millisecond = 0;
  return static_cast<int>(local.toMillis() / 1000);
}

KingWarPhase kingWarPhase(int now) {
  struct Period {
    int fromDay, fromHour, toDay, toHour, state, arg;
    bool flowers;
  };
  static constexpr std::array periods = {
      Period{15, 4, 20, 4, 1, 0, false},   Period{20, 4, 20, 20, 2, 1, false},
      Period{20, 20, 21, 20, 2, 2, false}, Period{21, 20, 22, 20, 2, 3, false},
      Period{22, 20, 23, 20, 2, 4, false}, Period{23, 20, 23, 22, 2, 5, false},
      Period{23, 22, 24, 20, 3, 32, true}, Period{24, 20, 24, 22, 3, 32, false},
      Period{24, 22, 25, 20, 3, 16, true}, Period{25, 20, 25, 22, 3, 16, false},
      Period{25, 22, 26, 20, 3, 8, true},  Period{26, 20, 26, 22, 3, 8, false},
      Period{26, 22, 27, 20, 3, 4, true},  Period{27, 20, 27, 22, 3, 4, false},
      Period{27, 22, 28, 20, 3, 2, true},  Period{28, 20, 28, 22, 3, 2, false},
  };
  for (const auto& period : periods) {
    if (now >= instant(now, period.fromDay, period.fromHour) &&
        now <= instant(now, period.toDay, period.toHour))
      return {period.state, period.arg, period.flowers};
  }
  return {};
}

bool stageDecided(int now, int stage) {
  const std::size_t index = stageIndex(stage);
  return index < stages.size() && now >= decided(now, index);
}

KingWar& kingWarOf(Visit& visit) {
  KingWar& war = warOf(visit.world, visit.serverId);
  // A new war's knockout begins without the last one's flowers, supports and claims, the claims
  // of its ranks' rewards among them, which the knockout shows until then.
  const int month = monthOf(warTime(visit.world.now()));
  if (war.flowersMonth != month && war.flowersMonth != 0) {
    war.flowers.clear();
    war.supports.clear();
    war.supportsClaimed.clear();
    war.rankClaimed.clear();
  }
  war.flowersMonth = month;
  // A war's registration begins without the last one's entries, which stay for its final.
  const int now = visit.world.now();
  const int entries = entriesMonthOf(now);
  if (war.entriesMonth != entries && war.entriesMonth != 0) {
    // The war left behind has had its auditions, whether or not anyone asked since.
    comeThroughAuditions(war.teams, war.qualified);
    const bool last = war.entriesMonth + 1 == entries;
    war.lastTeams = last ? std::move(war.teams) : Teams{};
    war.lastQualified = last ? std::move(war.qualified) : std::set<std::uint64_t>{};
    war.teams.clear();
    war.qualified.clear();
  }
  war.entriesMonth = entries;
  // Once registration has closed, the auditions know who registered.
  if (entries != monthOf(now) || now > kingWarInstant(now, auditionsDay, registrationHour))
    comeThroughAuditions(war.teams, war.qualified);
  return war;
}

bool kingWarTakesQualifiers(int now) {
  return entriesMonthOf(now) == monthOf(now) && now < boutsBegin(now, 0);
}

void startVeteranSupports(World& world, int serverId, const Character& veteran) {
  warOf(world, serverId).keenBackers.insert(veteran.player->entityId.value());
}

void serveKingWar(Visit& visit) {
  serveBracket(visit);
  serveFlowers(visit);
  serveKingWarTeams(visit);
  serveKingWarShop(visit);
}

}  // namespace pelor::sandbox
