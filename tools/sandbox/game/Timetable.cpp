/*
 * Callbacks wait in `due_`, sorted by time, behind one loop timer; `at` and `run` both finish
 * their work on the map by having `arm` set that timer anew.
 */
#include "tools/sandbox/game/Timetable.h"

#include "engine/base/CountedApart.h"
#include "engine/runtime/EventLoop.h"

namespace pelor::sandbox {

Timetable::~Timetable() {
  owner_->dispose();
}

void Timetable::at(std::int64_t serverMillis, Callback<void()> callback) {
  due_.emplace(serverMillis, std::move(callback));
  arm();
}

void Timetable::run() {
  const CountedApart served;
  bool ran = false;
  while (!due_.empty() && due_.begin()->first <= now_()) {
    // Taken out of the map before the call, because the callback may itself call `at`, which
    // inserts into `due_` and prunes it.
    const Callback<void()> callback = std::move(due_.begin()->second);
    due_.erase(due_.begin());
    callback();
    ran = true;
  }
  arm();
  if (ran) ran_();
}

void Timetable::arm() {
  std::erase_if(due_, [](const auto& entry) { return !entry.second.isLive(); });
  auto& loop = EventLoop::current();
  loop.clearTimer(timer_);
  timer_ = 0;
  if (due_.empty()) return;
  timer_ = loop.setTimeout(std::max<std::int64_t>(due_.begin()->first - now_(), 0),
                           {owner_, [this] { run(); }});
}

}  // namespace pelor::sandbox
