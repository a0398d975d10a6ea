/*
 * Runs a table of scenarios, each in a fresh scene, through one parameterized test that compares
 * the owner's log after the first and the second dispatch. The log is cumulative, so the second
 * text includes the first. The count of live objects, taken before the scene is made and after it
 * is gone, catches listeners that keep objects alive. A separate test follows a chain of a hundred
 * nested dispatches.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "engine/base/EventDispatcher.h"

// What a listener may do to its own dispatcher while it runs. Each case adds listeners, dispatches
// `change` twice and compares what ran; every object it made must be gone once the test lets go of
// its two nodes, whatever the listeners held.

namespace pelor {
namespace {

struct Node : EventDispatcher {
  void first() { log += "1"; }
  void second() { log += "2"; }

  std::string log;
};

/// Runs `action` when the last lambda that captured it is released.
struct OnRelease {
  // Copying is forbidden so that the action runs once. Lambdas share one instance through a
  // shared_ptr instead.
  explicit OnRelease(std::function<void()> run) : action(std::move(run)) {}
  OnRelease(const OnRelease&) = delete;
  OnRelease& operator=(const OnRelease&) = delete;
  ~OnRelease() { action(); }
  std::function<void()> action;
};

// The listeners capture the scene by reference, so it has to outlive both dispatches.
struct Scene {
  Ref<Node> source = make<Node>();
  Ref<Node> owner = make<Node>();
  int runs = 0;
  /// True on a listener's first run only, for listeners that act once.
  bool firstRun() { return runs++ == 0; }
};

struct Case {
  const char* name;
  std::function<void(Scene&)> setUp;
  const char* logAfterFirst;
  const char* logAfterSecond;
};

const Case cases[] = {
    {"re-added during its dispatch, it counts once and runs from the next",
     [](Scene& s) {
       s.source->on(Event::Change, s.owner, [&s] {
         if (!s.firstRun()) return;
         // The method stands later in the list and has not run yet. Removing it cancels this
         // round, and of the two additions one counts, from the next round.
         s.source->off(Event::Change, s.owner, &Node::first);
         s.source->on(Event::Change, s.owner, &Node::first);
         s.source->on(Event::Change, s.owner, &Node::first);
       });
       s.source->on(Event::Change, s.owner, &Node::first);
     },
     "", "1"},
    {"removed, re-added and removed again during one dispatch, it stays gone",
     [](Scene& s) {
       s.source->on(Event::Change, s.owner, [&s] {
         s.source->off(Event::Change, s.owner, &Node::first);
         s.source->on(Event::Change, s.owner, &Node::first);
         s.source->off(Event::Change, s.owner, &Node::first);
       });
       s.source->on(Event::Change, s.owner, &Node::first);
     },
     "", ""},
    {"a nested dispatch of the same event runs every listener, and the outer one goes on",
     [](Scene& s) {
       s.source->on(Event::Change, s.owner, [&s] {
         // The nested round logs "1" and the outer one then logs its own, which gives "11". The
         // second dispatch does not nest and adds one more.
         if (s.firstRun()) s.source->dispatch(Event::Change);
       });
       s.source->on(Event::Change, s.owner, &Node::first);
     },
     "11", "111"},
    {"what a nested dispatch removes does not run in the outer one",
     [](Scene& s) {
       s.source->on(Event::Change, s.owner, [&s] { s.source->dispatch(Event::Close); });
       // Removes the outer listener that is still running as well as the one after it, so the
       // second dispatch finds no one.
       s.source->on(Event::Close, s.owner, [&s] { s.source->off(Event::Change, s.owner.get()); });
       s.source->on(Event::Change, s.owner, &Node::first);
     },
     "", ""},
    {"what a nested dispatch adds waits for the next outer one",
     [](Scene& s) {
       s.source->on(Event::Change, s.owner, [&s] {
         if (s.firstRun()) s.source->dispatch(Event::Close);
       });
       s.source->on(Event::Close, s.owner,
                    [&s] { s.source->on(Event::Change, s.owner, &Node::second); });
       // Logs "1" in both rounds. The method added by the nested dispatch joins only in the
       // second, after this one, hence "1" and then "12".
       s.source->on(Event::Change, s.owner, &Node::first);
     },
     "1", "112"},
    {"a dispatcher disposed during its dispatch calls no one after, and takes no one",
     [](Scene& s) {
       s.source->on(Event::Change, s.owner, [&s] {
         s.source->dispose();
         // A disposed dispatcher ignores the registration, so the second dispatch stays silent
         // too.
         s.source->on(Event::Change, s.owner, &Node::second);
       });
       s.source->on(Event::Change, s.owner, &Node::first);
     },
     "", ""},
    {"an owner disposed during the dispatch loses its later listeners, not the others",
     [](Scene& s) {
       s.source->on(Event::Change, s.source, [&s] { s.owner->dispose(); });
       s.source->on(Event::Change, s.owner, &Node::first);
       // Belongs to the source, so it survives the owner's disposal. The scene still holds the
       // owner, whose log can therefore be written.
       s.source->on(Event::Change, s.source, [&s] { s.owner->log += "s"; });
     },
     "s", "ss"},
    {"releasing a removed listener may add, remove and dispatch",
     [](Scene& s) {
       // Once the set-up returns, only the listener holds the guard, so the action runs when the
       // removed listener is released. It logs "2" through Close and leaves one Change listener,
       // which adds "1" in the second round.
       auto guard = std::make_shared<OnRelease>([&s] {
         s.source->on(Event::Close, s.owner, &Node::second);
         s.source->off(Event::Change, s.owner, &Node::first);
         s.source->on(Event::Change, s.owner, &Node::first);
         s.source->dispatch(Event::Close);
       });
       s.source->on(Event::Change, s.owner,
                    [&s, guard] { s.source->off(Event::Change, s.owner.get()); });
       s.source->on(Event::Change, s.owner, &Node::first);
     },
     "2", "21"},
};

// GoogleTest finds this by overload and prints the case's name instead of its raw bytes.
void PrintTo(const Case& listed, std::ostream* out) {
  *out << listed.name;
}

class Reentry : public testing::TestWithParam<Case> {};

TEST_P(Reentry, RunsWhatIsListedAndLeavesNothingBehind) {
  // The instantiated tests are called only "case" and an index, because test names cannot hold
  // spaces or commas. This puts the readable name into a failure.
  SCOPED_TRACE(GetParam().name);
  const std::size_t before = Object::liveCount();
  {
    // The inner block ends the scene before the objects are counted again.
    Scene scene;
    GetParam().setUp(scene);
    scene.source->dispatch(Event::Change);
    EXPECT_EQ(scene.owner->log, GetParam().logAfterFirst);
    scene.source->dispatch(Event::Change);
    EXPECT_EQ(scene.owner->log, GetParam().logAfterSecond);
  }
  EXPECT_EQ(Object::liveCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Events, Reentry, testing::ValuesIn(cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A listener that re-dispatches from inside every call never lets its dispatcher rest: what it
// removes on the way down is held until the outermost dispatch returns, and no later.
TEST(NestedDispatches, WhatIsRemovedUnderNestedDispatchesIsReleasedWhenTheOutermostReturns) {
  const std::size_t before = Object::liveCount();
  auto source = make<Node>();
  auto owner = make<Node>();
  int depth = 0;
  std::size_t heldAtBottom = 0;
  source->on(Event::Change, owner, [&] {
    source->off(Event::Close, owner.get());
    // Each level replaces the listener of the level above, whose node cannot go while the
    // outermost dispatch still runs.
    source->on(Event::Close, owner, [held = make<Node>()] {});
    if (++depth < 100) return source->dispatch(Event::Change);
    heldAtBottom = Object::liveCount() - before;
  });

  source->dispatch(Event::Change);
  // The source and the owner, plus one node for each of the 100 levels: 99 removed but still held,
  // and one registered.
  EXPECT_EQ(heldAtBottom, 2u + 100u);
  // Only the source, the owner and the node of the last registered listener remain.
  EXPECT_EQ(Object::liveCount() - before, 3u);

  source.reset();
  owner.reset();
  EXPECT_EQ(Object::liveCount(), before);
}

}  // namespace
}  // namespace pelor
