#pragma once

#include "ui/toolkit/buttons/PageArrows.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
class ShopGrid;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The war shop: the balances of gold and war score, and the goods that the server announced for
/// its sales period, as they were when the window opened, in a `ShopGrid` with a gap of 8 between
/// the cells. Closing it leads back to the war's main window.
class KingCombatShopLayer : public GameWindows {
 public:
  KingCombatShopLayer();
  ~KingCombatShopLayer() override;

  void close() override;

  const Ref<GameList>& list() const;
  const PageArrows& arrows() const;

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  Ref<ShopGrid> grid_;
};

}  // namespace pelor::ui::kingwar
