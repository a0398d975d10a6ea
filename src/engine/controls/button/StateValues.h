#pragma once

#include <array>
#include <cstddef>

namespace pelor {

enum class ButtonState { Up, Down, Hover, Disabled };

/// One setting of a button, such as its skin, by state and selection. T is a type that can be
/// empty: a `Ref` or an optional.
template <class T>
class StateValues {
 public:
  T defaultValue{};
  T defaultSelectedValue{};

  T& at(ButtonState state, bool selected) { return byState_[slot(state, selected)]; }
  const T& at(ButtonState state, bool selected) const { return byState_[slot(state, selected)]; }

  /// The value for exactly this state; else, if selected, the selected default; else the default.
  const T& valueFor(ButtonState state, bool selected) const {
    if (const T& exact = at(state, selected)) return exact;
    return selected && defaultSelectedValue ? defaultSelectedValue : defaultValue;
  }

  /// Visits the values that are set.
  template <class Visitor>
  void forEach(Visitor visit) const {
    if (defaultValue) visit(defaultValue);
    if (defaultSelectedValue) visit(defaultSelectedValue);
    for (const T& value : byState_) {
      if (value) visit(value);
    }
  }

 private:
  static constexpr std::size_t stateCount = 4;

  static std::size_t slot(ButtonState state, bool selected) {
    return static_cast<std::size_t>(state) + (selected ? stateCount : 0);
  }

  std::array<T, 2 * stateCount> byState_{};
};

}  // namespace pelor
