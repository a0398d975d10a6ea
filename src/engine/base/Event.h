#pragma once

#include <utility>

#include "engine/base/EventType.h"
#include "engine/base/Value.h"

namespace pelor {

class EventDispatcher;

/// One announcement on its way to the listeners. It lives only for the dispatch.
class Event {
 public:
  static constexpr EventType Added = "added";
  static constexpr EventType AddedToStage = "addedToStage";
  static constexpr EventType Cancel = "cancel";
  static constexpr EventType Change = "change";
  static constexpr EventType Close = "close";
  static constexpr EventType Complete = "complete";
  static constexpr EventType EnterFrame = "enterFrame";
  static constexpr EventType Removed = "removed";
  static constexpr EventType RemovedFromStage = "removedFromStage";
  static constexpr EventType Resize = "resize";
  static constexpr EventType Scroll = "scroll";
  static constexpr EventType ScrollComplete = "scrollComplete";
  static constexpr EventType Select = "select";
  static constexpr EventType Touch = "touch";
  static constexpr EventType Triggered = "triggered";

  explicit Event(EventType type, bool bubbles = false) : type_(type), bubbles_(bubbles) {}
  Event(EventType type, Value data, bool bubbles)
      : type_(type), data_(std::move(data)), bubbles_(bubbles) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  virtual ~Event() = default;

  EventType type() const { return type_; }
  const Value& data() const { return data_; }
  bool bubbles() const { return bubbles_; }

  /// Where the event was dispatched.
  EventDispatcher* target() const { return target_; }
  /// Whose listener is running: the target or, for a bubbling event, one of its ancestors.
  EventDispatcher* currentTarget() const { return currentTarget_; }

  /// Ends the bubbling once the current target's other listeners have run.
  void stopPropagation() { stopped_ = true; }
  /// Keeps the event from all further listeners.
  void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }

 private:
  friend class EventDispatcher;

  EventType type_;
  Value data_;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool bubbles_;
  bool isGuarded_ = false;
  bool stopped_ = false;
  bool stoppedImmediately_ = false;
};

}  // namespace pelor
