#pragma once

#include <vector>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameLabel;
class PlayerEquipmentDB;
class ResLoadingGroup;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::equip {

/// The player's own equipment: the avatar and best power on the left, ten slots on the right. A
/// piece opens its tempering. The window hears no event: the tempering redraws it.
class EquipLayer : public GameWindows {
 public:
  static constexpr int Slots = 10;

  EquipLayer();
  ~EquipLayer() override;

  const std::vector<Ref<TriggeredIcon>>& slots() const { return slots_; }
  /// The player's first piece for the slot, or null.
  static Ref<PlayerEquipmentDB> pieceFor(int slot);

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void refresh();
  void showAvatar(const Ref<ResLoadingGroup>& group);
  void openPiece(int slot);

  Ref<GameLabel> power_;
  std::vector<Ref<TriggeredIcon>> slots_;
  Ref<ResLoadingGroup> loading_;
};

}  // namespace pelor::ui::equip
