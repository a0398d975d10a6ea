#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include <fmt/core.h>

namespace pelor {

/// A fault in the program, its data or a peer's message. The text is for developers.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// The name of a type as it is written in the source, for error messages.
std::string typeName(const std::type_info& type);

/// Traces an error that was caught while doing `activity`, as a fault.
void traceCaught(std::string_view activity, const std::exception& error);

/// Runs `action`, and traces what it throws instead of passing it on. False if it threw.
template <class Action>
bool guarded(std::string_view activity, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& error) {
    traceCaught(activity, error);
    return false;
  }
}

}  // namespace pelor
