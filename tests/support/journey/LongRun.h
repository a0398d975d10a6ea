#pragma once

#include <functional>
#include <utility>

#include "tests/support/journey/Journey.h"
#include "tests/support/journey/WindowWalk.h"

namespace pelor::test {

/// How much one long run does. The windows are opened in the table's order, over and over, with
/// the fights and the reconnections spread evenly between them.
struct RunMix {
  int openings;
  int fights;
  int reconnects;
};

/// The veteran's long session: window after window, fights of three kinds, and lost links. Each
/// step throws `Error` if the client does not do what it should.
class LongRun {
 public:
  /// `dropLinks` makes the servers drop every connection.
  LongRun(ClientJourney& journey, std::function<void()> dropLinks)
      : journey_(journey), walk_(journey), dropLinks_(std::move(dropLinks)) {}
  /// Against the sandbox of the journey's process.
  explicit LongRun(Journey& journey)
      : LongRun(journey, [&journey] { journey.sandbox.game->dropConnections(); }) {}

  /// Once each, always in this order: every window, the line-up and the card, a fight of each
  /// kind and a reconnection.
  void round();
  void play(const RunMix& mix);

  /// Enters by turn a ladder fight, the replay of an arena fight or a campaign fight (kinds that
  /// have no daily limit), lets it run for a few seconds, and leaves it for the hall as the pause
  /// menu's exit does.
  void fight(int turn);
  /// The server drops the link, and the player takes the box's offer to reconnect.
  void reconnect();

  WindowWalk& walk() { return walk_; }
  /// Runs every frame of a fight while it is under way: a benchmark draws there.
  std::function<void()> whileFighting;

 private:
  ClientJourney& journey_;
  WindowWalk walk_;
  std::function<void()> dropLinks_;
};

}  // namespace pelor::test
