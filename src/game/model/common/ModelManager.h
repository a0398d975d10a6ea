#pragma once

#include <utility>

#include "engine/base/EventDispatcher.h"

namespace pelor {

/// The base of the model's managers, which announce their changes on themselves.
class ModelManager : public EventDispatcher {
 public:
  /// As `dispatch`, but a listener that throws is traced and cannot cut an update short.
  void announce(EventType type, Value data = {}) {
    Event event(type, std::move(data), false);
    dispatchGuarded(event);
  }
};

}  // namespace pelor
