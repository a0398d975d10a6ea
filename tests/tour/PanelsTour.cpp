/*
 * Builds the item, life, talent and hero panels from sample records and takes a picture of each
 * state. Panels that can stand side by side are added straight to the screen at a `column`; the
 * sale, detail and feeding panes go through `windows()`, which shows them as tips or pop-ups.
 * Records, sheets and bag items are put in place before the pane that is to show them is made. The
 * tests make no assertions of their own, so a change in a panel shows in the pictures.
 */
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/RoleTalent.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/heroes/TooltipRoleTalent.h"
#include "ui/toolkit/items/Business.h"
#include "ui/toolkit/items/ItemDetailPane.h"
#include "ui/toolkit/items/RolePane.h"
#include "ui/toolkit/items/SellItemPane.h"
#include "ui/toolkit/items/TooltipBase.h"
#include "ui/toolkit/life/LifeBussiness.h"
#include "ui/toolkit/life/LifeToopTipBase.h"

namespace pelor::test {
namespace {

// Columns start 263 units apart from x = 10, so index 2 stands at x = 536.
Placement column(int index) {
  return {.x = 10 + 263.0 * index, .y = 48};
}

TEST_P(Tour, ItemPanels) {
  enter();
  screen->add<TooltipBase>(column(0))->setItemInfo(ItemDB::Item(1017));
  const auto goods = make<Business>(Business::BUY_ITEM);
  goods->setBuyCount(5);
  goods->setPrice(2'500'000);
  screen->add<TooltipBase>(column(1))->setItemInfo(ItemDB::Item(2011), nullptr, goods);
  screen->add<TooltipBase>(column(2))->setItemInfo(nullptr);
  picture("panels-items");

  // Takes the three panels off the screen, so that the sale's picture does not show them behind
  // the pane.
  screen->disposeChildren();
  server.push().UpdateOneBagItem(ItemDB::Item(2, 7), 0);
  windows()->toopTip(make<SellItemPane>(ItemDB::Item(2, 7)));
  picture("panels-sale");
}

TEST_P(Tour, GrowthPanels) {
  enter();
  const auto stone = LifeDB::create(401, 300);
  const auto worn = make<LifeBussiness>(LifeBussiness::EQUIP, stone);
  screen->add<LifeToopTipBase>(column(0))->setItemInfo(stone, nullptr, worn);
  worn->dispatch(GameEvent::UPDATE_SELECTLIFE_SCORE, 450);
  const auto goods = make<LifeBussiness>(LifeBussiness::SHOP, LifeDB::create(100));
  goods->price = 120;
  screen->add<LifeToopTipBase>(column(1))->setItemInfo(goods->item, nullptr, goods);

  const auto hero = sampleHero(brannoc, 24);
  hero->roleTalentLists()[1]->upLevel(3);
  const auto talent = screen->add<TooltipRoleTalent>(column(2));
  talent->setItemInfo(hero->roleTalentLists()[1], hero);
  talent->updata();
  picture("panels-growth");
}

TEST_P(Tour, ItemDetails) {
  enter();
  // One level in two types: the config row below ties 9001 to 19001 through `EliteLevelId`.
  sheets.add<SheetDungeonLevelData>(
      {{.ID = 9001, .Type = 1, .DungeonId = 1, .Name = "Mill Lane", .LevelRewardId = 1},
       {.ID = 19001, .Type = 2, .DungeonId = 1, .Name = "Mill Lane", .LevelRewardId = 1}});
  sheets.add(SheetLevelConfigData{.ID = 9001, .EliteLevelId = 19001});
  windows()->popUp(make<ItemDetailPane>(ItemDB::Item(1005)));
  picture("panels-details-items");
  // Each drag runs 320 units to the left and starts from where the last one ended, so the names
  // must keep this order.
  for (const char* name : {"panels-details-heroes", "panels-details-levels"}) {
    stage.drag({560, 280}, {240, 280});
    advance(1);
    picture(name);
  }
}

TEST_P(Tour, FeedingHeroes) {
  sheets.add(SheetRoleLevelData{.Level = 10, .PartnerLevel = 10});
  RecordList<Role> heroes;
  // Ids run on from `brannoc`, and the other three arguments climb together from 1 to 6.
  for (int i = 0; i < 6; ++i) heroes.push_back(sampleHero(brannoc + i, 1 + i, 1 + i, 1 + i));
  enter(newPlayer(), heroes);
  server.push().UpdateOneBagItem(ItemDB::Item(21, 20), 0);
  windows()->popUp(make<RolePane>(ItemDB::Item(21)));
  settle();
  // Pressed and not released: the picture is taken 1.1 seconds into the hold.
  stage.press(findText("Brannoc")->globalBounds().center());
  advance(1.1);
  picture("panels-feeding");
}

}  // namespace
}  // namespace pelor::test
