/*
 * Checks when objects end and when their memory goes, which are separate events here: disposing
 * stops an object's work, while the last strong reference frees it. Callbacks build on this, the
 * plain kind falling silent with its owner and the strong kind keeping the owner in memory. Live
 * counts and weak references show the moment of release.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/base/Callback.h"
#include "engine/base/CountedApart.h"
#include "engine/base/Error.h"
#include "tests/support/base/ExpectedFaults.h"

namespace pelor {
namespace {

struct Named {
  virtual ~Named() = default;
  virtual std::string name() const = 0;
};

struct Screen : Object, Named {
  std::string name() const override { return "screen"; }
  void onCreate() override { log += "create "; }
  void onDispose() override { log += "dispose "; }
  void receive(int result) { log += std::to_string(result) + " "; }

  std::string log;
};

// Stays incomplete, so the reference and its error message have to work from the declaration
// alone.
class OnlyDeclared;

TEST(Ref, MemoryGoesWithTheLastOneWhileDisposingOnlyEndsTheWork) {
  auto screen = make<Screen>();
  const Weak<Screen> weak = screen;
  Ref<Named> named = screen;

  screen->dispose();
  // A second disposal does nothing, so the log holds one "dispose".
  screen->dispose();
  EXPECT_EQ(screen->log, "create dispose ");

  // The reference to the interface shares ownership, so the whole object lives on and can be cast
  // back.
  screen.reset();
  EXPECT_EQ(named->name(), "screen");
  EXPECT_EQ(refCast<Screen>(named), weak.lock());
  named.reset();
  EXPECT_FALSE(weak.lock());
}

TEST(Ref, DereferencingAnEmptyOneIsAnErrorThatNamesTheType) {
  const Ref<OnlyDeclared> empty;
  const test::ExpectedFaults faults("OnlyDeclared");
  EXPECT_FALSE(guarded("a tap", [&] { empty.operator->(); }));
}

TEST(Ref, AnObjectWhoseCreationFailsIsFreed) {
  struct Failing : Object {
    void onCreate() override { throw Error("no"); }
  };
  const auto before = Object::liveCount();
  EXPECT_THROW(make<Failing>(), Error);
  EXPECT_EQ(Object::liveCount(), before);
}

// What is made under a scope, nested or not, is counted apart until it goes, wherever it goes; what
// is made outside one is not, even when it goes inside one.
TEST(CountedApart, CountsWhatIsMadeUnderOneUntilItGoes) {
  const std::size_t all = Object::liveCount();
  const std::size_t apart = CountedApart::liveCount();
  auto outside = make<Screen>();
  Ref<Screen> made;
  Ref<Screen> nested;
  {
    const CountedApart scope;
    made = make<Screen>();
    {
      const CountedApart inner;
      nested = make<Screen>();
    }
    // Made before the scope, so its end inside must not lower the separate count.
    outside.reset();
  }
  auto later = make<Screen>();
  EXPECT_EQ(CountedApart::liveCount() - apart, 2u);
  // Three are alive: two made under a scope, which alone count apart, and the one made after it.
  EXPECT_EQ(Object::liveCount() - all, 3u);
  made.reset();
  EXPECT_EQ(CountedApart::liveCount() - apart, 1u);
  nested.reset();
  later.reset();
  EXPECT_EQ(CountedApart::liveCount(), apart);
  EXPECT_EQ(Object::liveCount(), all);
}

TEST(Callback, IsDroppedOnceItsOwnerIsDisposedOrGone) {
  auto screen = make<Screen>();
  const Callback<void(int, const std::string&)> callback(screen, &Screen::receive);
  // The method takes only the number, and the callback leaves out the argument it has no place
  // for.
  callback(1, "left out");
  screen->dispose();
  callback(2, "");
  EXPECT_EQ(screen->log, "create 1 dispose ");

  screen.reset();
  callback(3, "");
  EXPECT_FALSE(callback.isLive());
}

TEST(Callback, AStrongOneOutlivesDisposeAndKeepsItsOwnerUntilReset) {
  auto screen = make<Screen>();
  const Weak<Screen> weak = screen;
  StrongCallback<void(int)> reply(screen, &Screen::receive);
  // Has the type of a plain callback but still runs after disposal and holds its owner, so both
  // callbacks must be reset before the object goes.
  Callback<void(int)> delayed = strongly(screen.get(), &Screen::receive);
  disposeAndReset(screen);

  reply(1);
  delayed(2);
  EXPECT_EQ(weak.lock()->log, "create dispose 1 2 ");
  reply.reset();
  delayed.reset();
  EXPECT_TRUE(weak.expired());
}

TEST(Callback, SurvivesLosingItselfAndItsOwnerWhileItRuns) {
  auto screen = make<Screen>();
  Callback<std::string()> callback;
  callback = {screen, [&, self = screen.get(), kept = std::string(100, 'x')] {
                // Drops the callback and the last outside reference to its owner during the call.
                // The captured text and the object must last until the return value is built.
                callback.reset();
                screen.reset();
                return self->name() + kept.front();
              }};
  EXPECT_EQ(callback(), "screenx");
}

}  // namespace
}  // namespace pelor
