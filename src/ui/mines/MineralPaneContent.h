#pragma once

#include "game/data/sheets/SheetMineralTypeData.h"
#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class MineralResDB;
}

namespace pelor::ui::mines {

/// A tab of the own-mines pane: it shows one mine, and updates what runs with the clock from the
/// moment it is built until it is disposed. Without a mine it shows nothing and updates nothing.
class MineralPaneContent : public SpritePane {
 public:
  static constexpr double Width = 390;
  static constexpr double Height = 250;

  MineralPaneContent() : SpritePane(Width, Height) {}
  ~MineralPaneContent() override;

  const Ref<MineralResDB>& mineralDd() const { return mine_; }
  void setMineralDd(Ref<MineralResDB> mine);

 protected:
  void onCreate() override;
  void onDispose() override;
  /// Draws what the mine shows until it changes.
  virtual void showMine() {}
  /// Runs with the clock while there is a mine.
  virtual void onFrame() {}

  /// The kind of the mine; empty for none.
  Row<SheetMineralTypeData> type_;

 private:
  void tick();

  Ref<MineralResDB> mine_;
  Ticker ticker_;
};

}  // namespace pelor::ui::mines
