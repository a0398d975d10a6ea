#pragma once

#include "engine/display/Sprite.h"
#include "game/data/Row.h"

namespace pelor {
struct SheetHelpData;
}

namespace pelor::ui::guide {

/// The guide's speech bubble, which slides in from the left. For the steps that lead to a person of
/// the town it also carries a pointer of its own.
///
/// Events: `Triggered` when its own pointer is tapped.
class HelpLabel : public Sprite {
 public:
  /// Where the text band of the bubble begins, and how high it is.
  static constexpr double kBandY = 88;
  static constexpr double kBandHeight = 76;

  void init(const Row<SheetHelpData>& row);
};

}  // namespace pelor::ui::guide
