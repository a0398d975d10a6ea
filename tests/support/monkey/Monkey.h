#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/journey/Journey.h"
#include "tests/support/journey/Reach.h"

namespace pelor::test {

class MonkeyTrace;

/// What a monkey run is to be.
struct MonkeyOptions {
  /// The same seed on the same build plays the same actions, and the client answers alike.
  std::uint64_t seed = 1;
  int actions = 1000;
  /// A new player, whom the guide leads from the first fight on; otherwise a veteran's account.
  bool newcomer = false;
  /// False lets the new player start in the town, past the opening fight and the guide, as the
  /// newcomer of the journeys does: for a walk to a screen that the guide's first minutes keep
  /// play from.
  bool guided = true;
  /// The faults that are only counted; any other traced fault ends the run. Empty, every fault
  /// ends it. For a server that misbehaves: `faultAServerMayCause`.
  std::function<bool(std::string_view fault)> allowsFault;
  /// After this many actions, and at the end, the way back to the hall or the login screen must
  /// be found; 0 never looks.
  int wayOutEvery = 250;
  /// The test suite that plays, named in the command that repeats a failure when no test runs.
  std::string suite = "RandomPlay";
  /// A walk of the test's own, by taps, to the screen where play is to start: once in, and again
  /// after each way back.
  std::function<void()> startAt;
  /// How many hours the server's clock stands ahead of the test's (Monday noon, UTC) as play
  /// begins, so that play meets the turns of the world's calendar and of its play days:
  /// `PELOR_MONKEY_WORLD_HOURS` sets it for every suite.
  double worldHoursOn = 0;
};

/// Whether a server's replies and pushes can explain the fault: not a pack, texture, sound or text
/// key that the game's own files lack.
bool faultAServerMayCause(std::string_view fault);

/// Taps the text if a tap reaches it now, for a walk to a screen that gives up where a step does
/// not come: a pop-up of the server's may cover it.
bool tapIfReachable(Journey& journey, std::string_view text);

/// Has the next won fight of the player who entered last open a shop for ten minutes, with its
/// notice: the gem shop and the mystic shop by turns of `walks`, which it counts on. Play that
/// starts again before an entry has no player to open it for.
void openAShopAfterTheNextWin(Journey& journey, int& walks);

/// What ends a run: the report names the seed, the action and the last actions.
class MonkeyFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Plays the real client of a journey at random, as a player might, with taps on what takes them,
/// taps anywhere, drags, typing, the back key, minimising, a cut link and time passing.
///
/// It fails on a traced fault, on a text or asset that the game lacks, and on a screen with no way
/// out. A crash or a sanitizer report ends the process: the seed is printed before the run starts.
/// Lives no longer than its journey, and holds the trace while it lives. If the player left the
/// game and the monkey started it again, the client is quit when the monkey goes.
class Monkey {
 public:
  Monkey(Journey& journey, MonkeyOptions options);
  ~Monkey();

  /// Gets in as the options say, then plays. Throws `MonkeyFailure`.
  void run();

  /// The faults traced so far, in order, when they do not end the run.
  const std::vector<std::string>& faults() const;
  /// The actions played, not counting those that look for the way out.
  int actionsPlayed() const { return played_; }
  /// The last actions, oldest first, each with its number.
  const std::deque<std::string>& lastActions() const { return log_; }
  /// The windows and modal pop-ups that the stage has shown, at any point of the run.
  const Reach& reached() const { return reach_; }
  /// The windows that the walks of `startAt` led to.
  const Reach& reachedAtStart() const { return reachedAtStart_; }

  /// The seeds in `PELOR_MONKEY_SEEDS` (a list such as "1,2,9"), else `fallback`.
  static std::vector<std::uint64_t> seedsFromEnvironment(std::vector<std::uint64_t> fallback);
  /// `PELOR_MONKEY_ACTIONS`, else `fallback`. `PELOR_MONKEY_VERBOSE` prints every action.
  static int actionsFromEnvironment(int fallback);
  /// `PELOR_MONKEY_WORLD_HOURS`, a number of hours such as 83.8, else `fallback`.
  static double worldHoursFromEnvironment(double fallback);

 private:
  void getIn();
  void walkToStart();
  void act();
  void tapControl();
  void tapAnywhere();
  void drag();
  void type();
  void pressBack();
  void minimise();
  void cutLink();
  void relaunch();
  void startAfterExit();
  void letTimePass();

  /// Runs a step of play: whatever it throws ends the run with the seed's report.
  void play(std::string_view what, const std::function<void()>& step);
  void checkAfterAction();
  void findWayOut();
  void note(std::string action);
  [[noreturn]] void fail(std::string_view what) const;
  /// Prints what the run reached, with what its suite has reached over its runs in this process,
  /// and adds it to the file that `PELOR_MONKEY_REACH` names.
  void reportReach() const;
  /// The last action, and what a start waits on, for the report of a loop that stops turning.
  std::string whereTheRunStands() const;
  /// How to play this run again.
  std::string repeatCommand() const;

  int below(int bound) { return static_cast<int>(random_() % static_cast<std::uint64_t>(bound)); }
  double between(double low, double high);
  Point anywhere();

  Journey& journey_;
  MonkeyOptions options_;
  std::mt19937_64 random_;
  std::unique_ptr<MonkeyTrace> trace_;
  std::deque<std::string> log_;
  /// Those started after the player left the game, the current one last.
  std::vector<Ref<TestApplication>> applications_;
  int played_ = 0;
  /// The looks for the way out that found it.
  int waysOut_ = 0;
  Reach reach_;
  Reach reachedAtStart_;
  /// The faults already looked at.
  std::size_t faultsSeen_ = 0;
  /// `PELOR_MONKEY_VERBOSE` prints each action as it is played.
  bool verbose_ = false;
};

}  // namespace pelor::test
