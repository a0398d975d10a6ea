#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameTimeCtlSelf;
class ShopGrid;
}  // namespace pelor

namespace pelor::ui::goldshop {

class GoldMarketState;

/// The gold shop: the player's gold, the sale's countdown and its slots, as they were when the
/// window opened; each cell reads the purchases again when it draws. At the sale's end the window
/// tells the hall, whose button then goes, and closes itself; opened after the end, it does so at
/// its first frame.
class GlodShopLayer : public GameWindows {
 public:
  GlodShopLayer();
  ~GlodShopLayer() override;

  const Ref<ShopGrid>& grid() const { return grid_; }
  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void onEnded();

  Ref<GoldMarketState> state_;
  Ref<GameTimeCtlSelf> countdown_;
  Ref<ShopGrid> grid_;
};

}  // namespace pelor::ui::goldshop
