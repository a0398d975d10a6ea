#pragma once

#include "game/records/IntInt.h"
#include "ui/welfare/ClaimCell.h"

namespace pelor {
class Player;
}  // namespace pelor

namespace pelor::ui::welfare {

/// A reward of the whole server: the item (`iVal2`) and the number of returning players it needs
/// (`iVal1`). The count comes through the list's free slot, 0 until the server has told it. A pair
/// is claimed once; two of one count with other items are claimed apart.
class PlayerReturnAllCell : public RowOf<IntInt, ClaimCell> {
 public:
  static ClaimState stateOf(const IntInt& entry, int returners, const Player& player);

 protected:
  void commitData() override;
};

}  // namespace pelor::ui::welfare
