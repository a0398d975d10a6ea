/*
 * Keeps two clocks that `advance` moves together: the wall clock in milliseconds, and the seconds
 * against which delayed calls fall due. Setting the wall clock by hand therefore makes no call
 * due.
 */
#include "tests/support/data/TestEnvironment.h"

#include <cmath>
#include <utility>

#include "game/data/common/Clock.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/data/common/Random.h"

namespace pelor::test {

struct TestEnvironment::DelayedCall : Object {
  Callback<void()> function;
  double dueSeconds = 0;
};

TestEnvironment::TestEnvironment() {
  Common::seedRandom(1);
}

TestEnvironment::~TestEnvironment() {
  Common::setTimeOff(0, 0, 0);
  Common::forgetForbiddenWords();
}

void TestEnvironment::advance(double seconds) {
  wallMillis_ += std::llround(seconds * 1000);
  frameSeconds_ += seconds;
  // The list is taken out first, because a call may add another. One added here waits for the next
  // `advance`, even with no delay. Calls run in the order they were made, not by due time.
  for (const Ref<DelayedCall>& call : std::exchange(calls_, {})) {
    if (call->isDisposed()) continue;
    if (call->dueSeconds <= frameSeconds_) {
      call->function();
    } else {
      calls_.push_back(call);
    }
  }
}

Ref<Object> TestEnvironment::delayCall(Callback<void()> function, double seconds) {
  auto call = make<DelayedCall>();
  call->function = std::move(function);
  call->dueSeconds = frameSeconds_ + seconds;
  calls_.push_back(call);
  return call;
}

}  // namespace pelor::test
