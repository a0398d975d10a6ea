#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/popups/SidePanePopUp.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class PlayerEquipmentDB;
}

namespace pelor::ui::equip {

class PlayerEquipEatList;
class PlayerEquipItemBussiness;
class PlayerEquipItemToopTip;

/// The tempering of one piece of the player's equipment, shown as the tooltip: the piece's panel,
/// with the tempering items sliding out beside it unless the piece is at its top level. `callFun`
/// runs after each redraw and after a level gained, which the level-up pop-up then announces in
/// this one's place.
class PlayerEquipItemPanel : public SidePanePopUp {
 public:
  PlayerEquipItemPanel(Ref<PlayerEquipmentDB> item, Callback<void()> callFun);
  ~PlayerEquipItemPanel() override;

  const Ref<PlayerEquipItemBussiness>& business() const { return business_; }
  const Ref<PlayerEquipItemToopTip>& tooltip() const { return tooltip_; }
  /// Absent until the opening has ended, and for a piece at its top level.
  const Ref<PlayerEquipEatList>& eatList() const { return eatList_; }

 protected:
  void addToStageHandler() override;
  void addToStageCompleteHandler() override;
  void onDispose() override;

 private:
  void redraw();
  void upgrade();
  void onUpgraded(const Ref<PlayerEquipmentDB>& piece, int result, int level, int exp);

  Ref<PlayerEquipmentDB> item_;
  Callback<void()> callFun_;
  Ref<PlayerEquipItemBussiness> business_;
  Ref<PlayerEquipItemToopTip> tooltip_;
  Ref<PlayerEquipEatList> eatList_;
  /// A second tap before the reply would send the same units again.
  InFlight upgrading_;
};

}  // namespace pelor::ui::equip
