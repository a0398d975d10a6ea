#pragma once

#include <optional>
#include <vector>

#include "engine/base/WireInt.h"
#include "game/model/shops/MarkerState.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class MarketItemDB;
class ShopGrid;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::shop {

/// A refreshable shop, of the type that the window's argument names (the common shop without
/// one): the player's balances, and once the server has sent them the goods, the next refresh and
/// the refresh button, and the offer to sell junk. A goods is bought through its tooltip. Buying
/// and refreshing each send one request at a time, and a reply writes into the goods that were
/// asked about, whatever the grid shows by then. A refused request changes nothing.
class ShopsLayer : public GameWindows {
 public:
  ShopsLayer();
  ~ShopsLayer() override;

  int shopType() const { return type_; }
  /// Empty until the goods have come.
  const std::optional<MarkerState>& marketState() const { return state_; }
  const Ref<ShopGrid>& grid() const { return grid_; }
  const Ref<GameButton>& refreshButton() const { return refresh_; }
  const Ref<TitleLabel>& nextRefresh() const { return nextRefresh_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void addBalances();
  void onGoods(int result, WireInt refreshes, const RecordList<MarketItemDB>& goods);
  void showNextRefresh();
  void onRefreshTap();
  void sendRefresh();
  void onRefreshed(int result, WireInt refreshes, const RecordList<MarketItemDB>& goods);
  void onDayChange();

  int type_ = 1;
  std::optional<MarkerState> state_;
  Ref<ShopGrid> grid_;
  Ref<GameButton> refresh_;
  Ref<TitleLabel> nextRefresh_;
  InFlight refreshing_;
};

}  // namespace pelor::ui::shop
