/*
 * Interns event names in a set, whose strings never move, so views of them stay valid.
 */
#include "engine/base/EventType.h"

#include <set>
#include <string>

namespace pelor {

EventType EventType::named(std::string_view name) {
  static std::set<std::string> names;
  return EventType(std::string_view(*names.emplace(name).first));
}

}  // namespace pelor
