#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/EventDispatcher.h"

namespace pelor::test {

/// Notes some of a dispatcher's events for as long as it lives.
class EventLog {
 public:
  EventLog(const Ref<EventDispatcher>& source, std::initializer_list<EventType> types) {
    for (const EventType type : types) {
      source->on(type, owner_, [this](Event& event) { note(event); });
    }
  }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  /// The events since the last call: each one's name, and its data if that is a whole number, as
  /// in "data_gold 500".
  std::vector<std::string> take() { return std::exchange(lines_, {}); }
  const Value& lastData() const { return lastData_; }

 private:
  void note(const Event& event) {
    lastData_ = event.data();
    lines_.emplace_back(event.type().name());
    if (const auto number = lastData_.tryAs<int>()) lines_.back() += " " + std::to_string(*number);
  }

  Ref<Object> owner_ = make<Object>();
  std::vector<std::string> lines_;
  Value lastData_;
};

}  // namespace pelor::test
