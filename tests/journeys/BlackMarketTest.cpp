/*
 * Wins fights in the sandbox until the black market opens, then buys an offer with a hero's soul
 * stones and follows the reveal back to the cards and the town. One test orders the market for the
 * next win by a command, the other leaves it to the sandbox's own course. The fixture finds cards
 * by their type and waits for page changes to finish before it taps on. Stone counts, request
 * counts and visible buttons together show what was bought and when the window may be left.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LevelWin.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/hall/overlay/ActivityTimeCtlButton.h"
#include "ui/market/BackMarketDate.h"
#include "ui/market/BalckMarketCell.h"
#include "ui/market/BlackMarketLayer.h"
#include "ui/market/BlackMarketOpenPane.h"
#include "ui/market/DetailsContent.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/rewards/FlyIcon.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

// The hero in whose soul stones the market is paid, and the bag's item id of those stones.
constexpr int brannoc = 101;
constexpr int soulOfBrannoc = 3101;

class BlackMarket : public testing::Test, public Journey {
 protected:
  // First match on stage or null, so it serves both as a condition to wait for and as the way to
  // the object.
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }
  bool fightIsOn() const {
    return Global::sceneMgr()->sceneType() != Enums::SceneType_City &&
           Global::sceneMgr()->combatScene();
  }
  // Null when no card of that type is on stage, as while the details page or the reveal is up.
  Ref<ui::market::BalckMarketCell> card(int type) const {
    for (const auto& card : findAll<ui::market::BalckMarketCell>(stage.get())) {
      if (card->model()->type() == type) return card;
    }
    return {};
  }
  void choose(int type) {
    waitUntil([&] { return card(type) != nullptr; });
    wait(0.5);
    tap(Ref<DisplayObject>(card(type)->button()));
    // The details page exists before it has finished moving in, so the wait also asks that it no
    // longer runs.
    waitUntil([&] {
      const auto market = shown<ui::market::BlackMarketLayer>();
      return market && market->detailPage() && !market->detailPage()->isRuning();
    });
    wait(0.5);
  }
  /// Taps the frame's close button, the one button beside the window.
  bool closeButtonShown() const {
    // Looks without tapping: a visible image button inside the window's parent but outside the
    // window itself. The market must be open, since its window is used unchecked.
    const auto window = shown<ui::market::BlackMarketLayer>();
    return std::ranges::any_of(findAll<GameImageButton>(stage.get()), [&](const auto& button) {
      return !window->contains(button) && window->parent()->contains(button) && button->visible();
    });
  }
  /// The newcomer's level rises with the win: its pop-up goes by its button.
  void closeLevelUp() {
    waitUntil([&] { return shown<ui::prompts::LevelUpTip>() != nullptr; });
    wait(0.5);
    tap(Ref<DisplayObject>(findAll<GameImageButton>(shown<ui::prompts::LevelUpTip>()).front()));
  }
  // Other countdown buttons may be there too, so the window id picks the market's, and isOnStage
  // leaves out one that has been taken off.
  Ref<ui::hall::ActivityTimeCtlButton> countdownButton() const {
    for (const auto& button : findAll<ui::hall::ActivityTimeCtlButton>(stage.get())) {
      if (button->windowId() == WindowIds::WINDOW_MARKET_LAYER && button->isOnStage())
        return button;
    }
    return nullptr;
  }
  bool hallCountdown() const { return countdownButton() != nullptr; }
  void closeWindow() {
    // The last pane found is taken for the one in front. The ASSERTs leave this helper alone, not
    // the test that called it.
    const auto panes = findAll<WindowsPane>(stage.get());
    ASSERT_FALSE(panes.empty());
    const auto way = WayOut::find(*panes.back());
    ASSERT_TRUE(way);
    tap(way);
    wait(0.5);
  }
};

TEST_F(BlackMarket, AWinOpensTheMarketWhoseHeroSoulStonesBuyAnOfferAndItsReveal) {
  enterAsNewcomer();
  const int held = Global::bagMgr()->getItemCountById(soulOfBrannoc);
  // Adds just what is missing, so that the purse holds 50: with 10 held, 40 are added.
  sandbox.game->visit().addItem(soulOfBrannoc, 50 - held);
  // Comes before the win, because the market is to open on the fight that follows.
  sandbox.game->act("market.afterwin", {"7300", std::to_string(brannoc)});
  winALevel(*this);
  waitUntil([&] { return shown<ui::market::BlackMarketOpenPane>() != nullptr; });
  EXPECT_TRUE(shows("open for at least 2h more. "));
  tap(Ref<DisplayObject>(shown<ui::market::BlackMarketOpenPane>()->goButton()));
  waitUntil([&] { return card(3) != nullptr; });
  // The level-up pop-up is dealt with after the market has come up, and must be gone before a card
  // is tapped.
  closeLevelUp();

  // 50 soul stones: the dearest offer is refused without a word to the server.
  choose(3);
  tap(Lang::ChangeHero());
  waitFor("You do not have enough soul stones.");
  EXPECT_EQ(sandbox.game->visit().heard<server::request::BlackMarketBuyRes>(), 0);
  // Leads from the details back to the cards, where choose looks for the next one.
  tapPicture("images/gameble_btn2");
  choose(2);
  tap(Lang::ChangeHero());
  // The way out is hidden while the purchase and its reveal run; it is checked again once the
  // cards are back.
  EXPECT_FALSE(closeButtonShown());
  // The hero the market is paid in comes again, as soul stones, and opens the hero's pop-up.
  waitUntil([&] { return shown<PartnerRewardEffect>() != nullptr; });
  EXPECT_EQ(sandbox.game->visit().heard<server::request::BlackMarketBuyRes>(), 1);
  // The window's own button appears after the hero's pop-up is closed, so the OK tapped next is
  // the pop-up's.
  EXPECT_FALSE(shown<ui::market::BlackMarketLayer>()->okButton());
  tap("OK");
  waitUntil([&] { return shown<ui::market::BlackMarketLayer>()->okButton() != nullptr; });
  wait(0.5);
  tap(Ref<DisplayObject>(shown<ui::market::BlackMarketLayer>()->okButton()));
  waitUntil([&] { return card(2) != nullptr; });
  wait(0.5);
  EXPECT_TRUE(std::ranges::count(textsWithin(card(2)), "Bought") == 1);
  EXPECT_TRUE(closeButtonShown());
  // Brannoc, whose stones paid, came again as five of his soul stones.
  EXPECT_EQ(Global::bagMgr()->getItemCountById(soulOfBrannoc), 5);

  // Back in town, the hall counts the market down, and its button leads there again.
  closeWindow();
  waitUntil([&] { return hallCountdown(); });
  tap(Ref<DisplayObject>(countdownButton()));
  waitUntil([&] { return card(2) != nullptr; });
  wait(0.5);
  // The market was closed and opened again, and the card still knows that it is sold.
  EXPECT_TRUE(std::ranges::count(textsWithin(card(2)), "Bought") == 1);
  EXPECT_TRUE(shows("The market packs up in "));
}

TEST_F(BlackMarket, TheServerOpensTheMarketByItselfAfterEveryThirdWonFight) {
  // No command opens the market in this test; the sandbox counts the won fights itself.
  sandbox.game->world.movesByItself = true;
  enterAsVeteran();
  for (int win = 1; win <= 3; ++win) {
    winALevel(*this);
    wait(2);
    // The third win leaves the loop before the check, as the pane is expected then; after the
    // first and the second it must be absent, two seconds on.
    if (win == 3) break;
    EXPECT_FALSE(shown<ui::market::BlackMarketOpenPane>()) << "after win " << win;
  }
  waitUntil([&] { return shown<ui::market::BlackMarketOpenPane>() != nullptr; });
  // Two hours and ten minutes from the fight's end, told in whole hours a little later: the two
  // hours that the sandbox's guide gives.
  EXPECT_TRUE(shows("open for at least 2h more. "));
  tap(Ref<DisplayObject>(shown<ui::market::BlackMarketOpenPane>()->goButton()));
  waitUntil([&] { return card(1) != nullptr; });
}

}  // namespace
}  // namespace pelor::test
