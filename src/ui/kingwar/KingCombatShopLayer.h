#pragma once

#include "engine/base/Callback.h"
#include "game/records/KingsWarShopItemDB.h"
#include "ui/toolkit/buttons/PageArrows.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/shops/ShopCell.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameLabel;
class GameList;
class IconBase;
class NumberSelectePane;
class ResIconLabel;
class ShopGrid;
}  // namespace pelor

namespace pelor::ui::kingwar {

class KingCombatShopData;

/// The buy pop-up of one goods: its item, the unit price, the amount to buy and the total. The
/// chooser comes once the pop-up has grown in, and `Buy` does nothing before it, nor while a
/// purchase waits for its answer, also one sent from a pop-up that has been closed meanwhile. A
/// purchase that goes through closes the pop-up and calls `callCb`.
class BuyItemContent : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 254;
  static constexpr double Height = 354;

  BuyItemContent(Ref<KingCombatShopData> goods, Callback<void()> callCb);
  ~BuyItemContent() override;

  bool closesOnOverlayTap() const override { return true; }

  const Ref<NumberSelectePane>& chooser() const { return chooser_; }
  const Ref<ResIconLabel>& total() const { return total_; }
  const Ref<GameButton>& buyButton() const { return buy_; }

 protected:
  void addToStageHandler() override;
  void addToStageCompleteHandler() override;
  void onDispose() override;

 private:
  void onBuy();
  void showTotal(int count);

  Ref<KingCombatShopData> goods_;
  Callback<void()> callCb_;
  Ref<NumberSelectePane> chooser_;
  Ref<ResIconLabel> total_;
  Ref<GameButton> buy_;
};

/// A goods of the war shop: its item, name and unit price, green while one unit is affordable.
class KingCombatShopCell : public ShopCellOf<KingsWarShopItemDB> {
 public:
  KingCombatShopCell();
  ~KingCombatShopCell() override;

  const Ref<KingCombatShopData>& goods() const { return goods_; }
  const Ref<ResIconLabel>& price() const { return price_; }

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;
  void onDispose() override;

 private:
  Ref<KingCombatShopData> goods_;
  Ref<IconBase> icon_;
  Ref<GameLabel> name_;
  Ref<ResIconLabel> price_;
};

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
