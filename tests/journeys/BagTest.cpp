/*
 * Drives the bag, crafting, elixir and equipment windows by taps and holds against a sandboxed
 * server, then compares what the screen shows with the client's managers and the requests that the
 * server heard. The fixture opens a window from the hall menu and waits until it is on stage,
 * because the accessors that follow take the first match with at(0). The sandbox's act commands
 * hand out items or set heroes, and delayMillis holds answers back so that a second tap lands
 * before the first is answered. Request counts add up through a test, so later expectations
 * include the earlier uses.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerEquipmentDB.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/bag/ActivityComposeItem.h"
#include "ui/bag/ActivityComposeItemCell.h"
#include "ui/bag/BagIcon.h"
#include "ui/bag/BagLayer.h"
#include "ui/bag/BagPane.h"
#include "ui/equip/EquipLayer.h"
#include "ui/equip/PlayerEquipEatList.h"
#include "ui/equip/PlayerEquipItemBussiness.h"
#include "ui/equip/PlayerEquipItemPanel.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/items/HeroExpCard.h"
#include "ui/toolkit/items/RoleIconCell.h"
#include "ui/toolkit/items/RolePane.h"
#include "ui/toolkit/items/SellItemPane.h"
#include "ui/toolkit/popups/UpdateEquipSuccess.h"

namespace pelor::test {
namespace {

constexpr int urn = 2;
constexpr int spice = 80;
constexpr int glass = 81;
constexpr int lantern = 631;
constexpr int elixir = 22;

class Bag : public testing::Test, public Journey {
 protected:
  /// Through the hall menu, opening it first if it is closed.
  void openFromMenu(std::string_view picture) {
    wait(0.5);
    // Looks for a button by its image url; the menu counts as closed while the button with the url
    // hall/menu2 is on stage.
    const auto shown = [&](std::string_view which) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), which,
                                &GameImageButton::url) > 0;
    };
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture(picture);
  }

  void openBag() {
    openFromMenu("hall/2");
    waitUntil([&] { return !findAll<ui::bag::BagLayer>(stage.get()).empty(); });
    wait(0.5);
  }

  Ref<ui::bag::BagPane> grid() const {
    return findAll<ui::bag::BagLayer>(stage.get()).at(0)->grid();
  }

  // Ids in the order the grid shows them, so comparing with ElementsAre checks the sorting as well
  // as the contents.
  std::vector<int> gridIds() const {
    std::vector<int> ids;
    for (const auto& stack : grid()->shown()) ids.push_back(stack->Id);
    return ids;
  }

  // Taps the icon inside the first cell that holds the item. Cells may be empty, hence the test of
  // item(). FAIL leaves this helper and not the calling test, which runs on with the failure
  // recorded.
  void tapItem(int id) {
    for (const auto& cell : findAll<ui::bag::BagIcon>(stage.get())) {
      if (cell->item() && cell->item()->Id == id) {
        tap(findAll<TriggeredIcon>(cell).at(0));
        wait(0.5);
        return;
      }
    }
    FAIL() << "no cell of item " << id;
  }

  // Counts the requests of type R that reached the server. A count that stays the same after a tap
  // shows that the client stopped the action by itself.
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }
};

TEST_F(Bag, ANewcomerSellsAnUrnAndCraftsALanternOnce) {
  enterAsNewcomer();
  sandbox.game->act("heroes.give", {std::to_string(urn), "1"});
  sandbox.game->act("heroes.give", {std::to_string(elixir), "2"});
  sandbox.game->act("heroes.give", {std::to_string(spice), "1"});
  sandbox.game->act("heroes.give", {std::to_string(glass), "1"});
  openBag();
  // By id this is 22, 2, 81, 80: neither the order of the ids nor that in which the items were
  // given, so the bag's own sorting is what is checked.
  EXPECT_THAT(gridIds(), testing::ElementsAre(elixir, urn, glass, spice));

  const int silver = player()->Money;
  tapItem(urn);
  EXPECT_TRUE(shows("Old Urn"));
  tap("Sell");
  waitUntil([&] { return !findAll<SellItemPane>(stage.get()).empty(); });
  wait(0.5);
  // The pop-up's own button lies over the pane's.
  tap("Sell");
  waitFor("Sold for 5000 silver.");
  EXPECT_EQ(player()->Money, silver + 5000);
  EXPECT_THAT(gridIds(), testing::ElementsAre(elixir, glass, spice));
  // With the urn's stack gone, the selection has moved to the elixir, the first stack left.
  EXPECT_EQ(grid()->item()->Id, elixir);
  EXPECT_TRUE(shows("Elixir"));

  // The crafting: the lantern needs two pouches of spice, and one is held.
  tapPicture("icon/bagcompose");
  waitFor("Festival Crafting");
  EXPECT_TRUE(shows("Festival Lantern"));
  tap("Craft");
  waitFor("You lack some of the materials.");
  EXPECT_EQ(heard<server::request::ActivityComposeItem>(), 0);

  // The second pouch makes two, just what one lantern takes.
  sandbox.game->act("heroes.give", {std::to_string(spice), "1"});
  wait(0.5);
  // A slow server hears one craft of two quick taps.
  sandbox.game->delayMillis = 500;
  // The button is looked up once and both taps go to it, half a second before any answer can come.
  const auto craft = findText("Craft");
  tap(craft);
  tap(craft);
  waitFor("Crafted: Festival Lantern ×1");
  sandbox.game->delayMillis = 0;
  wait(0.5);
  EXPECT_EQ(heard<server::request::ActivityComposeItem>(), 1);
  EXPECT_EQ(Global::bagMgr()->getItemCountById(lantern), 1);
  // Two pouches held, two used: 0. A second craft would have raised the request count above to 2.
  EXPECT_EQ(Global::bagMgr()->getItemCountById(spice), 0);
  const auto cells = findAll<ui::bag::ActivityComposeItemCell>(
      findAll<ui::bag::ActivityComposeItem>(stage.get()).at(0));
  // Stops here when there is no cell, since cells[0] is read next.
  ASSERT_FALSE(cells.empty());
  EXPECT_FALSE(cells[0]->promptIcon());
  EXPECT_TRUE(shows("0/2"));
}

TEST_F(Bag, ANewcomerFeedsElixirsByTapAndHoldUpToTheCap) {
  enterAsNewcomer();
  // Level 10 lets the heroes grow to 10.
  sandbox.game->visit().addExperience(1400);
  waitUntil([&] { return !findAll<ui::prompts::LevelUpTip>(stage.get()).empty(); });
  wait(1);
  // A tap near the corner of the stage, away from the pop-up's content, closes it.
  stage.tap(Point{12, 12});
  wait(0.5);
  // The cap checked further down follows from this level, so the test stops if it is not reached.
  ASSERT_EQ(player()->Level, 10);
  sandbox.game->act("heroes.give", {std::to_string(elixir), "4"});
  openBag();
  tapItem(elixir);
  tap("Use");
  waitFor("Tap a hero, or hold to give more");
  const auto pane = findAll<RolePane>(stage.get()).at(0);
  const auto cells = findAll<RoleIconCell>(pane);
  ASSERT_FALSE(cells.empty());
  const auto cell = cells.back();
  // Keeps the hero's record itself, so that hero->Level below reads the value after each use.
  const Ref<Role> hero = cell->item();
  // Worked out anew at each call, so a press or a release lands where the cell is at that moment.
  const auto centre = [&] { return cell->globalBounds().center(); };

  tap(cell);
  waitUntil([&] { return shows("×1"); });
  EXPECT_EQ(heard<server::request::UseItem>(), 1);
  EXPECT_GT(hero->Level, 1);
  // The count over the hero fades soon after the use.
  wait(0.6);
  EXPECT_FALSE(shows("×1"));

  // Three left: the hold counts them and sends them once; the lift sends nothing more.
  const auto close = findAll<GameImageButton>(pane).at(0);
  stage.press(centre());
  wait(1.35);
  EXPECT_FALSE(close->touchable());
  // The request goes out while the finger is still down, since the release comes after this wait.
  waitUntil([&] { return heard<server::request::UseItem>() == 2; });
  stage.release(centre());
  wait(0.5);
  EXPECT_EQ(heard<server::request::UseItem>(), 2);
  // Four given, one used by the tap and three by the hold: none left.
  EXPECT_EQ(Global::bagMgr()->getItemCountById(elixir), 0);
  EXPECT_TRUE(close->touchable());

  // Above the cap, nothing is sent.
  sandbox.game->act("heroes.give", {std::to_string(elixir), "2"});
  // Level 11 is one above the player's 10, so the client refuses the tap and the count of requests
  // stays at 2.
  sandbox.game->act("heroes.set", {std::to_string(hero->RoleId.value()), "11", "1", "0", "1"});
  wait(0.5);
  tap(cell);
  waitFor("This hero must wait for your own level to rise.");
  EXPECT_EQ(heard<server::request::UseItem>(), 2);

  // Refused, the use leaves the card at the hero's own level, not the one foreseen.
  sandbox.game->act("heroes.set", {std::to_string(hero->RoleId.value()), "3", "1", "0", "1"});
  // Has to be in place before the press, as the request leaves during the hold or at its release.
  sandbox.game->visit().on<server::request::UseItem>(
      [](sandbox::Visit&, const server::request::UseItem& use) { use.reply(-1, {}); });
  wait(0.5);
  const auto card = findAll<HeroExpCard>(cell).at(0);
  stage.press(centre());
  wait(1.15);
  stage.release(centre());
  wait(0.5);
  EXPECT_EQ(heard<server::request::UseItem>(), 3);
  // The hold may raise the level on the card ahead of the answer; after the reply of -1 it must
  // read 3 again.
  EXPECT_EQ(card->shownLevel(), 3);
}

TEST_F(Bag, AVeteranTempersAPieceOnceAndItRisesALevel) {
  enterAsVeteran();
  openFromMenu("hall/11");
  waitUntil([&] { return !findAll<ui::equip::EquipLayer>(stage.get()).empty(); });
  wait(0.5);
  const auto window = findAll<ui::equip::EquipLayer>(stage.get()).at(0);
  // Guards the slots read by index below, 0 and 8.
  ASSERT_EQ(window->slots().size(), 10u);
  EXPECT_TRUE(shows("Best power:"));
  const auto piece = ui::equip::EquipLayer::pieceFor(0);
  ASSERT_TRUE(piece);
  ASSERT_EQ(piece->Level, 1);
  // Frame and power are copied before the upgrade, because piece is the same record that the
  // upgrade changes.
  const std::string frame = piece->qualityurl();
  const int power = Global::roleMgr()->getMaxCombatScore();

  tap(window->slots()[0]);
  wait(1);
  const auto panel = findAll<ui::equip::PlayerEquipItemPanel>(stage.get()).at(0);
  ASSERT_TRUE(panel->eatList());
  tap(Lang::Life_AutoAdd());
  // The automatic choice fills five places, and Confirm sends them together.
  EXPECT_EQ(panel->business()->selectLength(), 5);

  sandbox.game->delayMillis = 500;
  const auto confirm = findText("Confirm");
  tap(confirm);
  tap(confirm);
  waitUntil([&] { return !findAll<UpdateEquipSuccess>(stage.get()).empty(); });
  sandbox.game->delayMillis = 0;
  EXPECT_EQ(heard<server::request::UpgradePlayerEquipment>(), 1);
  EXPECT_GT(piece->Level, 1);
  EXPECT_NE(piece->qualityurl(), frame);
  // The panel closes by itself after a successful upgrade; no tap here closes it.
  EXPECT_TRUE(findAll<ui::equip::PlayerEquipItemPanel>(stage.get()).empty());
  EXPECT_TRUE(shows("has grown stronger!"));
  EXPECT_GT(Global::roleMgr()->getMaxCombatScore(), power);
  EXPECT_TRUE(shows(std::to_string(Global::roleMgr()->getMaxCombatScore())));
  wait(1);
  stage.tap(Point{12, 12});
  waitUntil([&] { return findAll<UpdateEquipSuccess>(stage.get()).empty(); });
  wait(0.5);

  // A piece at the top: no list, and its button says so.
  const auto top = ui::equip::EquipLayer::pieceFor(8);
  ASSERT_TRUE(top);
  ASSERT_EQ(top->Level, 5);
  tap(window->slots()[8]);
  waitFor("This is at its highest level.");
  wait(0.5);
  const auto topPanel = findAll<ui::equip::PlayerEquipItemPanel>(stage.get()).at(0);
  EXPECT_FALSE(topPanel->eatList());
  tap("Confirm");
  waitFor("This piece is at its highest level.");
  // Still the one request of the first piece: Confirm on a piece of level 5 is answered by the
  // client.
  EXPECT_EQ(heard<server::request::UpgradePlayerEquipment>(), 1);
}

}  // namespace
}  // namespace pelor::test
