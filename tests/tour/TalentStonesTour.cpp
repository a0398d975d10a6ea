/*
 * Drives the pane that turns items into talent stones: it fills the bag, chooses one single item
 * and part of a stack, and takes a picture with the quantity picker open and another after it is
 * confirmed. The sheet rows come first, since the bag items refer to them by id.
 */
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/items/EquipDecompositionPane.h"
#include "ui/toolkit/items/ItemCell.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::test {
namespace {

TEST_P(Tour, TalentStones) {
  sheets.add<SheetItemData>(
      {{.ID = 1005,
        .Name = "Militia Dagger",
        .Type = 1,
        .TalentStoneValue = 2,
        .Quality = 1,
        .Icon = 1005},
       {.ID = 1011,
        .Name = "Warden's Axe",
        .Type = 1,
        .TalentStoneValue = 8,
        .Quality = 2,
        .Icon = 1011},
       {.ID = 1017,
        .Name = "Moonlit Blades",
        .Type = 1,
        .TalentStoneValue = 18,
        .Quality = 3,
        .Icon = 1017},
       {.ID = 1012,
        .Name = "Warden's Helm",
        .Type = 1,
        .TalentStoneValue = 8,
        .Quality = 2,
        .Icon = 1012},
       {.ID = 2011,
        .Name = "Axe Fragment",
        .Type = 3,
        .TalentStoneValue = 1,
        .Quality = 2,
        .Icon = 1011},
       {.ID = 14, .Name = "Talent Stone", .Type = 6, .Quality = 3, .Icon = 14}});
  enter();
  for (const auto& [id, count] : std::vector<std::pair<int, int>>{
           {1005, 6}, {1011, 3}, {1017, 1}, {1012, 2}, {2011, 12}, {14, 40}}) {
    server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
  }
  settle();
  const auto pane = make<TalentStoneGetPane>();
  windows()->popUp(pane);
  settle();
  // Only one of these is in the bag, whereas the fragments chosen next are a stack of twelve.
  for (const auto& cell : findAll<ItemCell>(pane->sourceList())) {
    if (cell->item()->Id == 1017) cell->TriggeredHander();
  }
  settle();
  // The list is searched again after settling, so no cell found before the first choice is reused.
  for (const auto& cell : findAll<ItemCell>(pane->sourceList())) {
    if (cell->item()->Id == 2011) cell->TriggeredHander();
  }
  advance(0.6);
  // Five of the twelve fragments. By their TalentStoneValue the whole choice comes to 18 + 5 x 1 =
  // 23.
  findAll<EquipDecompositionPane>(Global::propUpSp()).front()->selector()->setCurrent(5);
  advance(0.3);
  picture("talent-stones-picker");
  findAll<EquipDecompositionPane>(Global::propUpSp()).front()->onOk();
  advance(0.5);
  picture("talent-stones");
}

}  // namespace
}  // namespace pelor::test
