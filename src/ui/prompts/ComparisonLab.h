#pragma once

#include <string>

#include "engine/render/Color.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class GameLabel;
}

namespace pelor::ui::prompts {

/// One row of a growth pop-up: a name, the old value, an arrow and the new value, perhaps with what
/// was added in brackets.
class ComparisonLab : public SpritePane {
 public:
  static constexpr double Width = 380;
  static constexpr double Height = 40;

  ComparisonLab() : SpritePane(Width, Height) {}

  /// A tinted band behind the row.
  void setbackground(Rgb color);
  /// Builds the row, once. The level layout has wider columns.
  void init(const std::string& name, const std::string& oldValue, const std::string& newValue,
            const std::string& addition = "", bool isLevel = false);

  const Ref<GameLabel>& newValue() const { return new_; }

 private:
  Ref<GameLabel> new_;
};

}  // namespace pelor::ui::prompts
