#pragma once

#include "game/model/pvp/MineralStealData.h"
#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameImageButton;
class GameLabel;
}  // namespace pelor

namespace pelor::ui::mines {

/// One of the player's steals or slaveries, with its time left. Its button dispatches `Triggered`
/// on the list with the row's `MineralStealData`, its mine picture `CLICK_MINERALPAGE`. Once its
/// time has run out the row takes its item out of the list and dispatches `ROW_GONE` on it.
class MineralStealCell : public CellOf<MineralStealData> {
 public:
  static constexpr double Width = 518;
  static constexpr double Height = 90;
  static constexpr EventType CLICK_MINERALPAGE = "Click_MineralPage";
  static constexpr EventType ROW_GONE = "Mineral_RowGone";

  const Ref<GameLabel>& status() const { return status_; }
  const Ref<GameLabel>& time() const { return time_; }
  const Ref<GameButton>& button() const { return button_; }

  void TriggeredHander() override {}

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  void tick();
  void onButton();
  void onPicture();

  Ref<GameImageButton> picture_;
  Ref<GameLabel> status_;
  Ref<GameLabel> timeTitle_;
  Ref<GameLabel> time_;
  Ref<GameButton> button_;
  Ticker ticker_;
};

}  // namespace pelor::ui::mines
