#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace pelor::sandbox {

/// What falls due at given times of the server's clock: its midnights, the phases of an event. It
/// keeps one timer of the current loop, for the earliest, so that what is due runs when that time
/// comes, and at once when the clock jumps past it (`World::advance`).
class Timetable {
 public:
  /// `now` reads the server's clock, in milliseconds since 1970. `ran` runs after each turn that
  /// ran something.
  Timetable(std::function<std::int64_t()> now, std::function<void()> ran)
      : now_(std::move(now)), ran_(std::move(ran)) {}
  ~Timetable();
  Timetable(const Timetable&) = delete;
  Timetable& operator=(const Timetable&) = delete;

  /// Runs `callback` once the server's clock reads `serverMillis`, unless its owner is gone by
  /// then. What is due at the same time runs in the order in which it was set.
  void at(std::int64_t serverMillis, Callback<void()> callback);
  /// Runs all that is due, earliest first, and sets the timer for the next. What a call sets for a
  /// time already past runs in the same turn.
  void run();

 private:
  void arm();

  std::function<std::int64_t()> now_;
  std::function<void()> ran_;
  std::multimap<std::int64_t, Callback<void()>> due_;
  /// Owns the loop's timer, so that a timetable that is gone drops it.
  Ref<Object> owner_ = make<Object>();
  std::uint64_t timer_ = 0;
};

}  // namespace pelor::sandbox
