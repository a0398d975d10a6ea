#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetGoodsData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/records/MarketItemDB.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LevelWin.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/guild/GuildLayer.h"
#include "ui/hall/HallScene.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/shop/BuyItemContent.h"
#include "ui/shop/ShopListCell.h"
#include "ui/shop/ShopListLayer.h"
#include "ui/shop/ShopOpenPane.h"
#include "ui/shop/ShopsCell.h"
#include "ui/shop/ShopsLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/shops/BuyPanel.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/shops/SoldPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::shop::ShopListLayer;
using ui::shop::ShopOpenPane;
using ui::shop::ShopsCell;
using ui::shop::ShopsLayer;

constexpr int gemCutterIlsa = 8;
constexpr int merchantTobin = 12;
constexpr int stewardPell = 28;

/// The shops of the town, reached by walking to their keepers.
class Shops : public testing::Test, public Journey {
 protected:
  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }
  Ref<UnitData> avatar() const { return hall() ? hall()->playerRole() : nullptr; }
  bool isWalking() const {
    return avatar()->moveMgr()->moveDirection() != MoveManager::MOVEDIRECTION_STOP;
  }
  void arrive() {
    waitUntil([&] { return !isWalking(); });
    wait(0.2);
  }

  void enterTheTown() {
    enterAsVeteran();
    waitUntil([&] { return avatar() && hall()->isOnStage(); });
    wait(1);
  }

  void visit(int id) { ASSERT_TRUE(walkToNpc(*this, id)); }

  template <class Screen>
  Ref<Screen> shown() const {
    const auto found = findAll<Screen>(stage.get());
    return found.empty() ? nullptr : found.back();
  }
  Ref<ShopsCell> cell(int index) const {
    return refCast<ShopsCell>(shown<ShopsLayer>()->grid()->list()->rowAt(index));
  }
  /// The goods ids of the grid.
  std::set<int> shownGoods() const {
    std::set<int> ids;
    for (int i = 0; i < 8; ++i) {
      if (const auto shown = cell(i); shown && shown->item()) ids.insert(shown->item()->ID);
    }
    return ids;
  }
  /// How many of `after` were not among `before`.
  static int newAmong(const std::set<int>& before, const std::set<int>& after) {
    std::vector<int> added;
    std::ranges::set_difference(after, before, std::back_inserter(added));
    return static_cast<int>(added.size());
  }
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }
  /// The toast that says what the goods of the cell brought.
  static std::string boughtWord(ShopsCell& cell) {
    const auto& goods = cell.goods()->item();
    return fmt::format("You gain {} ×{}", goods->name(), goods->Num.value());
  }
  Ref<DisplayObject> buyButton() const {
    return findAll<ui::shop::BuyItemContent>(stage.get()).at(0)->panel()->buttons().at(0);
  }
  /// A goods in view, not sold, priced in silver.
  Ref<ShopsCell> silverCell() const {
    for (int i = 0; i < 8; ++i) {
      const auto shown = cell(i);
      if (shown && shown->item() && shown->item()->isSold == 0 && shown->goods()->price() > 0 &&
          shown->goods()->currencyType() == Enums::eResourceType_Money)
        return shown;
    }
    return nullptr;
  }
  void openMarket() {
    visit(merchantTobin);
    waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPS); });
    waitUntil([&] { return shown<ShopsLayer>() && shown<ShopsLayer>()->grid(); });
    wait(0.5);
  }
};

TEST_F(Shops, TheMarketSellsJunkBuysOnceAStampFallsAndRefreshesAgainstVoucherOrGold) {
  enterTheTown();
  auto& server = sandbox.game->visit();
  server.addItem(10, 2);
  server.addItem(12, 5);
  openMarket();
  EXPECT_EQ(shown<ShopsLayer>()->shopType(), 1);
  // The market has a title of its own, apart from the shop hub's, which opens it too.
  EXPECT_TRUE(shows(Lang::Common_Shop()));
  EXPECT_NE(Lang::Common_Shop(), Lang::BurningExpedition_Shop());
  const auto pane = shown<SoldPane>();
  ASSERT_TRUE(pane);
  EXPECT_THAT(pane->saleList(), testing::ElementsAre(10, 2, 12, 5));
  const int silver = player()->Money;
  tap("Sell");
  waitUntil([&] { return player()->Money == silver + 2700; });
  EXPECT_FALSE(shown<SoldPane>());
  EXPECT_EQ(server.countOf(10), 0);

  // Two fast taps buy once; the stamp falls from above.
  wait(1);
  tap(cell(1));
  wait(0.5);
  const Point at = buyButton()->globalBounds().center();
  stage.tap(at);
  stage.tap(at);
  waitUntil([&] { return cell(1)->showsSold(); });
  EXPECT_EQ(heard<sandbox::request::BuyMarketGoods>(), 1);
  EXPECT_GT(cell(1)->stamp()->scaleX(), 1);
  wait(0.5);
  EXPECT_EQ(cell(1)->stamp()->scaleX(), 1);
  // Beside the stamp, a word of what was bought.
  waitFor(boughtWord(*cell(1)));

  // A discount in force prices every goods at its rate, rounded up, with the badge.
  sandbox.game->act("events.discount", {"5", "75"});
  wait(0.5);
  tap(shown<ShopsLayer>()->windowClose());
  wait(0.5);
  openMarket();
  const auto row = SheetGoodsData::findByPK(cell(0)->item()->ID);
  ASSERT_TRUE(row);
  EXPECT_EQ(cell(0)->price()->count(), static_cast<int>(std::ceil(row->Num * 0.75)));
  EXPECT_TRUE(cell(0)->badge());

  // The veteran's one voucher goes at once, for eight goods that the last ones left out.
  ASSERT_EQ(Global::bagMgr()->getItemCountById(270), 1);
  const auto before = shownGoods();
  const int gold = player()->Gold;
  tap(shown<ShopsLayer>()->refreshButton());
  waitUntil([&] { return Global::bagMgr()->getItemCountById(270) == 0; });
  waitUntil([&] { return heard<sandbox::request::RefreshMarketGoods>() == 1; });
  wait(0.5);
  EXPECT_EQ(newAmong(before, shownGoods()), 8) << "the refresh offered goods of the last cycle";

  // Without vouchers the price is asked, with today's count, and paid; the next play day begins
  // the count again.
  tap(shown<ShopsLayer>()->refreshButton());
  waitFor("Refresh the goods? Cost: 50 gold. Refreshed today: 1.");
  tap("OK");
  waitUntil([&] { return heard<sandbox::request::RefreshMarketGoods>() == 2; });
  waitUntil([&] { return player()->Gold == gold - 50; });
  wait(0.5);

  // Goods beyond the silver: the currency's name, and nothing sent. A tap beside the tooltip
  // takes it away.
  sandbox.game->act("heroes.wealth", {"0", std::to_string(player()->Gold.value())});
  waitUntil([&] { return player()->Money == 0; });
  const auto dear = silverCell();
  ASSERT_TRUE(dear);
  tap(dear);
  wait(0.5);
  tap(buyButton());
  waitFor(SheetResourceTypeData::findByPK(Enums::eResourceType_Money)->Name + Lang::Not_Enough());
  EXPECT_EQ(heard<sandbox::request::BuyMarketGoods>(), 1);
  stage.tap(Point{5, 5});
  waitUntil([&] { return findAll<ui::shop::BuyItemContent>(stage.get()).empty(); });
  wait(0.5);

  sandbox.game->advance(std::chrono::hours(24));
  wait(1);
  tap(shown<ShopsLayer>()->refreshButton());
  waitFor("Refresh the goods? Cost: 50 gold. Refreshed today: 0.");
}

TEST_F(Shops, AGuildMemberBuysAndRefreshesInTheGuildShop) {
  enterTheTown();
  // The guild's slot of the town's menu, then the shop of the guild window.
  const auto& pictures = findAll<GameImageButton>(stage.get());
  if (std::ranges::count(pictures, "hall/menu2", &GameImageButton::url) > 0) {
    tapPicture("hall/menu2");
    wait(0.5);
  }
  tapPicture("hall/8");
  waitUntil([&] { return shown<ui::guild::GuildLayer>() != nullptr; });
  wait(0.5);
  tap(Lang::ZMBShopBtn());
  waitUntil([&] { return shown<ShopsLayer>() && shown<ShopsLayer>()->grid(); });
  wait(0.5);
  ASSERT_EQ(shown<ShopsLayer>()->shopType(), Enums::ShopType_Guild);
  // Titled as the guild's own shop, not as the market.
  EXPECT_TRUE(shows(Lang::Guild_Shop()));
  EXPECT_FALSE(shows(Lang::Common_Shop()));
  // Two rows of four fill its grid, which cells fill a column at a time.
  for (int index = 0; index < 8; ++index) EXPECT_TRUE(cell(index)) << index;

  const auto before = shownGoods();
  const int seals = player()->GuildMoney;
  const int price = cell(0)->goods()->price();
  ASSERT_GT(price, 0);
  tap(cell(0));
  wait(0.5);
  tap(buyButton());
  waitUntil([&] { return cell(0)->showsSold(); });
  EXPECT_EQ(player()->GuildMoney, seals - price);
  // Beside the stamp, a word of what the seals bought.
  waitFor(boughtWord(*cell(0)));
  EXPECT_FALSE(shows(Lang::Shop_Close()));

  tap(shown<ShopsLayer>()->refreshButton());
  waitFor("Refresh the goods? Cost: 10 guild seals. Refreshed today: 0.");
  tap("OK");
  waitUntil([&] { return heard<sandbox::request::RefreshMarketGoods>() == 1; });
  waitUntil([&] { return !cell(0)->showsSold(); });
  EXPECT_EQ(player()->GuildMoney, seals - price - 10);
  EXPECT_FALSE(shows(Lang::Shop_Close()));
  // New goods, not the eight of before in other places.
  EXPECT_GE(newAmong(before, shownGoods()), 4);

  // The guild window opens its shop without a way back to it: the close leads to the town.
  tap(shown<ShopsLayer>()->windowClose());
  waitUntil([&] { return !Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPS); });
  wait(1);
  EXPECT_EQ(shown<ui::guild::GuildLayer>(), nullptr);
}

TEST_F(Shops, TheHubOpensTheMysticShopForGoodAndLeadsToIt) {
  enterTheTown();
  sandbox.game->act("vip.set", {"8"});
  wait(0.5);
  visit(stewardPell);
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPLIST); });
  wait(0.5);
  const auto hub = shown<ShopListLayer>();
  const auto& cards = hub->cards();
  ASSERT_EQ(cards.size(), 3U);
  EXPECT_TRUE(cards[1]->openButton());
  EXPECT_FALSE(cards[2]->openButton());
  const int gold = player()->Gold;
  tap(cards[1]->openButton());
  waitFor("Keep the Mystic Shop open for good, for 498 gold?");
  tap("OK");
  waitUntil([&] { return cards[1]->picture()->url() == "shops/2"; });
  EXPECT_EQ(player()->Gold, gold - 498);
  EXPECT_EQ(Global::dataMgr()->getShopStateByShopType(2)->MarketState, MarketStateDB::open);

  tap(cards[1]->picture());
  waitUntil([&] { return shown<ShopsLayer>() && shown<ShopsLayer>()->grid(); });
  EXPECT_EQ(shown<ShopsLayer>()->shopType(), 2);
  wait(0.5);

  // A refresh brings goods that the last ones left out, not the same eight again. The veteran's
  // one voucher goes at once.
  const auto before = shownGoods();
  EXPECT_EQ(before.size(), 8U);
  ASSERT_EQ(Global::bagMgr()->getItemCountById(275), 1);
  tap(shown<ShopsLayer>()->refreshButton());
  waitUntil([&] { return heard<sandbox::request::RefreshMarketGoods>() == 1; });
  waitUntil([&] { return Global::bagMgr()->getItemCountById(275) == 0; });
  wait(0.5);
  const auto after = shownGoods();
  EXPECT_EQ(after.size(), 8U);
  EXPECT_EQ(newAmong(before, after), 8) << "the refresh offered goods of the last cycle again";

  // Then a refresh asks for a mystic scroll, and takes it.
  const int scrolls = Global::bagMgr()->getItemCountById(Enums::ITEMID_MYSTICALSCROLL);
  ASSERT_GT(scrolls, 0);
  tap(shown<ShopsLayer>()->refreshButton());
  waitFor("Refresh the goods? Cost: 1 Mystic Scroll. Refreshed today: 1.");
  tap("OK");
  waitUntil([&] { return heard<sandbox::request::RefreshMarketGoods>() == 2; });
  waitUntil([&] {
    return Global::bagMgr()->getItemCountById(Enums::ITEMID_MYSTICALSCROLL) == scrolls - 1;
  });

  tap(shown<ShopsLayer>()->windowClose());
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPLIST); });
}

TEST_F(Shops, TheGemCutterTellsTheWayInThatTheHubsClosedCardTells) {
  enterTheTown();  // the veteran, below the gem shop's VIP level
  ASSERT_LT(Global::dataMgr()->playerVipLevel(), 11);
  visit(stewardPell);
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPLIST); });
  wait(0.5);
  const auto card = refCast<GameLabel>(shown<ShopListLayer>()->cards().at(2)->line());
  ASSERT_TRUE(card);
  const std::string cardSays = card->text();
  EXPECT_EQ(cardSays, Lang::Combat_Open());
  tap(shown<ShopListLayer>()->windowClose());
  wait(0.5);

  visit(gemCutterIlsa);
  const std::string keeperSays = Common::Substitute(Lang::OpenShopMsg(), 11, Lang::Gem_Shop());
  waitFor(keeperSays);
  // The card's words, within the keeper's: opened for a while after a fight, besides for good
  // from a VIP level, which the keeper names, and for gold, which the keeper then asks.
  const auto clause = cardSays.find(';');
  ASSERT_NE(clause, std::string::npos) << cardSays;
  std::string rule = cardSays.substr(0, clause);
  rule[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rule[0])));
  EXPECT_THAT(keeperSays, testing::HasSubstr(rule))
      << "the keeper names only the VIP level, as if no fight ever opened the shop";
  EXPECT_THAT(cardSays.substr(clause), testing::HasSubstr("VIP level"))
      << "the card does not say that the VIP level keeps the shop open";
  EXPECT_THAT(cardSays.substr(clause), testing::HasSubstr("gold"))
      << "the card says that the VIP level alone keeps the shop open, as if for nothing";
}

// A win opens the mystic shop for a second, and the player lingers over its notice: the notice
// walks him to the Mystic Trader, who then tells the way in, as the hub's locked card does, rather
// than showing goods that the shop would refuse to sell.
TEST_F(Shops, TheMysticTraderWhoseShopsTimeHasRunOutTellsTheWayIn) {
  enterTheTown();  // the veteran, below the mystic shop's VIP level
  ASSERT_LT(Global::dataMgr()->playerVipLevel(), 8);
  sandbox.game->act("shops.open", {std::to_string(Enums::ShopType_Mystical), "1"});
  winALevel(*this);
  waitUntil([&] { return shown<ShopOpenPane>() != nullptr; });
  wait(2);
  tap(Lang::Go_Now());
  waitFor(Common::Substitute(Lang::OpenShopMsg(), 8, Lang::Mystical_Shop()));
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPS));
  constexpr int mysticTrader = 11;
  EXPECT_NEAR(avatar()->moveMgr()->position().x, SheetNPCData::findByPK(mysticTrader)->PosX, 120);
}

/// A shop that a win opens for a while, and the keeper its notice walks to.
struct Notice {
  int shopType;
  int keeper;
  std::string_view name;
};

class ShopNotices : public Shops, public testing::WithParamInterface<Notice> {};

TEST_P(ShopNotices, AWinOpensTheShopForAWhileAndItsNoticeLeadsToItsKeeper) {
  const Notice notice = GetParam();
  enterAsNewcomer();
  waitUntil([&] { return avatar() && hall()->isOnStage(); });
  // The shops that are open for good are not opened for a while: their notice would send the
  // player to a shop already open, and take the slot of the notice of one that has just opened.
  for (const int always :
       {Enums::ShopType_Money, Enums::ShopType_Expedition, Enums::ShopType_Arena})
    EXPECT_THROW(sandbox.game->act("shops.open", {std::to_string(always), "7300"}), Error)
        << always;
  // Two hours, and the minutes that the fight and its result take.
  sandbox.game->act("shops.open", {std::to_string(notice.shopType), "7300"});
  winALevel(*this);
  waitUntil([&] { return shown<ShopOpenPane>() != nullptr; });
  wait(0.5);
  EXPECT_TRUE(shows(ShopOpenPane::nameOf(notice.shopType) + Lang::Open_At_Time()));
  EXPECT_TRUE(shows("stays open for at least 2h more. "));
  // It sends the player to the hub by the hub's own title.
  EXPECT_EQ(Lang::Shop_Interface(), Lang::BurningExpedition_Shop());

  // The hall comes back, and the avatar walks to the keeper, whose shop opens on arrival.
  tap(Lang::Go_Now());
  waitUntil([&] { return isWalking(); });
  waitUntil([&] { return shown<ShopsLayer>() && shown<ShopsLayer>()->grid(); });
  EXPECT_EQ(shown<ShopsLayer>()->shopType(), notice.shopType);
  EXPECT_FALSE(shown<ShopOpenPane>());
  const auto keeper = SheetNPCData::findByPK(notice.keeper);
  ASSERT_TRUE(keeper);
  EXPECT_NEAR(avatar()->moveMgr()->position().x, keeper->PosX, 120);
}

// A win that opens a shop and raises the player's level: the pop-up of the new level waits for the
// notice, which would otherwise give way to it in the one tooltip slot before it is read.
TEST_F(Shops, TheNoticeOfAShopThatAWinOpenedStaysWhenTheSameWinRaisesTheLevel) {
  enterAsVeteran();
  waitUntil([&] { return avatar() && hall()->isOnStage(); });
  Player& held = sandbox.game->visit().player();
  held.Exp = SheetRoleLevelData::findByPK(held.Level)->NeedExp - 1;
  const int level = held.Level;
  sandbox.game->act("shops.open", {std::to_string(Enums::ShopType_Mystical), "7300"});
  winALevel(*this);
  waitUntil([&] { return shown<ShopOpenPane>() != nullptr; });
  wait(3);
  EXPECT_GT(player()->Level, level);
  EXPECT_TRUE(shown<ShopOpenPane>());
  EXPECT_FALSE(shown<ui::prompts::LevelUpTip>());
  tap(Lang::Go_After());
  waitUntil([&] { return shown<ui::prompts::LevelUpTip>() != nullptr; });
  EXPECT_FALSE(shown<ShopOpenPane>());
}

INSTANTIATE_TEST_SUITE_P(Of, ShopNotices,
                         testing::Values(Notice{Enums::ShopType_Gem, 8, "GemShop"},
                                         Notice{Enums::ShopType_Mystical, 11, "MysticShop"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelor::test
