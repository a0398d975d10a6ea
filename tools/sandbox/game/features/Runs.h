#pragma once

#include <map>

#include "engine/base/Ref.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/MercenaryDB.h"
#include "game/records/RoleDyncDB.h"
#include "game/records/TimeRiftCombatConfigDB.h"

namespace pelor::sandbox {

/// Full hit points of a carried state, in 1/10000.
inline constexpr int fullHp = 10000;

/// What the heroes, or the enemies, of a run carry from one fight to the next, by role id. One
/// without an entry is fresh: full hit points and the energy it starts a fight with.
using CarriedStates = std::map<int, Ref<RoleDyncDB>>;

/// The guild mercenary hired for a run, which fights the run's next fights without being hired
/// again, carrying its state from one to the next as the heroes do.
struct RunHire {
  /// Null while none is hired.
  Ref<GuildMercenaryDB> mercenary;
  /// Null while it is fresh.
  Ref<RoleDyncDB> state;
};

/// A run of the expedition or of the time rift: stages fought one after the other, each followed by
/// a box. A won stage waits for its box to be taken before the next one can be fought.
struct StageRun {
  /// The last stage won, 0 for none.
  int step = 0;
  /// Whether the box of stage `step` has been taken; there is none before the first stage.
  bool boxTaken = true;
  /// Today's resets, since the server's day began.
  int resetsUsed = 0;
  CarriedStates heroes;
  /// Those of the stage to fight, with what they carry from fights lost against them. Empty while a
  /// box waits, once every stage is won, and until they are first needed.
  RecordList<ExpeditionMonsterDB> enemies;

  /// The stage that the next fight is for, or 0 while a box waits.
  int stageToFight() const { return boxTaken ? step + 1 : 0; }
  /// Whether anything has happened since the run began, so that a reset would change something.
  bool isTouched() const { return step > 0 || !heroes.empty(); }
};

/// The time rift's teams, each of five heroes that no other team holds.
inline constexpr int riftTeams = 3;
inline constexpr int riftTeamSize = 5;

/// The time rift: a run of stages fought by three saved teams of five.
struct TimeRift : StageRun {
  RecordList<TimeRiftCombatConfigDB> teams;
};

/// The tower's levels come in floors of five.
inline constexpr int towerLevelsPerFloor = 5;

/// The climbing tower: one level after the other, the heroes carrying their state from fight to
/// fight, until the day's climb begins again.
struct Tower {
  /// The last level passed in today's climb.
  int passed = 0;
  CarriedStates heroes;
  /// Those of the next level, as fights lost against them have left them; empty until first needed.
  RecordList<RoleDyncDB> monsters;
  RunHire hire;
};

/// The player's side modes whose fights carry on from one another.
struct Runs {
  StageRun expedition;
  TimeRift timeRift;
  Tower tower;
  /// The expedition's mercenary, until the run begins again.
  RunHire expeditionHire;
  /// The (owner, hero) pairs of the guild mercenaries hired today: each is hired once a day, and
  /// fights again that day without being paid for again.
  RecordList<MercenaryDB> hiredToday;
  /// The play day (`playDay`) whose resets and climb these are; none before the runs are first
  /// looked at, so that they keep what they began with until a day has passed.
  int day = -1;
};

struct Character;

/// Has the veteran part way through the expedition and up the tower, with teams for the rift.
void makeVeteranRuns(Character& character);

}  // namespace pelor::sandbox
