#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/data/Row.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {

class IntInt;
class ItemDB;
class TitleLacePane;
struct SheetDungeonLevelData;

/// One page of an item's details.
class ItemDetailDB : public Object {
 public:
  /// An item, a hero as (role id, quality level), or a campaign level.
  using Entry = std::variant<Ref<ItemDB>, Ref<IntInt>, Row<SheetDungeonLevelData>>;

  std::string title;
  std::vector<Entry> datas;
};

/// Shows such a page: its title over its entries, in two columns that scroll.
class ItemDetailCell : public CellOf<ItemDetailDB> {
 public:
  static constexpr double Width = 396;
  static constexpr double Height = 223;

  ItemDetailCell();
  ~ItemDetailCell() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<TitleLacePane> title_;
  Ref<List> rows_;
};

}  // namespace pelor
