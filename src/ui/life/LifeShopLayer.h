#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
class ShopGrid;
}  // namespace pelor

namespace pelor::ui::life {

/// The stone trader: a page of goods for each tab of the shop sheet, in a `ShopGrid` with a gap of
/// 8 between the cells.
class LifeShopLayer : public GameWindows {
 public:
  LifeShopLayer();
  ~LifeShopLayer() override;

  const Ref<GameList>& goods() const;
  /// The types of the tabs, in order.
  const std::vector<int>& tabTypes() const { return types_; }
  bool showsLeftArrow() const;
  bool showsRightArrow() const;

  void changeIndex(int oldIndex, int nowIndex) override;

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  std::vector<int> types_;
  Ref<ShopGrid> grid_;
};

/// The tabs of the shop sheet: each distinct `Name` in the order of its first row, bound to the
/// `Type` of that row.
std::vector<std::pair<std::string, int>> lifeShopTabs();

}  // namespace pelor::ui::life
