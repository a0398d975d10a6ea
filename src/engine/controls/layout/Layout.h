#pragma once

#include <limits>
#include <optional>
#include <variant>

namespace pelor {

/// Where something sits in the room it has along one axis.
enum class Align {
  Start,  ///< Left or top.
  Center,
  End,     ///< Right or bottom.
  Justify  ///< Resized to fill the room. Along the direction of a layout this is Start.
};

/// How far from the start of `room` something `extent` long is placed.
constexpr double alignedOffset(Align align, double extent, double room) {
  if (align == Align::Center) return (room - extent) / 2;
  return align == Align::End ? room - extent : 0;
}

struct Size {
  static constexpr double unlimited = std::numeric_limits<double>::infinity();

  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

/// Inner margins.
struct Insets {
  double top = 0;
  double right = 0;
  double bottom = 0;
  double left = 0;

  static constexpr Insets all(double margin) { return {margin, margin, margin, margin}; }
  constexpr double horizontal() const { return left + right; }
  constexpr double vertical() const { return top + bottom; }
  bool operator==(const Insets&) const = default;
};

/// Items one under the other, each as high as it is. A negative gap makes them overlap.
struct VerticalLayout {
  double gap = 0;
  Insets padding{};
  Align horizontalAlign = Align::Start;
  Align verticalAlign = Align::Start;  ///< Of the whole column, when it is shorter than the view.
};

/// Items side by side, each as wide as it is.
struct HorizontalLayout {
  double gap = 0;
  Insets padding{};
  Align horizontalAlign = Align::Start;  ///< Of the whole row, when it is shorter than the view.
  Align verticalAlign = Align::Start;
};

/// Equal tiles, the size of the largest item, that fill a row from left to right before the next
/// row begins. It grows downward.
struct TiledRowsLayout {
  double gap = 0;
  std::optional<double> horizontalGap{};  ///< In place of `gap`.
  std::optional<double> verticalGap{};    ///< In place of `gap`.
  Insets padding{};
  Align horizontalAlign = Align::Center;  ///< Of the columns that fit, filled or not.
  Align verticalAlign = Align::Start;
  Align tileHorizontalAlign = Align::Center;  ///< Of an item that is smaller than its tile.
  Align tileVerticalAlign = Align::Center;
};

/// Equal tiles that fill a column from top to bottom before the next column begins. It grows to
/// the right.
struct TiledColumnsLayout {
  double gap = 0;
  std::optional<double> horizontalGap{};  ///< In place of `gap`.
  std::optional<double> verticalGap{};    ///< In place of `gap`.
  Insets padding{};
  Align horizontalAlign = Align::Start;
  Align verticalAlign = Align::Start;         ///< Of the rows that fit, filled or not.
  Align tileHorizontalAlign = Align::Center;  ///< Of an item that is smaller than its tile.
  Align tileVerticalAlign = Align::Center;
};

/// How a container places its items: `list->setLayout(VerticalLayout{.gap = 5})`.
using Layout = std::variant<VerticalLayout, HorizontalLayout, TiledRowsLayout, TiledColumnsLayout>;

}  // namespace pelor
