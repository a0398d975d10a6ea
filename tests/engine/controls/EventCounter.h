#pragma once

#include "engine/base/EventDispatcher.h"

namespace pelor::test {

/// Counts the events of one type for as long as it lives.
class EventCounter {
 public:
  EventCounter(const Ref<EventDispatcher>& source, EventType type) {
    source->on(type, owner_, [this] { ++count_; });
  }

  int count() const { return count_; }

 private:
  Ref<Object> owner_ = make<Object>();
  int count_ = 0;
};

}  // namespace pelor::test
