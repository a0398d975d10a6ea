/*
 * Prepares the windows, sheet rows and player that the shop tests start from. A test logs a player
 * in and then changes the bag or the discounts through server pushes, which settle before the
 * helper returns, so a check may follow at once. goods() builds the lists that serve as the
 * server's answers, and shown() finds the window that came of them.
 */
#pragma once

#include <tuple>

#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetGoodsData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/ItemDB.h"
#include "game/records/MarketItemDB.h"
#include "game/records/MarketStateDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/shop/ShopListLayer.h"
#include "ui/shop/ShopsLayer.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {

/// A market of three goods (silver, gold, and a row of another currency type), the junk and
/// vouchers, and the names of the currencies.
class ShopFixture : public TestUi {
 protected:
  ShopFixture() {
    WindowTable::provide<ui::shop::ShopsLayer>(WindowIds::WINDOW_SHOPS);
    WindowTable::provide<ui::shop::ShopListLayer>(WindowIds::WINDOW_SHOPLIST);
    sheets.add(SheetGoodsData{.GoodsId = 101, .ItemId = 21, .ItemNum = 5, .Type = 1, .Num = 600});
    sheets.add(SheetGoodsData{.GoodsId = 102, .ItemId = 22, .ItemNum = 2, .Type = 2, .Num = 15});
    // Sells the same item as goods 101 in another number, so a test can tell the row's count from
    // one kept by item.
    sheets.add(SheetGoodsData{.GoodsId = 103, .ItemId = 21, .ItemNum = 9, .Type = 3, .Num = 7});
    for (const auto& [id, name, silver] : {std::tuple{21, "Minor Elixir", 0},
                                           {22, "Elixir", 0},
                                           {10, "Rusty Nail", 100},
                                           {11, "Cracked Bead", 250},
                                           {12, "Torn Banner", 1'500'000'000},
                                           {270, "Voucher", 0},
                                           {275, "Voucher", 0},
                                           {276, "Voucher", 0},
                                           {Enums::ITEMID_MYSTICALSCROLL, "Scroll", 0}}) {
      sheets.add(SheetItemData{.ID = id, .Name = name, .SellMoney = silver, .Icon = 1});
    }
    sheets.add(SheetResourceTypeData{.ID = 1, .Name = "Silver"});
    sheets.add(SheetResourceTypeData{.ID = 2, .Name = "Gold"});
    sheets.add(SheetResourceTypeData{.ID = 9, .Name = "Tokens", .Desc = "From the caravan."});
  }

  void enterWith(int gold, int silver = 0, int vip = 0) {
    const auto record = newPlayer();
    record->Gold = gold;
    record->Money = silver;
    record->VipLevel = vip;
    enter(record);
  }
  // The count is the bag's new total and not an addition: give(270, 0) takes the vouchers away.
  void give(int itemId, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(itemId, count), 0);
    settle();
  }
  // The percent is the part still paid: 75 turns a price of 15 into 12, and 100 leaves it whole.
  // The push replaces the actions that were in force before.
  void discount(int action, int percent) {
    server.push().UpdateDiscountActions({record<DiscountActionDB>([&](auto& cut) {
      cut.ActionId = action;
      cut.Discount = percent;
    })});
    settle();
  }
  static RecordList<MarketItemDB> goods(std::initializer_list<std::pair<int, int>> entries) {
    RecordList<MarketItemDB> list;
    for (const auto& [id, sold] : entries) {
      list.push_back(record<MarketItemDB>([&](auto& item) {
        item.ID = id;
        item.isSold = sold;
      }));
    }
    return list;
  }
  template <class T>
  Ref<T> shown() const {
    // Takes the last match in the frame, or null when there is none, so a caller can assert on it.
    const auto found = findAll<T>(frame);
    return found.empty() ? nullptr : found.back();
  }
};

}  // namespace pelor::test
