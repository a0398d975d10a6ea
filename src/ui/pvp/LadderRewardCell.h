#pragma once

#include "game/data/Row.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
struct SheetLadderRewardData;
}  // namespace pelor

namespace pelor::ui::pvp {

/// A tier of the ladder: its picture, its band of points and what it pays.
class LadderRewardCell : public CellOf<Row<SheetLadderRewardData>> {
 public:
  static constexpr double Width = 480;
  static constexpr double Height = 53;

  /// "200 and more" for the open band, " (100~199)" for the others.
  static std::string bandText(const SheetLadderRewardData& row);

 protected:
  void commitData() override;
};

}  // namespace pelor::ui::pvp
