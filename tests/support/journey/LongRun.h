#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/WindowWalk.h"

namespace pelor::test {

/// How much one long run does. The windows are opened in the table's order, over and over, with
/// the fights and the reconnections spread evenly between them.
struct RunMix {
  int openings;
  /// Of each kind of fight.
  int fights;
  int reconnects;
};

/// The replay id of a recorded fight that the battle log of the king's war's newest final lists,
/// as a player finds it there: between two wars, the last war's. Throws `Error` if it lists none.
int kingWarRecording(ClientJourney& journey);

/// A kind of fight that the sandbox starts for the veteran, and how a screen asks for it.
struct FightKind {
  const char* name;
  int sceneType;
  int level = 0;
  Value arg = {};
  /// What the servers are told before each fight of the kind, so that its day's fights never run
  /// out: they refuse the next one otherwise, as they would a player who has used them up.
  std::vector<std::string> before = {};
};

/// The veteran's long session: window after window, fights of every kind, and lost links. Each
/// step throws `Error` if the client does not do what it should.
class LongRun {
 public:
  /// `dropLinks` makes the servers drop every connection; `act` runs one of their actions, given
  /// as a line such as "arena.set 5 0".
  LongRun(ClientJourney& journey, std::function<void()> dropLinks,
          std::function<void(const std::string&)> act)
      : journey_(journey), walk_(journey), dropLinks_(std::move(dropLinks)), act_(std::move(act)) {}
  /// Against the sandbox of the journey's process.
  explicit LongRun(Journey& journey);

  /// Every kind of fight that the sandbox starts, each with what it needs.
  static std::vector<FightKind> fightKinds();

  /// Once each, always in this order: every window, the line-up and the card, a fight of each
  /// kind and a reconnection.
  void round();
  void play(const RunMix& mix);

  /// Enters by turn a fight of each kind, lets it run for a few seconds, and leaves it for the
  /// hall as the pause menu's exit does. The guild dungeon's event is ended after its fight, so
  /// that no event is left open from one fight to the next.
  void fight(int turn);
  /// The server drops the link, and the player takes the box's offer to reconnect.
  void reconnect();

  WindowWalk& walk() { return walk_; }
  /// Runs every frame of a fight while it is under way: a benchmark draws there.
  std::function<void()> whileFighting;

 private:
  void fight(const FightKind& kind);
  /// Enters the fight and waits until it is under way.
  void start(const FightKind& kind);
  /// The area, the mine and the heroes of a mine fight.
  struct MineFight {
    int area;
    Value arg;
    std::vector<int> heroes;
  };
  /// A mine fight needs a mine of its kind: a townsperson's to attack, one of the player's that a
  /// thief robs, or one where a team of the player's is held. Sets it up as the player and the
  /// townsfolk would.
  MineFight prepareMineFight(int sceneType);
  /// The canyon's fight is the one that a landing has left open: the veteran lands on a square of
  /// that level's fight.
  void openCanyonFight(int level);

  ClientJourney& journey_;
  WindowWalk walk_;
  std::function<void()> dropLinks_;
  std::function<void(const std::string&)> act_;
  std::vector<FightKind> kinds_ = fightKinds();
};

}  // namespace pelor::test
