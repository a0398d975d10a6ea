#pragma once

#include <optional>

namespace pelor {

enum class TextWrap {
  None,
  /// Between words and ideographs; a word longer than a line is cut.
  Words,
  /// After whichever character fills the line.
  Characters,
};

/// The room that a text is laid out in.
struct LayoutOptions {
  /// What lines are wrapped at and aligned in. Without it, nothing wraps and lines are aligned to
  /// the longest.
  std::optional<double> width{};
  TextWrap wrap = TextWrap::None;
  /// How far the lines that wrapping begins are moved to the right.
  double hangingIndent = 0;

  bool operator==(const LayoutOptions&) const = default;
};

}  // namespace pelor
