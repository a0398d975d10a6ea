/*
 * Exercises the bag window and its crafting pop-up against a fake server. The fixture pushes
 * stacks into the bag, opens the window and reads the grid, the selection and the material counts
 * from what is drawn. A craft goes out as a request that a test takes and answers, while changes
 * to the bag arrive as separate pushes, so their order is up to the test. The list of craftable
 * products is shared by all pop-ups, which is why the fixture resets it before each test.
 */
#include <gmock/gmock.h>

#include "engine/base/ByteReader.h"
#include "game/data/TableConfig.h"
#include "game/data/sheets/SheetActivityItemComposeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "tests/support/content/SampleStorage.h"
#include "tests/support/ui/TestUi.h"
#include "ui/bag/ActivityComposeItem.h"
#include "ui/bag/ActivityComposeItemCell.h"
#include "ui/bag/BagIcon.h"
#include "ui/bag/BagLayer.h"
#include "ui/bag/BagPane.h"
#include "ui/bag/NeedComposeItemIcon.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ids in the sample game data. The tests count on its recipe for the lantern, 2 of `spice` and 1
// of `glass`; the wreath is the second product and needs something that these two do not cover.
constexpr int spoon = 1;
constexpr int spice = 80;
constexpr int glass = 81;
constexpr int amber = 82;
constexpr int lantern = 631;
constexpr int wreath = 632;

class OtherWindow : public GameWindows {};

class Bag : public testing::Test, public TestUi {
 protected:
  Bag() {
    WindowTable::provide<ui::bag::BagLayer>(WindowIds::WINDOW_BAGLAYER);
    WindowTable::provide<OtherWindow>(WindowIds::WINDOW_EQUIP);
    // The list lives longer than one test. Without the reset a test that adds recipes to the
    // sheets would be shown the products gathered by an earlier one.
    ui::bag::ActivityComposeItem::resetCraftable();
    enter();
  }

  // `count` is what the bag holds from now on, not an amount added to it: pushing 0 for a stack of
  // 1 empties it, as sellAll() does.
  Ref<ItemDB> give(int id, int count) {
    const auto item = ItemDB::Item(id, count);
    server.push().UpdateOneBagItem(item, 0);
    settle();
    return item;
  }

  void item(int id, int type, int quality) {
    sheets.add<SheetItemData>({{.ID = id,
                                .Name = "Item " + std::to_string(id),
                                .Type = type,
                                .Quality = quality,
                                .SellMoney = 10,
                                .Icon = 1}});
  }

  void openBag(Value argument = {}) {
    windows()->open(WindowIds::WINDOW_BAGLAYER, std::move(argument));
    settle();
  }

  Ref<ui::bag::BagLayer> bag() const { return findAll<ui::bag::BagLayer>(frame).at(0); }
  Ref<ui::bag::BagPane> grid() const { return bag()->grid(); }

  std::vector<int> gridIds() const {
    std::vector<int> ids;
    for (const auto& stack : grid()->shown()) ids.push_back(stack->Id);
    return ids;
  }

  // Cells without a stack are skipped, so the item has to be checked first. FAIL only leaves this
  // helper; the test goes on after it with the failure recorded.
  void select(int id) {
    for (const auto& cell : findAll<ui::bag::BagIcon>(frame)) {
      if (cell->item() && cell->item()->Id == id) return tap(findAll<TriggeredIcon>(cell).at(0));
    }
    FAIL() << "no cell of " << id;
  }

  std::vector<int> markedIds() const {
    std::vector<int> ids;
    for (const auto& cell : findAll<ui::bag::BagIcon>(frame)) {
      if (cell->item() && cell->isMarked()) ids.push_back(cell->item()->Id);
    }
    return ids;
  }

  // Stands for the server's news of a sale, not for the player's tap on a sell button. The window
  // learns of it only through the push.
  void sellAll(int id) {
    server.push().UpdateOneBagItem(ItemDB::Item(id, 0), 0);
    settle();
  }

  // Null while the pop-up is closed, so tests assert it before use. It is sought from the stage
  // because pop-ups are not looked for inside the bag's frame.
  Ref<ui::bag::ActivityComposeItem> crafting() const {
    const auto shown = findAll<ui::bag::ActivityComposeItem>(stage.get());
    return shown.empty() ? nullptr : shown.front();
  }

  void openCrafting() {
    openBag();
    // Relies on the crafting button being the last image button found in the bag; another one
    // added after it would be tapped in its place.
    tap(findAll<GameImageButton>(bag()).back());
  }

  std::vector<std::string> needCounts() const {
    std::vector<std::string> counts;
    for (const auto& icon : crafting()->needIcons()) counts.push_back(icon->countText());
    return counts;
  }
};

TEST_F(Bag, SuppliesComeFirstThenOddsAndEndsThenTheRestByQualityInBagOrderOtherwise) {
  item(901, 2, 5);
  item(902, 6, 1);
  item(903, 0, 1);
  item(904, 6, 4);
  item(905, 0, 3);
  item(906, 6, 4);
  item(907, 1, 2);
  for (const int id : {901, 902, 903, 904, 905, 906, 907}) give(id, 1);
  openBag();
  // Type 6 leads with 904, 906 and 902, then type 0 with 905 and 903, then all others. So 901
  // comes only sixth in spite of the highest quality, 5. The first two share quality 4 and keep
  // the order in which they entered the bag.
  EXPECT_THAT(gridIds(), ElementsAre(904, 906, 902, 905, 903, 901, 907));
}

TEST_F(Bag, TheTabsShowTheirTypesAndKeepTheSelection) {
  item(900, 0, 3);
  item(901, 1, 1);
  item(902, 3, 1);
  item(903, 4, 1);
  for (const int id : {900, 901, 902, 903}) give(id, 2);
  openBag();
  EXPECT_THAT(gridIds(), ElementsAre(900, 901, 902, 903));
  EXPECT_THAT(markedIds(), IsEmpty());
  select(900);
  EXPECT_THAT(markedIds(), ElementsAre(900));
  EXPECT_TRUE(shows("Item 900"));

  tap("Equipment");
  EXPECT_THAT(gridIds(), ElementsAre(901));
  tap("Fragments");
  EXPECT_THAT(gridIds(), ElementsAre(902));
  tap("Soul stones");
  EXPECT_THAT(gridIds(), ElementsAre(903));
  // None of the three tabs holds item 900, which has type 0. The selection belongs to the pane as
  // a whole and is not dropped when its cell is out of sight.
  EXPECT_EQ(grid()->item()->Id, 900);
  EXPECT_TRUE(shows("Item 900"));
}

TEST_F(Bag, AStackThatRunsOutSelectsTheFirstOfTheTabOrLeavesTheSoldOneShown) {
  item(899, 0, 1);
  item(900, 0, 3);
  item(901, 3, 1);
  item(902, 3, 2);
  for (const int id : {899, 900, 901, 902}) give(id, 1);
  openBag();
  select(899);
  sellAll(899);
  // Type 0 comes first, then the two of type 3 by quality, 2 before 1. The selection moves to 900,
  // the first of what is left.
  EXPECT_THAT(gridIds(), ElementsAre(900, 902, 901));
  EXPECT_THAT(markedIds(), ElementsAre(900));

  // Sold under another tab: the grid stands, and the pane keeps the stack at none held.
  tap("Fragments");
  sellAll(900);
  EXPECT_THAT(gridIds(), ElementsAre(902, 901));
  EXPECT_EQ(grid()->item()->Id, 900);
  EXPECT_TRUE(shows("Item 900"));

  select(902);
  sellAll(902);
  EXPECT_THAT(markedIds(), ElementsAre(901));
  // The last stack of the tab goes, so there is no other to move to, and the pane keeps showing
  // the one just sold.
  sellAll(901);
  EXPECT_THAT(gridIds(), IsEmpty());
  EXPECT_TRUE(shows("Item 901"));
}

TEST_F(Bag, AnIntegerArgumentOpensThatWindowOnClosing) {
  // The argument is the id of the window to return to, and it takes effect only when the bag is
  // closed.
  openBag(WindowIds::WINDOW_EQUIP);
  bag()->close();
  settle();
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_EQUIP));
}

TEST_F(Bag, CraftingListsEachProductOnceAndShowsTheFirstsMaterials) {
  give(spice, 1500);
  openCrafting();
  ASSERT_TRUE(crafting());
  const auto& products = ui::bag::ActivityComposeItem::craftable();
  // Each product has a recipe row for every material, so going through the rows without merging
  // would list the lantern twice.
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products[0]->Id, lantern);
  EXPECT_EQ(products[1]->Id, wreath);
  EXPECT_EQ(crafting()->list()->selectedIndex(), 0);
  // Each count reads held/needed. The 1500 held is shortened to "1k", dropping the remainder,
  // while the need is written out.
  EXPECT_THAT(needCounts(), ElementsAre("1k/2", "0/1"));
  EXPECT_TRUE(shows("Festival Lantern"));

  // Another pop-up shares the list.
  PopUpManager::removeAll();
  settle();
  tap(findAll<GameImageButton>(bag()).back());
  EXPECT_EQ(&ui::bag::ActivityComposeItem::craftable(), &products);
}

// A product's name, two lines in its cell, stands in the middle of it from the first drawing on,
// and stays where it is when the cells are drawn again after a craft.
TEST_F(Bag, ACraftableProductsNameStandsInTheMiddleOfItsCellFromTheFirstDrawing) {
  openCrafting();
  const auto cells = findAll<ui::bag::ActivityComposeItemCell>(crafting());
  ASSERT_EQ(cells.size(), 2u);
  std::vector<double> first;
  for (const auto& cell : cells) {
    const auto name = findAll<GameLabel>(cell).at(0);
    // Brings the label's layout up to date before its height is read; the position must be right
    // without any redraw of the cell.
    name->validate();
    // The name has to take two lines for this test to mean anything, as only then does a position
    // worked out for a single line come out wrong.
    EXPECT_GT(name->height(), 30) << name->text() << " takes two lines";
    EXPECT_NEAR(name->y() + name->height() / 2, ui::bag::ActivityComposeItemCell::Height / 2, 1)
        << name->text();
    first.push_back(name->y());
  }
  // Draws the same cells again as a craft would. A position that depends on the previous one would
  // drift here.
  crafting()->list()->updateAllItems();
  settle();
  for (std::size_t i = 0; i < cells.size(); ++i)
    EXPECT_EQ(findAll<GameLabel>(cells[i]).at(0)->y(), first[i]);
}

TEST_F(Bag, CraftingListsTheRowsOfTheGameDataReadLast) {
  openCrafting();
  PopUpManager::removeAll();
  settle();

  // A new start of the client frees every sheet and reads the game data anew; the list built
  // before must not keep the freed rows.
  TableConfig::unload();
  const auto gameData = make<SampleStorage>()->readAsset("data/data");
  ByteReader reader = gameData->reader();
  TableConfig::initialize(reader);

  tap(findAll<GameImageButton>(bag()).back());
  ASSERT_TRUE(crafting());
  // Compared with the row that the sheet gives now, so a product kept from the first reading would
  // not match, however equal its contents.
  EXPECT_EQ(ui::bag::ActivityComposeItem::craftable().at(0)->Model,
            SheetItemData::findByPK(lantern));
  EXPECT_TRUE(shows("Festival Lantern"));
}

TEST_F(Bag, CraftingWithAMaterialShortSendsNothing) {
  // The 2 of `spice` suffice, but no `glass` is held, so one short material is enough to stop the
  // craft before a request is made.
  give(spice, 2);
  openCrafting();
  tap("Craft");
  EXPECT_TRUE(shows("You lack some of the materials."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

// The sample world names each material once in a recipe; game data that lists one twice has each
// row held against the whole stock, and the server judges the sum.
TEST_F(Bag, AMaterialListedTwiceIsHeldAgainstEachRowOnItsOwn) {
  constexpr int charm = 698;
  // The two rows for the spoon ask for 3 and 2, together 5, with only 3 held. Each row on its own
  // is met, as the counts 3/3 and 3/2 show, so the request goes out.
  sheets.add<SheetActivityItemComposeData>(
      {{.ItemId = charm, .NeedItemId = spoon, .NeedItemNum = 3},
       {.ItemId = charm, .NeedItemId = amber, .NeedItemNum = 1},
       {.ItemId = charm, .NeedItemId = spoon, .NeedItemNum = 2}});
  give(spoon, 3);
  give(amber, 1);
  openCrafting();
  const auto& products = ui::bag::ActivityComposeItem::craftable();
  // The added recipe comes after those of the sample data, so its product is the last of the list
  // and is selected by that index.
  ASSERT_EQ(products.back()->Id, charm);
  crafting()->list()->setSelectedIndex(static_cast<int>(products.size()) - 1);
  settle();
  EXPECT_THAT(needCounts(), ElementsAre("3/3", "1/1", "3/2"));
  tap("Craft");
  EXPECT_EQ(server.take<request::ActivityComposeItem>().itemId, charm);
}

TEST_F(Bag, ACraftIsAskedForOnceAndTheMarkersFollowTheBagAtTheReply) {
  give(spice, 2);
  give(glass, 1);
  openCrafting();
  const auto cells = findAll<ui::bag::ActivityComposeItemCell>(crafting());
  ASSERT_EQ(cells.size(), 2u);
  // The marker shows which products can be crafted at once. The bag holds exactly what the lantern
  // takes, and not what the wreath does.
  EXPECT_TRUE(cells[0]->promptIcon());
  EXPECT_FALSE(cells[1]->promptIcon());
  tap("Craft");
  tap("Craft");
  auto asked = server.take<request::ActivityComposeItem>();
  EXPECT_EQ(asked.itemId, lantern);
  EXPECT_THAT(server.requests(), IsEmpty());

  // The stock changes before the reply arrives, and the markers and counts are read after it. They
  // have to come from the bag as it is then, with both materials used up.
  server.push().UpdateOneBagItem(ItemDB::Item(spice, 0), 0);
  server.push().UpdateOneBagItem(ItemDB::Item(glass, 0), 0);
  server.push().UpdateOneBagItem(ItemDB::Item(lantern, 1), 0);
  asked.reply(0);
  settle();
  EXPECT_TRUE(shows("Crafted: Festival Lantern ×1"));
  EXPECT_FALSE(cells[0]->promptIcon());
  EXPECT_THAT(needCounts(), ElementsAre("0/2", "0/1"));
  // Tapping the selected product keeps it selected.
  tap(cells[0]);
  EXPECT_EQ(crafting()->list()->selectedIndex(), 0);
}

TEST_F(Bag, ASuccessNamesWhatWasCraftedThoughAnotherIsPickedByTheReply) {
  give(spice, 2);
  give(glass, 1);
  openCrafting();
  tap("Craft");
  auto asked = server.take<request::ActivityComposeItem>();
  // Selects the wreath while the lantern's craft is waiting. The message must come from the
  // product that was asked for, not from the selection at the time of the reply.
  tap(findAll<ui::bag::ActivityComposeItemCell>(crafting()).at(1));
  asked.reply(0);
  settle();
  EXPECT_TRUE(shows("Crafted: Festival Lantern ×1"));
}

// A product that the items do not hold is listed without a name; crafting it still ends in the
// success, which has no name to give.
TEST_F(Bag, AProductMissingFromTheItemsCraftsLikeAnyOther) {
  constexpr int unknown = 699;
  // The recipe names a product for which the item sheet has no row, so nothing can be looked up
  // for its name or picture, yet it can be selected and its id can be sent.
  sheets.add<SheetActivityItemComposeData>(
      {.ItemId = unknown, .NeedItemId = spice, .NeedItemNum = 1});
  give(spice, 1);
  openCrafting();
  const auto& products = ui::bag::ActivityComposeItem::craftable();
  ASSERT_EQ(products.back()->Id, unknown);
  crafting()->list()->setSelectedIndex(static_cast<int>(products.size()) - 1);
  settle();
  tap("Craft");
  auto asked = server.take<request::ActivityComposeItem>();
  EXPECT_EQ(asked.itemId, unknown);
  asked.reply(0);
  settle();
  EXPECT_TRUE(shows("Crafted: "));
}

// The toasts of the crafting stand over the product's panel, clear of the list and of the gap
// between the two, the success's as the refusal's.
TEST_F(Bag, TheCraftingsToastsStandOverTheProductsPanel) {
  // Enough for one craft, yet two are asked for below. That works because a reply alone does not
  // change the bag, and no push takes the materials away.
  give(spice, 2);
  give(glass, 1);
  openCrafting();
  const double listRight = crafting()->list()->globalBounds().right();
  const double panelRight = crafting()->globalBounds().right();
  // A success and a refusal, each expected to leave exactly one toast on the stage.
  for (const int result : {0, 3}) {
    tap("Craft");
    server.take<request::ActivityComposeItem>().reply(result);
    settle();
    const auto toasts = findAll<TextPopupPane>(stage.get());
    ASSERT_EQ(toasts.size(), 1u) << result;
    const Rect shown = toasts.at(0)->globalBounds();
    // The 20 beyond the list's right edge keeps the toast clear of the gap between list and panel
    // as well, not only of the list.
    EXPECT_GT(shown.x, listRight + 20) << result;
    EXPECT_LT(shown.right(), panelRight) << result;
  }
}

TEST_F(Bag, ARefusedCraftSaysSoAndFreesTheButton) {
  give(spice, 2);
  give(glass, 1);
  openCrafting();
  tap("Craft");
  server.take<request::ActivityComposeItem>().reply(3);
  settle();
  EXPECT_TRUE(shows("The crafting failed."));
  // The button must work again after the refusal. If the craft were still held to be waiting, this
  // tap would send nothing and there would be no request to take.
  tap("Craft");
  EXPECT_EQ(server.take<request::ActivityComposeItem>().itemId, lantern);
}

}  // namespace
}  // namespace pelor::test
