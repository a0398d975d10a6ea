/*
 * Fills a new player's bag through server pushes, opens it and saves a picture of it plain, with
 * an item selected, and in three states of its crafting. The fixture's constructor does the shared
 * setup, so a test body starts with the bag already on screen. Each test runs twice, once for 450
 * and once for 600.
 */
#include "game/data/WindowIds.h"
#include "game/records/ItemDB.h"
#include "tests/tour/Tour.h"
#include "ui/bag/ActivityComposeItem.h"
#include "ui/bag/ActivityComposeItemCell.h"
#include "ui/bag/BagIcon.h"
#include "ui/bag/BagLayer.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::bag::BagLayer;

/// The bag with the sample world's items, and the festival's crafting over it.
class BagTour : public Tour {
 protected:
  BagTour() {
    WindowTable::provide<BagLayer>(WindowIds::WINDOW_BAGLAYER);
    // Reset through the class, not an object; since gtest builds a new fixture for each test, this
    // runs before every one.
    ui::bag::ActivityComposeItem::resetCraftable();
    enter();
    // The first entry spells out std::pair because bare braces give the loop no element type to
    // deduce.
    for (const auto& [id, count] : {std::pair{2, 1},
                                    {21, 12},
                                    {22, 3},
                                    {13, 40},
                                    {80, 1500},
                                    {81, 1},
                                    {1005, 1},
                                    {1011, 2},
                                    {2011, 3},
                                    {621, 6}})
      server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
    windows()->open(WindowIds::WINDOW_BAGLAYER);
    advance(1);
  }

  // Taps the first cell that holds this id and stops; an id that is not in the bag taps nothing.
  void select(int id) {
    for (const auto& cell : findAll<ui::bag::BagIcon>(frame)) {
      if (cell->item() && cell->item()->Id == id) return tap(findAll<TriggeredIcon>(cell).at(0));
    }
  }
};

TEST_P(BagTour, NothingSelected) {
  picture("bag-all");
}

TEST_P(BagTour, AnItemSelected) {
  select(2);
  picture("bag-selected");
}

TEST_P(BagTour, Crafting) {
  // The crafting button is found as the layer's last image button, so it depends on the order of
  // the layer's children.
  tap(findAll<GameImageButton>(findAll<BagLayer>(frame).at(0)).back());
  picture("bag-crafting");
}

// The wreath's three materials, each named once: the spoons held in part, the others short or
// plenty.
TEST_P(BagTour, CraftingTheWreath) {
  server.push().UpdateOneBagItem(ItemDB::Item(1, 4), 0);
  tap(findAll<GameImageButton>(findAll<BagLayer>(frame).at(0)).back());
  tap(findAll<ui::bag::ActivityComposeItemCell>(stage.get()).at(1));
  advance(0.5);
  picture("bag-crafting-wreath");
}

TEST_P(BagTour, Crafted) {
  tap(findAll<GameImageButton>(findAll<BagLayer>(frame).at(0)).back());
  tap("Craft");
  // The tap on Craft has to come first, as it sends the request that is taken and answered here.
  server.take<request::ActivityComposeItem>().reply(0);
  advance(0.5);
  picture("bag-crafted");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, BagTour, testing::Values(450, 600));

}  // namespace pelor::test
