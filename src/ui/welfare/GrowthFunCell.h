#pragma once

#include "game/data/Row.h"
#include "ui/welfare/ClaimCell.h"

namespace pelor {
class Player;
struct SheetGrowthFundRewardData;
}  // namespace pelor

namespace pelor::ui::welfare {

/// A payment of the growth fund: its gold and the level from which it is paid. It can be taken
/// once the fund is bought and the player has reached the level.
class GrowthFunCell : public RowOf<Row<SheetGrowthFundRewardData>, ClaimCell> {
 public:
  static ClaimState stateOf(const SheetGrowthFundRewardData& row, const Player& player);

 protected:
  void commitData() override;
};

}  // namespace pelor::ui::welfare
