#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "engine/base/CountedApart.h"
#include "engine/runtime/Http.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/PushRechargeDB.h"
#include "game/records/PushRechargeInfoDB.h"
#include "game/records/ResourceDB.h"
#include "game/services/passport/PHPrpc.h"
#include "tests/support/journey/HallStandstill.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/ScriptedStore.h"
#include "tests/support/runtime/TemporaryFolder.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/recharge/PushRecharger.h"
#include "ui/recharge/RechargeLoading.h"
#include "ui/recharge/RechargeReward.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/recharge/VipHallButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

/// The veteran buys gold, once by the web checkout of the English edition and once at the store
/// of the German one, and the server's pushes alone bring the gold.
class Recharge : public testing::Test, public Journey {
 protected:
  /// Taps the gold of the hall's strip, which leads to the goods.
  void openGoods() {
    tap(std::to_string(gold()));
    waitFor("620 gold");
  }

  /// Visits a page as the player's browser would.
  void visit(const std::string& address) {
    bool done = false;
    const auto transfer = HttpTransfer::fetch(
        {.url = address}, {client.get(), [&](const HttpResponse&) { done = true; }});
    waitUntil([&] { return done; });
  }

  int gold() const { return player()->Gold; }

  /// The veteran as one who has never bought gold, whom the first purchase brings its gift: the
  /// server tells the client so.
  void neverBought() {
    sandbox.game->visit().push().UpdateFirstRechargeInfo(
        sandbox.game->visit().player().FirstRecharge = 0);
    waitUntil([&] { return player()->FirstRecharge == 0; });
  }

  /// Whether a purchase's overlay is shown.
  bool waiting() const { return !findAll<ui::recharge::RechargeLoading>(stage.get()).empty(); }
};

TEST_F(Recharge, TheWebCheckoutOpensThePayPageAndThePaymentComesByPush) {
  enterAsVeteran();
  neverBought();
  const int before = gold();
  const int experience = player()->VipExp;
  openGoods();
  tap("620 gold");
  waitUntil([&] { return !runtime.application().openedAddresses.empty(); });
  const std::string page = runtime.application().openedAddresses.back();
  EXPECT_THAT(page, testing::StartsWith(sandbox.web.url() + "/checkout?order="));
  // Nothing is credited until the player has paid.
  wait(1);
  EXPECT_EQ(gold(), before);
  EXPECT_TRUE(shows(Lang::CreateOrder()));

  visit(page);
  waitUntil([&] { return gold() == before + 700; });
  EXPECT_EQ(sandbox.checkoutsPaid, 1);
  waitFor(Lang::RechargeSuccess());
  EXPECT_FALSE(shows(Lang::CreateOrder()));
  EXPECT_GT(player()->VipExp, experience);

  // The first purchase has opened its gift in the place of the VIP window.
  waitFor(Lang::Gift_Bag2());
  EXPECT_THAT(findAll<ui::recharge::VIPLayer>(stage.get()), testing::IsEmpty());
  tap(Lang::Gift_Bag2());
  waitUntil([&] { return player()->FirstRecharge == -1; });

  // A page visited again pays nothing more.
  visit(page);
  wait(1);
  EXPECT_EQ(sandbox.checkoutsPaid, 1);

  // What a payment makes of the world is the sandbox's, counted apart from the client's objects.
  const sandbox::Visit& served = sandbox.game->visit();
  const std::size_t all = Object::liveCount();
  const std::size_t apart = CountedApart::liveCount();
  sandbox.web.onPaid({.orderId = "counted apart",
                      .serverId = served.serverId,
                      .account = served.account,
                      .goodsId = 3});
  EXPECT_EQ(sandbox.checkoutsPaid, 2);
  EXPECT_GT(Object::liveCount(), all);
  EXPECT_EQ(Object::liveCount() - all, CountedApart::liveCount() - apart);
}

// A purchase that raises the VIP level names the level reached 2 s after the purchase's own word,
// over whatever the player has gone to meanwhile: a player who leaves the goods at once reads it
// over the town.
TEST_F(Recharge, ARisenVipLevelIsToldOverTheTownWhenTheGoodsAreLeftAtOnce) {
  enterAsVeteran();
  Player& served = sandbox.game->visit().player();
  const auto next = SheetVipLevelData::findByPK(served.VipLevel + 1);
  ASSERT_TRUE(next);
  served.VipExp = next->RechargeAmount - 1;
  openGoods();
  tap("620 gold");
  waitUntil([&] { return !runtime.application().openedAddresses.empty(); });
  visit(runtime.application().openedAddresses.back());
  waitFor(Lang::RechargeSuccess());
  tap(WayOut::find(*findAll<ui::recharge::VIPLayer>(stage.get()).back()));
  wait(0.5);
  EXPECT_FALSE(WindowManager::isOen);
  waitUntil([&] {
    return std::ranges::any_of(visibleTexts(), [](const std::string& text) {
      return text.starts_with("You have risen to VIP ");
    });
  });
}

// The veteran's purchases brought it to VIP 6 and keep its month card running: the gold window
// offers it no first-purchase gift, which it claimed long ago.
TEST_F(Recharge, TheVeteranWhoHasBoughtGoldIsOfferedNoFirstPurchaseGift) {
  enterAsVeteran();
  EXPECT_EQ(player()->VipLevel, 6);
  openGoods();
  const auto shown = findAll<ui::recharge::VIPLayer>(stage.get());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shows("Month card"));
  EXPECT_TRUE(shows("Time left: 40d"));
  EXPECT_FALSE(shown.front()->showsBanner());
}

// The VIP window measures what is missing against the next level: the experience must lie within
// the level, also when the operator sets the level.
TEST_F(Recharge, TheVipWindowCountsFromTheLevelThatTheOperatorSets) {
  enterAsVeteran();
  sandbox.game->act("vip.set", {"2"});
  waitUntil([&] { return player()->VipLevel == 2; });
  openGoods();
  // VIP 2 is reached at 400 and VIP 3 at 900.
  EXPECT_THAT(visibleTexts(), testing::Contains(testing::HasSubstr("500 more for VIP 3")));
}

TEST_F(Recharge, ARefusedCheckoutOrOneThatIsNoWebPageLeavesNothingOverTheGoods) {
  enterAsVeteran();
  openGoods();
  sandbox.web.setCheckoutReply("[5]");
  tap("620 gold");
  waitFor(Lang::RechargeFaild() + "e:5");
  EXPECT_FALSE(waiting());

  // A refusal that names its reason shows the reason as it stands.
  sandbox.web.setCheckoutReply(R"(["busy"])");
  wait(3);
  tap("620 gold");
  waitFor(Lang::RechargeFaild() + "e:busy");
  EXPECT_FALSE(waiting());

  // Nor does a page over plain http to another machine, where anyone on the way could read
  // what the player types.
  for (const char* reply :
       {R"([100, "file:///etc/passwd"])", R"([100, "http://pay.example/checkout?order=1"])"}) {
    sandbox.web.setCheckoutReply(reply);
    wait(3);
    tap("620 gold");
    waitFor(Lang::RechargeFaild());
    EXPECT_FALSE(waiting()) << reply;
  }
  EXPECT_TRUE(runtime.application().openedAddresses.empty());
}

// A pay service that does not answer, or answers what no one can read, may still be making the
// order: the goods stay under "Making your order…", never bare as if nothing had been asked, until
// the player closes the window. Opened again, they can be bought.
TEST_F(Recharge, APayServiceThatDoesNotAnswerLeavesTheOrderBeingMadeUntilTheWindowCloses) {
  enterAsVeteran();
  openGoods();
  const auto payService = Global::php()->payURLs;
  for (auto& [world, address] : Global::php()->payURLs) address = "http://127.0.0.1:1/pay";
  tap("620 gold");
  wait(2);
  EXPECT_TRUE(waiting());
  EXPECT_TRUE(shows(Lang::CreateOrder()));

  Global::php()->payURLs = payService;
  sandbox.web.setCheckoutReply("<html>Down for repairs</html>");
  tap(WayOut::find(*findAll<ui::recharge::VIPLayer>(stage.get()).back()));
  wait(1);
  openGoods();
  EXPECT_FALSE(waiting());
  tap("620 gold");
  waitUntil([&] { return !sandbox.web.lastCheckoutForm().empty(); });
  wait(2);
  EXPECT_TRUE(waiting());
  EXPECT_TRUE(shows(Lang::CreateOrder()));
  // Nor can a reply that is JSON but no list of values.
  sandbox.web.setCheckoutReply(R"({"order":"made"})");
  tap(WayOut::find(*findAll<ui::recharge::VIPLayer>(stage.get()).back()));
  wait(1);
  openGoods();
  tap("620 gold");
  wait(2);
  EXPECT_TRUE(waiting()) << "a reply that is no list";
  EXPECT_TRUE(shows(Lang::CreateOrder())) << "a reply that is no list";
  // The pay service's own error is told, and the order may still be under way as well.
  sandbox.web.setCheckoutReply(R"(["err10000","Closed today"])");
  tap(WayOut::find(*findAll<ui::recharge::VIPLayer>(stage.get()).back()));
  wait(1);
  openGoods();
  tap("620 gold");
  waitFor("Closed today");
  EXPECT_TRUE(waiting()) << "the pay service's own error";
  EXPECT_TRUE(runtime.application().openedAddresses.empty());

  sandbox.web.setCheckoutReply("");
  tap(WayOut::find(*findAll<ui::recharge::VIPLayer>(stage.get()).back()));
  wait(1);
  openGoods();
  tap("620 gold");
  waitUntil([&] { return runtime.application().openedAddresses.size() == 1; });
}

TEST_F(Recharge, WithoutABrowserThePlayerIsToldAndTheGoodsCanBeBoughtAgain) {
  runtime.application().hasBrowser = false;
  enterAsVeteran();
  openGoods();
  tap("620 gold");
  waitFor(Lang::BrowserNotOpened());
  EXPECT_FALSE(waiting());
  EXPECT_FALSE(shows(Lang::CreateOrder()));

  // With a browser at last, the same goods lead to the page.
  runtime.application().hasBrowser = true;
  wait(3);
  tap("620 gold");
  waitUntil([&] { return runtime.application().openedAddresses.size() == 2; });
  wait(1);
  EXPECT_TRUE(shows(Lang::CreateOrder()));
}

// A desktop without an opener refuses the page at once: the player hears that no browser could
// open it, not that the purchase failed, and may tap the goods again.
TEST_F(Recharge, ADesktopWithoutAnOpenerSaysNoBrowserCouldOpenThePage) {
  enterAsVeteran();
  openGoods();
  TemporaryFolder noPrograms;
  const char* const path = std::getenv("PATH");
  const std::string kept = path ? path : "";
  setenv("PATH", noPrograms.path().c_str(), 1);
  runtime.application().launchesOpener = true;
  tap("620 gold");
  wait(1);
  setenv("PATH", kept.c_str(), 1);
  EXPECT_TRUE(shows(Lang::BrowserNotOpened()));
  EXPECT_FALSE(shows(Lang::RechargeFaild()));
  EXPECT_FALSE(waiting());
  EXPECT_FALSE(shows(Lang::CreateOrder()));
}

// An opener that looks for a browser a while finds none only after the player has left the goods:
// the player is told all the same.
TEST_F(Recharge, WithoutABrowserThePlayerIsToldAlsoAfterLeavingTheGoods) {
  runtime.application().hasBrowser = false;
  runtime.application().reportsAfterMillis = 2000;
  enterAsVeteran();
  openGoods();
  tap("620 gold");
  waitUntil([&] { return runtime.application().openedAddresses.size() == 1; });
  tap(WayOut::find(*findAll<ui::recharge::VIPLayer>(stage.get()).back()));
  waitUntil([&] { return findAll<ui::recharge::VIPLayer>(stage.get()).empty(); });
  EXPECT_FALSE(shows(Lang::BrowserNotOpened()));
  waitFor(Lang::BrowserNotOpened());
}

// The page that no browser could show is still the order's: the player who pays it there is told
// of the gold, both while the goods are shown and once back in the town.
TEST_F(Recharge, AnOrderPaidOnItsPageAfterTheBrowserFailedIsToldWhenItIsCredited) {
  runtime.application().hasBrowser = false;
  enterAsVeteran();
  for (const bool goodsShown : {true, false}) {
    SCOPED_TRACE(goodsShown ? "over the goods" : "in the town");
    const int before = gold();
    openGoods();
    // Once gold has been bought, the goods open with the rewards of the bigger purchases over them.
    wait(1);
    for (const auto& rewards : findAll<ui::recharge::RechargeReward>(stage.get())) {
      tap(WayOut::find(*rewards));
    }
    wait(1);
    tap("620 gold");
    waitFor(Lang::BrowserNotOpened());
    const std::string page = runtime.application().openedAddresses.back();
    if (!goodsShown) {
      tap(WayOut::find(*findAll<ui::recharge::VIPLayer>(stage.get()).back()));
      waitUntil([&] { return findAll<ui::recharge::VIPLayer>(stage.get()).empty(); });
    }
    wait(3);
    visit(page);
    waitUntil([&] { return gold() == before + 700; });
    waitFor(Lang::RechargeSuccess());
    if (!goodsShown) continue;
    tap(WayOut::find(*findAll<ui::recharge::VIPLayer>(stage.get()).back()));
    wait(1);
  }
}

// A newcomer taps the first purchase's gift in the town: its "Buy gold" leads to the goods, the
// gift's window giving way to them as it is made to. A pack bought there without a browser says so,
// and the goods stay under the player, ready to be bought again.
TEST_F(Recharge, FromTheFirstPurchasesGiftAPackWithoutABrowserIsToldOverTheGoods) {
  runtime.application().hasBrowser = false;
  enterAsNewcomer();
  ASSERT_EQ(player()->FirstRecharge, 0);
  const auto gift = findAll<ui::recharge::VipHallButton>(stage.get());
  ASSERT_EQ(gift.size(), 1u);
  tap(gift[0]);
  waitUntil(
      [] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_FIRST_RECHARGE_LAYER); });
  tap(Lang::Activity_GotoCharge());
  waitFor("180 gold");
  EXPECT_FALSE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_FIRST_RECHARGE_LAYER));
  tap("180 gold");
  waitFor(Lang::BrowserNotOpened());
  EXPECT_EQ(runtime.application().openedAddresses.size(), 1u);
  EXPECT_FALSE(waiting());
  EXPECT_EQ(findAll<ui::recharge::VIPLayer>(stage.get()).size(), 1u);
  EXPECT_TRUE(shows("180 gold"));
}

TEST_F(Recharge, TheStoreBuysTheMonthCardAndAFailedPurchaseLeavesNothingPending) {
  const auto store = make<ScriptedStore>();
  store->outcomes = {ScriptedStore::Outcome::Failed};
  int orders = 0;
  store->onPaid = [this, &orders](int goods) {
    sandbox::creditPurchase(sandbox.game->visit(), goods, "store-" + std::to_string(++orders));
  };
  this->store = store;
  setChannel("de");
  enterAsVeteran();
  neverBought();
  EXPECT_THAT(store->calls, ElementsAre("Init"));

  // The veteran's card runs for some days yet; a purchase lengthens it.
  const int cardEnd = player()->MonthCardTime;
  openGoods();
  tap(Lang::MonthCard());
  wait(1);
  EXPECT_THAT(store->calls, ElementsAre("Init", "Pay 2"));
  EXPECT_EQ(player()->MonthCardTime, cardEnd);
  EXPECT_FALSE(shows(Lang::CreateOrder()));
  EXPECT_TRUE(Global::dataMgr()->isCloseAnim());

  // The store may answer once the window has gone; the answer still moves the pending purchase.
  store->outcomes = {ScriptedStore::Outcome::Held};
  tap(Lang::MonthCard());
  wait(1);
  EXPECT_EQ(Global::dataMgr()->descType(), 5);
  tap(WayOut::find(*findAll<ui::recharge::VIPLayer>(stage.get()).back()));
  waitUntil([&] { return findAll<ui::recharge::VIPLayer>(stage.get()).empty(); });
  wait(1);
  store->answerHeld();
  wait(0.5);
  EXPECT_EQ(Global::dataMgr()->descType(), 1);
  openGoods();

  tap(Lang::MonthCard());
  waitUntil([&] { return player()->MonthCardTime > cardEnd; });
  waitFor(Lang::RechargeSuccess());
  // The first purchase puts its gift in the place of the goods, and closing it leads back.
  waitFor(Lang::Gift_Bag2());
  tap(WayOut::find(*findAll<WindowsPane>(stage.get()).back()));
  waitUntil([&] { return !findAll<ui::recharge::VIPLayer>(stage.get()).empty(); });
  wait(1);
  // The goods of a player who has bought offer the rewards of the bigger purchases over them.
  const auto rewards = findAll<ui::recharge::RechargeReward>(stage.get());
  ASSERT_EQ(rewards.size(), 1u);
  tap(WayOut::find(*rewards[0]));
  wait(0.5);
  EXPECT_TRUE(Global::dataMgr()->isCloseAnim());
  EXPECT_FALSE(waiting());
  EXPECT_TRUE(runtime.application().openedAddresses.empty());

  // An offer pushed while the goods are shown: its rewards show themselves, the row buys.
  const auto offers = make<PushRechargeDB>();
  offers->StartTime = sandbox.game->world.now() - 60;
  offers->EndTime = sandbox.game->world.now() + 3600;
  const auto offer = make<PushRechargeInfoDB>();
  offer->GoodsId = 5;
  offer->MaxGold = -1;
  offer->LimitTimes = 1;
  offer->Resourse = {ResourceDB::create(1, 30000)};
  offers->Info = {offer};
  sandbox.game->visit().push().UpdatePushRechargeInfo(offers);
  waitUntil([&] { return !findAll<ui::recharge::PushRecharger>(stage.get()).empty(); });
  const auto row = findAll<ui::recharge::PushRecharger>(stage.get()).front();
  tap(findAll<TriggeredIcon>(row).front());
  EXPECT_THAT(store->calls, ElementsAre("Init", "Pay 2", "Pay 2", "Pay 2"));
  stage.tap(Point{4, 4});
  wait(0.5);
  const int before = gold();
  tap(row);
  waitUntil([&] { return gold() > before; });
  EXPECT_THAT(store->calls, ElementsAre("Init", "Pay 2", "Pay 2", "Pay 2", "Pay 5"));
  waitUntil([&] { return findAll<ui::recharge::PushRecharger>(stage.get()).empty(); });
}

// The window pops up over a still of the hall, which the overlay darkens to a fifth: around the
// window the screen shows the hall as it was, darkened. The still, at half the device's
// resolution, is softer at edges, by a few levels of 255 on average. A still that is missing or
// not darkened is off by tens. The walkers stand where they are meanwhile: wherever they happened
// to stroll, their steps would count as a difference.
TEST_F(Recharge, TheVipWindowShowsTheHallAsItWasAroundIt) {
  enterAsVeteran();
  wait(1);
  const HallStandstill standing;
  const Bitmap hall = stage.picture();
  Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
  wait(1);
  const Bitmap shown = stage.picture();
  const Rect window = findAll<ui::recharge::VIPLayer>(stage.get()).back()->globalBounds();
  const double pixelScale = stage->pixelScale();
  constexpr double kept = 1 - 0.8;
  constexpr int border = 2;
  double off = 0;
  int count = 0;
  for (int y = 0; y < hall.height(); ++y) {
    for (int x = 0; x < hall.width(); ++x) {
      const double ux = x / pixelScale;
      const double uy = y / pixelScale;
      if (ux > window.x - border && ux < window.x + window.width + border &&
          uy > window.y - border && uy < window.y + window.height + border) {
        continue;
      }
      const Rgba before = hall.pixel(x, y);
      const Rgba after = shown.pixel(x, y);
      for (const auto& [a, b] : {std::pair{before.red, after.red},
                                 {before.green, after.green},
                                 {before.blue, after.blue}}) {
        off += std::abs(static_cast<double>(a) * kept - b);
        ++count;
      }
    }
  }
  ASSERT_GT(count, 10'000);
  EXPECT_LT(off / count, 3.0);
}

// The walkers stand where they are between the two pictures: one that strolls into the strip
// around the window, or out of it, changes its steps by more than the overlay's fade may.
TEST_F(Recharge, TheHallAroundTheVipWindowKeepsItsEdgesWhileTheOverlayFadesIn) {
  enterAsVeteran();
  wait(1);
  const HallStandstill standing;
  const Bitmap hall = stage.picture();
  Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
  wait(0.05);
  const Bitmap fading = stage.picture();
  const Rect window = findAll<ui::recharge::VIPLayer>(stage.get()).back()->globalBounds();
  const double pixelScale = stage->pixelScale();
  const auto outside = [&](int x, int y) {
    const double ux = x / pixelScale;
    const double uy = y / pixelScale;
    return ux < window.x - 2 || ux > window.x + window.width + 2 || uy < window.y - 2 ||
           uy > window.y + window.height + 2;
  };
  // The overlay darkens the brightness and the steps between neighbours alike; a picture of less
  // resolution than the screen's keeps the brightness and softens the steps.
  const auto measure = [&](const Bitmap& picture) {
    double light = 0;
    double steps = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x + 1 < picture.width(); ++x) {
        if (!outside(x, y) || !outside(x + 1, y)) continue;
        const Rgba here = picture.pixel(x, y);
        const Rgba next = picture.pixel(x + 1, y);
        light += here.red + here.green + here.blue;
        steps += std::abs(here.red - next.red) + std::abs(here.green - next.green) +
                 std::abs(here.blue - next.blue);
      }
    }
    return std::pair{light, steps};
  };
  const auto [hallLight, hallSteps] = measure(hall);
  const auto [fadingLight, fadingSteps] = measure(fading);
  ASSERT_GT(hallSteps, 0);
  const double darkened = fadingLight / hallLight;
  EXPECT_LT(darkened, 0.9);
  EXPECT_GT(fadingSteps / hallSteps / darkened, 0.95) << "darkened to " << darkened;
}
}  // namespace
}  // namespace pelor::test
