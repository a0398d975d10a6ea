/*
 * Drives the item tooltips and what they lead to (details, selling, gifts and feeding heroes) by
 * touches on a simulated stage and replies from a simulated server. The fixture enters a player
 * with two heroes; a test then either puts a panel straight on the screen or pushes an item into
 * the bag and taps its icon. Requests wait at the server until the test takes one and replies, so
 * what a panel does in between can be checked too. The feeding tests also depend on the clock, as
 * the length of a hold decides how many items are used.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/GuideRecorder.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/items/Business.h"
#include "ui/toolkit/items/HeroExpCard.h"
#include "ui/toolkit/items/ItemDetailPane.h"
#include "ui/toolkit/items/ItemTitle.h"
#include "ui/toolkit/items/RoleIconCell.h"
#include "ui/toolkit/items/SellItemPane.h"
#include "ui/toolkit/items/TooltipPane.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumText0.h"
#include "ui/toolkit/panels/PropertyBox.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/tooltips/DefaultTooltip.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int urn = 2;
constexpr int trialVip = 15;
constexpr int elixir = 21;
constexpr int grandElixir = 23;
constexpr int gift = 31;
constexpr int axe = 1011;
constexpr int axeFragment = 2011;

class ItemPanels : public testing::Test, public TestUi {
 protected:
  ItemPanels() { enter(newPlayer(), {sampleHero(brannoc, 2), sampleHero(maelis, 10)}); }

  // The count is the new total in the bag, not an addition: 2 and then 3 fragments read "You have
  // 3", and 0 empties the bag. The record returned is the one that was pushed.
  Ref<ItemDB> give(int id, int count) {
    const auto item = ItemDB::Item(id, count);
    server.push().UpdateOneBagItem(item, 0);
    return item;
  }

  /// Through a tap on the item's icon.
  void open(int id, int count = 1) {
    const auto icon = screen->add<TriggeredIcon>({.x = 20, .y = 20});
    icon->setData(give(id, count));
    settle();
    tap(icon);
    // The icon serves only for the tap; what it opened stays up without it.
    icon->dispose();
  }

  template <class T>
  bool isShown() {
    // Searched from the stage and not from the screen, so that a pane counts wherever it is
    // attached.
    return !findAll<T>(stage.get()).empty();
  }

  std::vector<Ref<GameButton>> buttons() { return findAll<GameButton>(stage.get()); }
  // Looked up anew at each call, so the text must be on show at that moment.
  Point centerOf(std::string_view text) { return findText(text)->globalBounds().center(); }
};

TEST_F(ItemPanels, EqualMainAttributesShareOneLine) {
  using Bonuses = std::vector<std::pair<int, int>>;
  // The bonus rows, the number of labels in the panel's first box, and a text on show. In the
  // second case attribute 1 comes twice, as 99 and as 7; the later 7 counts, so that 1, 2 and 3
  // are equal and share the single line. In the last case attribute 3 is missing, so nothing is
  // joined and the three rows keep three lines, the repeated one included.
  const std::vector<std::tuple<Bonuses, std::size_t, std::string>> cases{
      {{{6, 50}, {1, 10}, {3, 10}, {2, 10}}, 2, "Str, Int and Agi  +10"},
      {{{1, 99}, {2, 7}, {3, 7}, {1, 7}}, 1, "Str, Int and Agi  +7"},
      {{{1, 10}, {3, 10}, {2, 12}, {6, 50}}, 4, "  +12"},
      {{{1, -5}, {2, -5}, {1, -5}}, 3, "  -5"},
  };
  const auto panel = screen->add<TooltipBase>();
  SheetItemData row = *SheetItemData::findByPK(axe);
  row.Desc = "";
  int id = 9000;
  for (const auto& [bonuses, lines, text] : cases) {
    // Rows added to the sheets stay there, so a fresh ID keeps the bonuses of one case out of the
    // next.
    row.ID = ++id;
    sheets.add(row);
    for (const auto& [prop, value] : bonuses) {
      SheetEquipmentPropData bonus{.ItemId = id};
      bonus.PropId = prop;
      bonus.Value = value;
      sheets.add(bonus);
    }
    panel->setItemInfo(ItemDB::Item(id));
    settle();
    EXPECT_EQ(findAll<GameLabel>(findAll<PropertyBox>(panel).at(0)).size(), lines) << text;
    EXPECT_TRUE(shows(text)) << text;
  }
}

TEST_F(ItemPanels, NoPriceDisablesOnlyBuyingAndSelling) {
  const auto panel = screen->add<TooltipBase>();
  panel->setItemInfo(ItemDB::Item(gift));
  ASSERT_EQ(buttons().size(), 2u);
  EXPECT_FALSE(buttons()[0]->isEnabled());
  EXPECT_TRUE(buttons()[1]->isEnabled());

  // Neither business is given a price. That disables the button of a purchase, while setting a gem
  // needs none. With one label in the list there is one button, 200 wide.
  for (const auto kind : {Business::BUY_ITEM, Business::EQUIP_GEM}) {
    const auto business = make<Business>(kind);
    business->buessButtonList() = {"Go"};
    panel->setItemInfo(ItemDB::Item(gift), nullptr, business);
    ASSERT_EQ(buttons().size(), 1u);
    EXPECT_EQ(buttons()[0]->isEnabled(), kind == Business::EQUIP_GEM);
    EXPECT_EQ(buttons()[0]->width(), 200);
  }
}

TEST_F(ItemPanels, EveryRefreshOffersItsButtonsToTheGuideAndOnlyASaleItsSecond) {
  // Stands in as the help manager and keeps the object offered for each guide step, under the
  // step's number.
  const auto guide = make<GuideRecorder>();
  Global::helpMgr.set(guide);
  const auto panel = screen->add<TooltipBase>();
  const auto sale = [](const Ref<ItemDB>& item) {
    const auto business = make<Business>(Business::SELL_ITEM);
    business->setItem(item);
    business->buessButtonList() = {"Sell", "Sell all"};
    return business;
  };
  const auto gifts = ItemDB::Item(gift);
  panel->setItemInfo(gifts, nullptr, sale(gifts));
  ASSERT_EQ(buttons().size(), 2u);
  // Kept to compare by identity: after both refreshes below, the second button must still be this
  // very object.
  const Ref<DisplayObject> second = buttons()[1];
  EXPECT_EQ(guide->targets[115], second);

  // Refreshed for another item, the panel keeps its buttons and offers them again.
  guide->targets.clear();
  const auto elixirs = ItemDB::Item(elixir);
  panel->setItemInfo(elixirs, nullptr, sale(elixirs));
  ASSERT_EQ(buttons().size(), 2u);
  EXPECT_EQ(Ref<DisplayObject>(buttons()[1]), second);
  // The targets were emptied before this refresh, so what is found here was offered by it.
  for (const int step : {28, 38, 40, 50, 52, 54}) EXPECT_EQ(guide->targets[step], second) << step;
  EXPECT_EQ(guide->targets[115], second);

  // The same button, now no sale's, is taken back from the sale's step.
  const auto gem = make<Business>(Business::EQUIP_GEM);
  gem->buessButtonList() = {"Set", "Take off"};
  panel->setItemInfo(gifts, nullptr, gem);
  ASSERT_EQ(buttons().size(), 2u);
  EXPECT_EQ(Ref<DisplayObject>(buttons()[1]), second);
  // Asked with contains, as the index operator would itself add an entry for 115.
  EXPECT_FALSE(guide->targets.contains(115));
  EXPECT_EQ(guide->targets[28], second);
}

TEST_F(ItemPanels, APriceIsHeldAgainstItsOwnCurrency) {
  player()->ArenaMoney = 30;
  const auto goods = make<Business>(Business::BUY_ITEM);
  goods->setCurrencyType(Enums::eResourceType_ArenaMoney);
  // Exactly as much as the player holds is enough: 30 against 30 stays white, and 31 is one too
  // many.
  goods->setPrice(30);
  EXPECT_EQ(goods->titleColor(), AssetsPack::LABEL_WHITE);
  goods->setPrice(31);
  EXPECT_EQ(goods->titleColor(), AssetsPack::LABEL_RED);
}

TEST_F(ItemPanels, AnEmbeddedPanelFollowsTheBagAndOutlivesItsButtons) {
  const auto panel = screen->add<TooltipPane>();
  panel->setItemInfo(give(axeFragment, 2));
  // A push for another item must leave the panel on its fragments.
  give(urn, 9);
  give(axeFragment, 3);
  settle();
  EXPECT_TRUE(shows("You have 3"));
  EXPECT_TRUE(shows("Fragments: 3/5"));

  tap("Details");
  EXPECT_TRUE(isShown<ItemDetailPane>());
  // A panel that stands in the screen stays when the details open, whereas the tooltip opened by a
  // tap gives way to them, as the test of the pages shows.
  EXPECT_TRUE(panel->isOnStage());
  panel->setItemInfo(nullptr);
  EXPECT_FALSE(shows("You have"));
}

// The count held stands out of its line in red, on the light panels as on the dark.
TEST_F(ItemPanels, TheCountHeldStandsOutOfItsLineInRed) {
  give(urn, 9);
  for (const Rgb line : {AssetsPack::LABEL_BROWN, AssetsPack::LABEL_LIGHTBROWN}) {
    SCOPED_TRACE(line);
    const auto title = screen->add<ItemTitle>({}, line);
    title->setData(ItemDB::Item(urn, 9));
    settle();
    const auto labels = findAll<GameLabel>(title);
    const auto held = std::ranges::find_if(
        labels, [](const auto& label) { return label->text().starts_with("You have"); });
    ASSERT_NE(held, labels.end());
    // The red lies in the markup around the number, so the label's own colour is still that of the
    // line.
    EXPECT_THAT((*held)->text(),
                testing::HasSubstr(Common::setColorToString("9", AssetsPack::LABEL_RED)));
    EXPECT_EQ((*held)->color(), line);
    title->dispose();
  }
}

TEST_F(ItemPanels, AnItemWithoutARowOpensNothing) {
  const ExpectedFaults faults;
  showDefaultTooltip(ItemDB::Item(987654));
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(ItemPanels, DetailsTurnTheirPagesByDragging) {
  open(axe);
  tap("Details");
  EXPECT_FALSE(isShown<TooltipPane>());
  EXPECT_TRUE(shows("Moonlit Blades"));
  stage.drag({560, 250}, {240, 250});
  advance(1);
  EXPECT_TRUE(shows("Worn by"));
  EXPECT_TRUE(shows("Brannoc"));
  EXPECT_FALSE(shows("Goes into"));

  // Clears the axe's details away, so that the text looked for next can only come from the urn's.
  PopUpManager::removeAll();
  windows()->popUp(make<ItemDetailPane>(ItemDB::Item(urn)));
  settle();
  EXPECT_TRUE(shows(Lang::Level_Drop_Goods()));
}

TEST_F(ItemPanels, ASaleIsSentOnceAndNeverForLessThanOne) {
  open(urn, 1'000'000);
  tap("Sell");
  const auto chooser = findAll<NumberSelectePane>(stage.get()).at(0);
  // "MAX" and then "MIN" set 0, where Sell says why it sells nothing, as below it.
  tap(findText("MAX"));
  tap(findText("MIN"));
  EXPECT_EQ(chooser->current(), 0);
  for (const int count : {0, -3}) {
    if (count != 0) chooser->setCurrent(count);
    tap("Sell");
    EXPECT_TRUE(shows("Choose at least 1 to sell.")) << count;
    // Lets the message go before the next count is tried, or the second check could pass on the
    // first one's message.
    advance(3);
  }
  EXPECT_THAT(server.requests(), IsEmpty());

  chooser->setCurrent(1'000'000);
  tap("Sell");
  tap("Sell");
  // A million urns at 5000 each make 5,000,000,000, more than 32 bits hold. The second tap on Sell
  // finds the first sale still out and sends nothing.
  EXPECT_TRUE(shows("5000M"));
  ASSERT_THAT(server.requests(), ElementsAre("SellItem"));
  // After a reply of 0 the pane stays open, and the same chooser can sell again. The 35,000 below
  // closes it and is named as the proceeds.
  server.take<request::SellItem>().reply(0);

  chooser->setCurrent(7);
  tap("Sell");
  auto sale = server.take<request::SellItem>();
  EXPECT_EQ(sale.num, 7);
  sale.reply(35'000);
  EXPECT_FALSE(isShown<SellItemPane>());
  EXPECT_TRUE(shows("Sold for 35000 silver."));
}

TEST_F(ItemPanels, APreciousItemIsSoldOnlyAfterAsking) {
  open(grandElixir);
  // The first tap opens the chooser and the second raises the question. Cancelling returns to the
  // chooser, where Sell asks once more.
  tap("Sell");
  tap("Sell");
  tap("Cancel");
  EXPECT_THAT(server.requests(), IsEmpty());
  tap("Sell");
  tap("OK");
  EXPECT_EQ(server.take<request::SellItem>().itemID, grandElixir);
}

TEST_F(ItemPanels, AHeroFromAGiftIsRevealedBeforeTheRewards) {
  open(gift);
  tap("Use");
  EXPECT_FALSE(isShown<TooltipPane>());
  server.take<request::UseItem>().reply(
      0, RecordList<ResourceDB>{ResourceDB::create(Enums::eResourceType_Money, 500),
                                ResourceDB::create(Enums::eResourceType_PARTNER, -1, maelis)});
  // After one second the hero's reveal does not offer its OK yet; after two it can be tapped, and
  // only then do the rewards follow.
  advance(1);
  EXPECT_FALSE(shows("OK"));
  advance(1);
  EXPECT_EQ(findAll<ImageNumText0>(stage.get()).at(0)->text(), "kt");
  EXPECT_FALSE(isShown<GetRewardPane>());

  tap("OK");
  settle();
  EXPECT_FALSE(isShown<PartnerRewardEffect>());
  EXPECT_TRUE(shows("From the Traveller's Gift"));
}

TEST_F(ItemPanels, AVipCannotUseTheTrial) {
  // A copy of the gift's row under the trial's ID, so that the item can be used like a gift until
  // the VIP level forbids it.
  SheetItemData row = *SheetItemData::findByPK(gift);
  row.ID = trialVip;
  sheets.add(row);
  player()->VipLevel = 1;
  open(trialVip);
  tap("Use");
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(shows(Lang::UseLimitVipMsg()));
  EXPECT_TRUE(isShown<TooltipPane>());
}

// Feeds experience items to heroes from the picker that "Use" opens.
class Feeding : public ItemPanels {
 protected:
  // Caps heroes at level 10. Maelis, who is there already, can only fill up that level.
  Feeding() { sheets.add(SheetRoleLevelData{.Level = 10, .PartnerLevel = 10}); }

  void choose(int id, int count) {
    open(id, count);
    tap("Use");
  }

  /// For the first second and then so many steps.
  void hold(std::string_view hero, int steps) {
    stage.press(centerOf(hero));
    // A hold of n steps comes to n + 1 uses, so 3 steps are sent as 4. The extra 0.07 seconds keep
    // the end of the hold off the moment of a step.
    advance(1.07 + 0.1 * steps);
  }
};

TEST_F(Feeding, ATapUsesOneAndAHoldSendsAllAtOnce) {
  choose(elixir, 20);
  EXPECT_LT(centerOf("Maelis").x, centerOf("Brannoc").x);
  tap("Brannoc");
  auto first = server.take<request::UseItem>();
  EXPECT_EQ(std::tuple(first.itemId, first.num, first.targetId), std::tuple(elixir, 1, brannoc));
  first.reply(0, RecordList<ResourceDB>{});
  EXPECT_TRUE(shows("×1"));

  hold("Brannoc", 5);
  stage.press(centerOf("Maelis"), 1);
  stage.release(centerOf("Maelis"), 1);
  EXPECT_THAT(server.requests(), IsEmpty());
  // The count starts afresh after the accepted tap: 1 + 5 steps make 6, not 7.
  EXPECT_TRUE(shows("×6"));
  stage.release(centerOf("Brannoc"));
  EXPECT_EQ(server.take<request::UseItem>().num, 6);
}

TEST_F(Feeding, TapsWhileAUseIsOutUseNothingMore) {
  choose(elixir, 20);
  tap("Brannoc");
  tap("Brannoc");
  hold("Brannoc", 3);
  stage.release(centerOf("Brannoc"));
  auto first = server.take<request::UseItem>();
  EXPECT_EQ(first.num, 1);
  EXPECT_THAT(server.requests(), IsEmpty());
  first.reply(1, RecordList<ResourceDB>{});
  tap("Brannoc");
  // A tap sends 1 even after a refusal; a hold carries the refused count along, as the next test
  // shows.
  EXPECT_EQ(server.take<request::UseItem>().num, 1);
}

TEST_F(Feeding, ARefusedUseStaysCountedIntoTheNextHoldAndTheCardShowsTheHeroAgain) {
  choose(elixir, 20);
  Ref<HeroExpCard> card;
  for (const auto& cell : findAll<RoleIconCell>(stage.get())) {
    if (cell->item()->RoleId == brannoc) card = findAll<HeroExpCard>(cell).at(0);
  }
  ASSERT_TRUE(card);
  const int level = card->shownLevel();
  hold("Brannoc", 3);
  // The card runs ahead of the server: it shows the hero's gain during the hold, and the refusal
  // takes it back.
  EXPECT_GT(card->shownLevel(), level);
  stage.release(centerOf("Brannoc"));
  auto refused = server.take<request::UseItem>();
  EXPECT_EQ(refused.num, 4);
  refused.reply(1, RecordList<ResourceDB>{});
  EXPECT_EQ(card->shownLevel(), level);
  hold("Brannoc", 3);
  stage.release(centerOf("Brannoc"));
  // The 4 refused and the 4 of this hold.
  EXPECT_EQ(server.take<request::UseItem>().num, 8);
}

TEST_F(Feeding, ASecondFingerOnTheHeldHeroNeitherRestartsNorDoublesTheHold) {
  choose(elixir, 20);
  stage.press(centerOf("Brannoc"));
  advance(0.5);
  stage.press(centerOf("Brannoc"), 1);
  // The first finger's second runs on: four steps by now, and none for the second finger.
  advance(0.57 + 0.1 * 4);
  stage.release(centerOf("Brannoc"), 1);
  advance(0.2);
  EXPECT_THAT(server.requests(), IsEmpty());
  stage.release(centerOf("Brannoc"));
  // The hold lasts 0.5 + 0.97 + 0.2 = 1.67 seconds, which is six steps and so 7 uses. Restarted by
  // the second finger, it would have come to 2.
  EXPECT_EQ(server.take<request::UseItem>().num, 7);
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Feeding, AHoldThatHasSentSendsNothingMoreWhenTheFingerLifts) {
  choose(elixir, 3);
  // Eight steps would make 9, but the bag holds 3, so the request goes out while the finger is
  // still down.
  hold("Brannoc", 8);
  auto request = server.take<request::UseItem>();
  EXPECT_EQ(request.num, 3);
  // Refused before the lift: the bag still holds the three.
  request.reply(1, RecordList<ResourceDB>{});
  stage.release(centerOf("Brannoc"));
  EXPECT_THAT(server.requests(), IsEmpty());
  // The next touch is a tap of its own.
  tap("Brannoc");
  EXPECT_EQ(server.take<request::UseItem>().num, 1);
}

TEST_F(Feeding, AHoldStopsWhenTheBagIsEmpty) {
  choose(elixir, 3);
  hold("Brannoc", 8);
  auto request = server.take<request::UseItem>();
  EXPECT_EQ(request.num, 3);
  // Pushed before the reply, so that the bag is already empty when the use ends.
  give(elixir, 0);
  request.reply(0, RecordList<ResourceDB>{});
  stage.release(centerOf("Brannoc"));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(shows("no Minor Elixir left"));
}

TEST_F(Feeding, AHoldStopsAtThePlayersLevel) {
  choose(grandElixir, 9);
  hold("Maelis", 4);
  auto request = server.take<request::UseItem>();
  // The hold asks for 5, but one grand elixir fills Maelis's level, and the request is sent at
  // that point.
  EXPECT_EQ(request.num, 1);
  server.push().UpdatedPartnerExp(maelis, 10, 410);
  request.reply(0, RecordList<ResourceDB>{});
  stage.release(centerOf("Maelis"));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(shows(Lang::Bag_IsMaxLevel()));
}

TEST_F(Feeding, APlayerLevelWithoutARowFeedsNoHero) {
  // No row of the role levels has this level, so there is no cap to read, and heroes count as
  // fully grown.
  player()->Level = 997;
  choose(elixir, 3);
  tap("Brannoc");
  hold("Brannoc", 3);
  stage.release(centerOf("Brannoc"));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(shows(Lang::Bag_IsMaxLevel()));
}

}  // namespace
}  // namespace pelor::test
