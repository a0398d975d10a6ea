#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/bag/ActivityComposeItem.h"
#include "ui/bag/ActivityComposeItemCell.h"
#include "ui/bag/BagIcon.h"
#include "ui/bag/BagLayer.h"
#include "ui/bag/BagPane.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/items/HeroExpCard.h"
#include "ui/toolkit/items/RoleIconCell.h"
#include "ui/toolkit/items/RolePane.h"
#include "ui/toolkit/items/SellItemPane.h"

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
  void openBag() {
    wait(0.5);
    const auto shown = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/2");
    waitUntil([&] { return !findAll<ui::bag::BagLayer>(stage.get()).empty(); });
    wait(0.5);
  }

  Ref<ui::bag::BagPane> grid() const {
    return findAll<ui::bag::BagLayer>(stage.get()).at(0)->grid();
  }

  std::vector<int> gridIds() const {
    std::vector<int> ids;
    for (const auto& stack : grid()->shown()) ids.push_back(stack->Id);
    return ids;
  }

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
  EXPECT_EQ(grid()->item()->Id, elixir);
  EXPECT_TRUE(shows("Elixir"));

  // The crafting: the lantern needs two pouches of spice, and one is held.
  tapPicture("icon/bagcompose");
  waitFor("Festival Crafting");
  EXPECT_TRUE(shows("Festival Lantern"));
  tap("Craft");
  waitFor("You lack some of the materials.");
  EXPECT_EQ(heard<server::request::ActivityComposeItem>(), 0);

  sandbox.game->act("heroes.give", {std::to_string(spice), "1"});
  wait(0.5);
  // A slow server hears one craft of two quick taps.
  sandbox.game->delayMillis = 500;
  const auto craft = findText("Craft");
  tap(craft);
  tap(craft);
  waitFor("Crafted!");
  sandbox.game->delayMillis = 0;
  wait(0.5);
  EXPECT_EQ(heard<server::request::ActivityComposeItem>(), 1);
  EXPECT_EQ(Global::bagMgr()->getItemCountById(lantern), 1);
  EXPECT_EQ(Global::bagMgr()->getItemCountById(spice), 0);
  const auto cells = findAll<ui::bag::ActivityComposeItemCell>(
      findAll<ui::bag::ActivityComposeItem>(stage.get()).at(0));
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
  stage.tap(Point{12, 12});
  wait(0.5);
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
  const Ref<Role> hero = cell->item();
  const auto centre = [&] { return cell->globalBounds().center(); };

  tap(cell);
  waitUntil([&] { return shows("×1"); });
  EXPECT_EQ(heard<server::request::UseItem>(), 1);
  EXPECT_GT(hero->Level, 1);
  wait(0.6);
  EXPECT_FALSE(shows("×1"));

  // Three left: the hold counts them and sends them once; the lift sends nothing more.
  const auto close = findAll<GameImageButton>(pane).at(0);
  stage.press(centre());
  wait(1.35);
  EXPECT_FALSE(close->touchable());
  waitUntil([&] { return heard<server::request::UseItem>() == 2; });
  stage.release(centre());
  wait(0.5);
  EXPECT_EQ(heard<server::request::UseItem>(), 2);
  EXPECT_EQ(Global::bagMgr()->getItemCountById(elixir), 0);
  EXPECT_TRUE(close->touchable());

  // Above the cap, nothing is sent.
  sandbox.game->act("heroes.give", {std::to_string(elixir), "2"});
  sandbox.game->act("heroes.set", {std::to_string(hero->RoleId.value()), "11", "1", "0", "1"});
  wait(0.5);
  tap(cell);
  waitFor("This hero must wait for your own level to rise.");
  EXPECT_EQ(heard<server::request::UseItem>(), 2);

  // Refused, the use leaves the card at the hero's own level, not the one foreseen.
  sandbox.game->act("heroes.set", {std::to_string(hero->RoleId.value()), "3", "1", "0", "1"});
  sandbox.game->visit().on<server::request::UseItem>(
      [](sandbox::Visit&, const server::request::UseItem& use) { use.reply(-1, {}); });
  wait(0.5);
  const auto card = findAll<HeroExpCard>(cell).at(0);
  stage.press(centre());
  wait(1.15);
  stage.release(centre());
  wait(0.5);
  EXPECT_EQ(heard<server::request::UseItem>(), 3);
  EXPECT_EQ(card->shownLevel(), 3);
}

}  // namespace
}  // namespace pelor::test
