#include "tests/support/monkey/Monkey.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <map>
#include <regex>

#include <fmt/chrono.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/base/Trace.h"
#include "game/data/Enums.h"
#include "game/data/common/Random.h"
#include "tests/support/monkey/Reachable.h"
#include "tests/support/monkey/Watchdog.h"
#include "tests/support/monkey/WayOut.h"
#include "tests/support/ui/Finder.h"
#include "tools/sandbox/game/GameServer.h"

namespace pelor::test {

/// Holds the trace while the monkey plays: faults are kept with the action that caused them.
class MonkeyTrace : public TraceSink {
 public:
  void write(TraceKind kind, std::string_view line) override {
    if (kind == TraceKind::Fault) faults.emplace_back(line);
  }
  std::vector<std::string> faults;
};

namespace {

constexpr std::size_t kLogLength = 30;
/// Steps to the hall or the login screen, each followed by a second of time.
constexpr int kStepsBack = 60;
/// How long the way back waits at most on a load or a connection: three requests left unanswered.
constexpr int kPatienceSeconds = 100;

std::uint64_t parseNumber(std::string_view text, std::string_view variable) {
  const std::string copy(text);
  char* end = nullptr;
  const std::uint64_t value = std::strtoull(copy.c_str(), &end, 10);
  if (copy.empty() || *end != '\0') throw Error("{} holds \"{}\", not a number", variable, text);
  return value;
}

}  // namespace

bool tapIfReachable(Journey& journey, std::string_view text) {
  try {
    journey.tap(text);
    return true;
  } catch (const Error&) {
    return false;
  }
}

void openAShopAfterTheNextWin(Journey& journey, int& walks) {
  static constexpr int shops[] = {Enums::ShopType_Gem, Enums::ShopType_Mystical};
  if (!journey.isInGame()) return;
  try {
    const int shop = shops[walks++ % std::size(shops)];
    journey.sandbox.game->act("shops.open", {std::to_string(shop), "600"});
  } catch (const Error&) {
    // The client shows the game, but since a cut link no character has entered again.
  }
}

bool faultAServerMayCause(std::string_view fault) {
  // What the client traces when its own files lack something, whatever the server said.
  static constexpr auto ownFilesLack = std::to_array<std::string_view>({
      "There is no resource",
      "can't be decoded",
      "invalid sound",
      "The game data has no text",
      "The pool file",
      "is not in the index",
      "The storage has no data for",
      "after it closed",
  });
  // A resource named by a number, such as a player's head, may be one that the server made up;
  // random play, against a server that does not, still fails on it.
  static const std::regex namedByANumber(R"(There is no resource "[^"]*/-?[0-9]+")");
  if (std::regex_search(fault.begin(), fault.end(), namedByANumber)) return true;
  return std::ranges::none_of(ownFilesLack, [&](std::string_view lack) {
    return fault.find(lack) != std::string_view::npos;
  });
}

Monkey::Monkey(Journey& journey, MonkeyOptions options)
    : journey_(journey),
      options_(options),
      // The newcomer and the veteran of one seed play apart.
      random_(options.seed * 2 + (options.newcomer ? 1 : 0)),
      trace_(std::make_unique<MonkeyTrace>()),
      verbose_(std::getenv("PELOR_MONKEY_VERBOSE") != nullptr) {
  options_.worldHoursOn = worldHoursFromEnvironment(options_.worldHoursOn);
}

Monkey::~Monkey() {
  if (applications_.empty()) return;
  journey_.quit();
  for (const auto& application : applications_) application->dispose();
}

const std::vector<std::string>& Monkey::faults() const {
  return trace_->faults;
}

std::vector<std::uint64_t> Monkey::seedsFromEnvironment(std::vector<std::uint64_t> fallback) {
  const char* text = std::getenv("PELOR_MONKEY_SEEDS");
  if (!text || !*text) return fallback;
  std::vector<std::uint64_t> seeds;
  for (const auto& part : split(text, ","))
    seeds.push_back(parseNumber(part, "PELOR_MONKEY_SEEDS"));
  return seeds;
}

int Monkey::actionsFromEnvironment(int fallback) {
  const char* text = std::getenv("PELOR_MONKEY_ACTIONS");
  if (!text || !*text) return fallback;
  return static_cast<int>(parseNumber(text, "PELOR_MONKEY_ACTIONS"));
}

double Monkey::worldHoursFromEnvironment(double fallback) {
  const char* text = std::getenv("PELOR_MONKEY_WORLD_HOURS");
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const double hours = std::strtod(text, &end);
  if (*end != '\0' || !std::isfinite(hours))
    throw Error("PELOR_MONKEY_WORLD_HOURS holds \"{}\", not a number of hours", text);
  return hours;
}

void Monkey::run() {
  // The client's own chance (the town's walkers, a fight's drops, the name that role creation
  // offers) starts from the seed too, whatever runs played before in this process, so that the
  // seed alone decides the course.
  Common::seedRandom(static_cast<std::uint32_t>(options_.seed * 2 + (options_.newcomer ? 1 : 0)) ^
                     0x9E3779B9U);
  // Printed first, so that a crash cannot lose it.
  fmt::print(stderr, "monkey: seed {}, {} actions as a {}; {}\n", options_.seed, options_.actions,
             options_.newcomer ? "newcomer" : "veteran", repeatCommand());
  std::fflush(stderr);
  const Watchdog watchdog(fmt::format("monkey: seed {} ({}) hangs; {}", options_.seed,
                                      options_.newcomer ? "newcomer" : "veteran", repeatCommand()),
                          std::chrono::seconds(120), [this] { return whereTheRunStands(); });
  const std::int64_t startedAt = journey_.runtime.clock().millisSinceStart();
  play("could not get in", [this] {
    getIn();
    checkAfterAction();
  });
  while (played_ < options_.actions) {
    ++played_;
    play("the step failed", [this] {
      act();
      checkAfterAction();
      if (options_.wayOutEvery > 0 && played_ % options_.wayOutEvery == 0) {
        findWayOut();
        walkToStart();
      }
    });
  }
  if (options_.wayOutEvery > 0)
    play("the last look for the way out failed", [this] { findWayOut(); });
  // The server's clock at the end tells which turns of the world's calendar the run met.
  const auto& world = journey_.sandbox.game->world;
  fmt::print(stderr,
             "monkey: seed {} ({}) played {} actions and found the way out {} times, in {:.1f} "
             "hours of play, to {:%a %d %b %H:%M} UTC on the server's clock\n",
             options_.seed, options_.newcomer ? "newcomer" : "veteran", played_, waysOut_,
             static_cast<double>(journey_.runtime.clock().millisSinceStart() - startedAt) / 3.6e6,
             fmt::gmtime(static_cast<std::time_t>(world.now())));
  reportReach();
}

std::string Monkey::whereTheRunStands() const {
  std::string said = log_.empty() ? "no action yet" : "after " + log_.back();
  if (journey_.client) {
    const std::string start = journey_.client->startWaitsOn();
    if (!start.empty()) said += "; the start waits on " + start;
  }
  return said;
}

void Monkey::reportReach() const {
  const std::string run =
      fmt::format("seed {} ({})", options_.seed, options_.newcomer ? "newcomer" : "veteran");
  fmt::print(stderr, "monkey: {} reached {}\n", run, reach_.describe());
  if (options_.startAt)
    fmt::print(stderr, "monkey: {} reached at the start {}\n", run, reachedAtStart_.describe());
  // Each suite's runs in this process, however many seeds and players it plays.
  static std::map<std::string, std::pair<Reach, int>> suites;
  auto& [suite, runs] = suites[options_.suite];
  suite.add(reach_);
  if (++runs > 1)
    fmt::print(stderr, "monkey: {} over {} runs reached {}\n", options_.suite, runs,
               suite.describe());
  if (const char* path = std::getenv("PELOR_MONKEY_REACH"); path && *path) {
    try {
      reach_.appendTo(path, fmt::format("{} {} {}", options_.suite,
                                        options_.newcomer ? "newcomer" : "veteran", options_.seed));
    } catch (const Error& error) {
      // The run's own outcome matters more than its tally.
      fmt::print(stderr, "monkey: {}\n", error.what());
    }
  }
}

void Monkey::play(std::string_view what, const std::function<void()>& step) {
  try {
    step();
  } catch (const MonkeyFailure&) {
    throw;
  } catch (const std::exception& error) {
    fail(fmt::format("{}: {}", what, error.what()));
  } catch (...) {
    fail(fmt::format("{}: an exception that is no std::exception", what));
  }
}

void Monkey::getIn() {
  // Random play meets what the world does by itself, as a player of the sandbox does, from a
  // moment that may be just before a turn of its calendar.
  auto& world = journey_.sandbox.game->world;
  world.movesByItself = true;
  world.clockOffsetMillis += std::llround(options_.worldHoursOn * 3'600'000);
  if (options_.newcomer) {
    journey_.sandbox.game->world.introducesNewcomers = options_.guided;
    journey_.reachLogin();
    journey_.tapPicture("images/enter_game");
    journey_.waitFor("Begin");
    journey_.type(0, fmt::format("Monkey{}", options_.seed % 1000));
    journey_.tap("Begin");
    journey_.waitForGame();
  } else {
    journey_.enterAsVeteran();
  }
  note("got in");
  walkToStart();
}

void Monkey::walkToStart() {
  if (!options_.startAt) return;
  options_.startAt();
  reachedAtStart_.look(*journey_.stage.get());
  note("walked to where play starts");
  checkAfterAction();
}

void Monkey::checkAfterAction() {
  reach_.look(*journey_.stage.get());
  if (Application::current().hasExited()) {
    note("the player left the game");
    startAfterExit();
  }
  while (faultsSeen_ < trace_->faults.size()) {
    const std::string fault = trace_->faults[faultsSeen_++];
    if (!options_.allowsFault || !options_.allowsFault(fault)) fail("a fault was traced: " + fault);
  }
  if (const auto text = unfinishedText()) fail("a text is shown unfinished: " + *text);
  if (const std::string closes = secondCloseInSight(journey_.stage.get()); !closes.empty()) {
    fail(fmt::format("{}; at {}", closes, describeScreen(journey_)));
  }
  if (const auto screen = screenWithoutWayOut(journey_)) {
    fail(fmt::format("{} has no way out: no control that closes it, and no excuse; at {}", *screen,
                     describeScreen(journey_)));
  }
}

void Monkey::findWayOut() {
  // Waiting on the server counts no step: a hostile one may leave a request or two unanswered, and
  // each is given up only after 30 s.
  int waited = 0;
  for (int step = 0; step < kStepsBack; ++step) {
    const Whereabouts where = whereabouts(journey_);
    if (where != Whereabouts::Elsewhere) {
      ++waysOut_;
      return note(where == Whereabouts::Home ? "home" : "led by the game");
    }
    if (isWaiting() && waited < kPatienceSeconds) {
      ++waited;
      --step;
      journey_.wait(1);
      checkAfterAction();
      continue;
    }
    if (const auto done = stepBack(journey_)) note(*done);
    journey_.wait(1);
    checkAfterAction();
  }
  fail(fmt::format("no way back to the hall or the login in {} steps; at {}; seeing: {}",
                   kStepsBack, describeScreen(journey_), join(visibleTexts(), " | ")));
}

void Monkey::note(std::string action) {
  log_.push_back(fmt::format("#{} {}", played_, std::move(action)));
  if (verbose_) fmt::print(stderr, "monkey: {}\n", log_.back());
  if (log_.size() > kLogLength) log_.pop_front();
}

void Monkey::fail(std::string_view what) const {
  std::string report =
      fmt::format("monkey: {}\n  seed {} ({}), at action {} of {}; {}\n  the last actions:\n", what,
                  options_.seed, options_.newcomer ? "newcomer" : "veteran", played_,
                  options_.actions, repeatCommand());
  for (const auto& action : log_) report += "    " + action + "\n";
  // A step that ends the run before its check, such as a start that waits in vain, may have traced
  // what it lost on the way: a reply dropped, an asset refused.
  if (faultsSeen_ < trace_->faults.size()) report += "  faults traced meanwhile:\n";
  for (std::size_t fault = faultsSeen_; fault < trace_->faults.size(); ++fault)
    report += "    " + trace_->faults[fault] + "\n";
  fmt::print(stderr, "{}", report);
  reportReach();
  throw MonkeyFailure(report);
}

std::string Monkey::repeatCommand() const {
  // The running test by its full name: parameterised or not, the filter picks that one alone.
  std::string filter;
  if (const auto* test = testing::UnitTest::GetInstance()->current_test_info()) {
    filter = fmt::format("{}.{}", test->test_suite_name(), test->name());
  } else {
    filter = fmt::format("*/{}.*/{}", options_.suite, options_.newcomer ? "Newcomer" : "Veteran");
  }
  const std::string world = options_.worldHoursOn != 0
                                ? fmt::format(" PELOR_MONKEY_WORLD_HOURS={}", options_.worldHoursOn)
                                : std::string();
  return fmt::format(
      "repeat with PELOR_MONKEY_SEEDS={} PELOR_MONKEY_ACTIONS={}{} {} --gtest_filter='{}'",
      options_.seed, options_.actions, world, program_invocation_name, filter);
}

double Monkey::between(double low, double high) {
  return low + (high - low) * static_cast<double>(random_() >> 11) * 0x1.0p-53;
}

Point Monkey::anywhere() {
  const auto& stage = journey_.stage.get();
  return {between(0, stage->width()), between(0, stage->height())};
}

}  // namespace pelor::test
