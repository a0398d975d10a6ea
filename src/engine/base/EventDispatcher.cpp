#include "engine/base/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace pelor {

/// Keeps the dispatcher in memory, and its entries in their places, while listeners run.
class EventDispatcher::DispatchScope {
 public:
  explicit DispatchScope(EventDispatcher& dispatcher)
      : dispatcher_(dispatcher), hold_(&dispatcher) {
    ++dispatcher_.dispatchDepth_;
  }
  ~DispatchScope() {
    if (--dispatcher_.dispatchDepth_ == 0 && dispatcher_.needsSweep_) dispatcher_.sweep();
  }

 private:
  EventDispatcher& dispatcher_;
  detail::StrongHold hold_;
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

template <class Predicate>
void EventDispatcher::removeIf(Predicate matches) {
  // The scope's end lets go of what was removed, once no dispatch runs.
  const DispatchScope scope(*this);
  for (Entry& entry : entries_) {
    if (entry.removed || !matches(entry)) continue;
    entry.removed = true;
    needsSweep_ = true;
  }
}

void EventDispatcher::sweep() {
  needsSweep_ = false;
  {
    // Releasing a listener can run any destructor, which may add, remove or dispatch: it finds the
    // removed entries still in place, and their listeners empty or marked.
    const DispatchScope scope(*this);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].removed) entries_[i].listener.reset();
    }
  }
  std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
}

void EventDispatcher::addListener(EventType type, Listener listener) {
  if (isDisposed() || !listener.isLive()) return;
  // An event that never fires must not gather the listeners of every screen that has closed.
  removeIf([](const Entry& entry) { return !entry.listener.isLive(); });

  const bool known = std::ranges::any_of(entries_, [&](const Entry& entry) {
    return !entry.removed && entry.type == type.hash() && entry.listener == listener;
  });
  if (known) return;
  entries_.push_back({type.hash(), std::move(listener)});
  onListenerAdded(type);
}

void EventDispatcher::off(EventType type, const Object* owner) {
  removeIf([&](const Entry& entry) {
    return entry.type == type.hash() && entry.listener.owner() == owner;
  });
}

void EventDispatcher::off(const Object* owner) {
  removeIf([&](const Entry& entry) { return entry.listener.owner() == owner; });
}

void EventDispatcher::removeListener(EventType type, const Listener& listener) {
  removeIf(
      [&](const Entry& entry) { return entry.type == type.hash() && entry.listener == listener; });
}

void EventDispatcher::removeListeners(EventType type) {
  removeIf([&](const Entry& entry) { return entry.type == type.hash(); });
}

void EventDispatcher::removeListeners() {
  removeIf([](const Entry&) { return true; });
}

bool EventDispatcher::hasListener(EventType type) const {
  return std::ranges::any_of(entries_, [&](const Entry& entry) {
    return !entry.removed && entry.type == type.hash() && entry.listener.isLive();
  });
}

template <class Call>
inline void EventDispatcher::callListeners(Event& event, Call call) {
  const DispatchScope scope(*this);
  event.currentTarget_ = this;
  const std::size_t count = entries_.size();
  const std::uint64_t type = event.type_.hash();
  for (std::size_t i = 0; i < count && !event.stoppedImmediately_; ++i) {
    const Entry& entry = entries_[i];
    if (entry.type == type && !entry.removed) call(entry.listener);
  }
}

void EventDispatcher::notifyListeners(Event& event) {
  callListeners(event, [&](const Listener& listener) {
    if (event.isGuarded_) {
      guarded(event.type_.name(), [&] { listener.callKept({event}); });
    } else {
      listener.callKept({event});
    }
  });
}

// The most common dispatch has a way of its own, short enough to compile into one function.
[[gnu::flatten]] void EventDispatcher::dispatch(const EventType& type) {
  Event event(type);
  event.target_ = this;
  callListeners(event, [&](const Listener& listener) { listener.callKept({event}); });
}

void EventDispatcher::dispatch(EventType type, Value data) {
  Event event(type, std::move(data), false);
  dispatchEvent(event);
}

void EventDispatcher::dispatchBubbling(EventType type, Value data) {
  Event event(type, std::move(data), true);
  dispatchEvent(event);
}

void EventDispatcher::dispatchEvent(Event& event) {
  begin(event, false);
  deliver(event);
}

void EventDispatcher::dispatchGuarded(Event& event) {
  begin(event, true);
  deliver(event);
}

void EventDispatcher::dispatchGuarded(Event& event,
                                      const std::vector<Ref<EventDispatcher>>& chain) {
  begin(event, true);
  deliverAlong(event, chain);
}

void EventDispatcher::begin(Event& event, bool isGuarded) {
  event.target_ = this;
  event.isGuarded_ = isGuarded;
  event.stopped_ = event.stoppedImmediately_ = false;
}

void EventDispatcher::deliver(Event& event) {
  if (!event.bubbles()) return notifyListeners(event);

  // The way up is fixed first: listeners may take the tree apart.
  std::vector<Ref<EventDispatcher>> chain;
  for (EventDispatcher* link = this; link; link = link->bubbleParent()) chain.emplace_back(link);
  deliverAlong(event, chain);
}

void EventDispatcher::deliverAlong(Event& event, const std::vector<Ref<EventDispatcher>>& chain) {
  for (const auto& link : chain) {
    link->notifyListeners(event);
    if (event.stopped_) return;
  }
}

void EventDispatcher::onDispose() {
  removeListeners();
  Object::onDispose();
}

}  // namespace pelor
