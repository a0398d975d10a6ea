#pragma once

#include "game/data/Row.h"
#include "ui/welfare/ClaimCell.h"

namespace pelor {
class Player;
struct SheetWelfareRewardData;
}  // namespace pelor

namespace pelor::ui::welfare {

/// A welfare tier: the first reward of its bundle and the number of fund buyers it needs. The
/// buyer count comes through the list's free slot, 0 until the server has told it. Anyone may
/// claim a reached tier, with or without the fund.
class AllPlayerRewardCell : public RowOf<Row<SheetWelfareRewardData>, ClaimCell> {
 public:
  static ClaimState stateOf(const SheetWelfareRewardData& row, int buyers, const Player& player);

 protected:
  void commitData() override;
};

}  // namespace pelor::ui::welfare
