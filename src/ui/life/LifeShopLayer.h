#pragma once

#include <vector>

#include "game/data/sheets/SheetLifeShopData.h"
#include "ui/toolkit/buttons/PageArrows.h"
#include "ui/toolkit/life/LifeBussiness.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/shops/ShopCell.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
class GameLabel;
class LifeIcon;
class LifeToopTipBase;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::life {

/// A good of the stone trader: a new stone of the row's id, priced in life score, green while the
/// player can pay for it.
class LifeDiscountDate : public LifeBussiness {
 public:
  LifeDiscountDate();

  void updateItemInfo(Row<SheetLifeShopData> info);
  const Row<SheetLifeShopData>& info() const { return info_; }
  Rgb titleColor() const override;

 private:
  Row<SheetLifeShopData> info_;
};

/// A good on the stone trader's shelves: the stone, its name and its price.
class LifeShopCell : public ShopCellOf<Row<SheetLifeShopData>> {
 public:
  const Ref<LifeDiscountDate>& good() const { return good_; }
  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<LifeDiscountDate> good_ = make<LifeDiscountDate>();
  Ref<LifeIcon> icon_;
  Ref<GameLabel> name_;
  Ref<ResIconLabel> price_;
};

/// The pop-up that buys one stone of a good. One purchase is asked at a time.
class BuyLifeContent : public ScaleDisplayObjectAnimatable {
 public:
  explicit BuyLifeContent(Ref<LifeDiscountDate> good);
  ~BuyLifeContent() override;

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  void onButton(const Event& event);

  Ref<LifeDiscountDate> good_;
  Ref<LifeToopTipBase> tooltip_;
  InFlight buying_;
};

/// The stone trader: a page of goods for each tab of the shop sheet, scrolled sideways, with
/// arrows while more lies beyond the view.
class LifeShopLayer : public GameWindows {
 public:
  LifeShopLayer();
  ~LifeShopLayer() override;

  const Ref<GameList>& goods() const { return list_; }
  /// The types of the tabs, in order.
  const std::vector<int>& tabTypes() const { return types_; }
  bool showsLeftArrow() const;
  bool showsRightArrow() const;

  void changeIndex(int oldIndex, int nowIndex) override;

 protected:
  void initialize() override;

 private:
  void updateArrows();

  std::vector<int> types_;
  Ref<GameList> list_;
  PageArrows arrows_;
};

/// The tabs of the shop sheet: each distinct `Name` in the order of its first row, bound to the
/// `Type` of that row.
std::vector<std::pair<std::string, int>> lifeShopTabs();

}  // namespace pelor::ui::life
