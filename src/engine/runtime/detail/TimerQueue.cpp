#include "engine/runtime/detail/TimerQueue.h"

#include "engine/base/Error.h"

namespace pelor::detail {

namespace {

// Shared by all loops, so that an id left over from one means nothing to the next.
TimerId lastTimerId = 0;

}  // namespace

TimerId TimerQueue::add(std::int64_t due, std::int64_t interval, Callback<void()> callback) {
  const TimerId id = ++lastTimerId;
  calls_.emplace(std::pair(due, id), Call{std::move(callback), interval});
  dueById_.emplace(id, due);
  return id;
}

void TimerQueue::remove(TimerId id) {
  const auto entry = dueById_.extract(id);
  if (!entry) return;
  // Destroyed once the queue is in order again: what the callback holds may stop further timers.
  const auto removed = calls_.extract({entry.mapped(), id});
}

void TimerQueue::clear() {
  while (!dueById_.empty()) remove(dueById_.begin()->first);
}

bool TimerQueue::contains(TimerId id) const {
  const auto entry = dueById_.find(id);
  return entry != dueById_.end() && calls_.at({entry->second, id}).callback.isLive();
}

std::optional<std::int64_t> TimerQueue::nextDue() const {
  if (calls_.empty()) return std::nullopt;
  return calls_.begin()->first.first;
}

bool TimerQueue::runDue(std::int64_t now) {
  const TimerId newestAtStart = lastTimerId;
  bool ranAny = false;
  while (!calls_.empty()) {
    const auto [due, id] = calls_.begin()->first;
    if (due > now || id > newestAtStart) break;

    auto entry = calls_.extract(calls_.begin());
    const Call call = entry.mapped();
    if (call.interval > 0 && call.callback.isLive()) {
      const std::int64_t next = (due + call.interval > now ? due : now) + call.interval;
      entry.key().first = dueById_[id] = next;
      calls_.insert(std::move(entry));
    } else {
      dueById_.erase(id);
    }
    guarded("running a timer", call.callback);
    ranAny = true;
  }
  return ranAny;
}

}  // namespace pelor::detail
