#pragma once

#include <vector>

#include "ui/toolkit/panels/TooltipPanel.h"

namespace pelor {
class Event;
class GameButton;
class GameLabel;
class GameProgressBarImg;
class PropertyBox;
class TitleBlock;
}  // namespace pelor

namespace pelor::ui::equip {

class PlayerEquipItemBussiness;

/// The panel of a piece of the player's equipment: its properties at its level, its experience,
/// what the picked units would add, and the button that tempers it.
class PlayerEquipItemToopTip : public TooltipPanel {
 public:
  PlayerEquipItemToopTip();
  ~PlayerEquipItemToopTip() override;

  /// Without a model or a piece, the panel is empty.
  void setItemInfo(Ref<PlayerEquipItemBussiness> business);
  const std::vector<Ref<GameButton>>& buttons() const { return buttons_; }

 protected:
  void onCreate() override;

 private:
  void update();
  void showSelectedExperience(const Event& event);

  Ref<PlayerEquipItemBussiness> business_;
  Ref<TitleBlock> title_;
  Ref<PropertyBox> properties_;
  Ref<GameProgressBarImg> experience_;
  Ref<GameLabel> selected_;
  Ref<Sprite> actions_;
  std::vector<Ref<GameButton>> buttons_;
};

}  // namespace pelor::ui::equip
