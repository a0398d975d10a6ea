#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleParterCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"

namespace pelor::test {
namespace {

// What the sandbox draws: see its gamble. A newcomer owns Brannoc, Maelis and Tavi.
constexpr int brannoc = 101;
constexpr int orrun = 104;
constexpr int ysolt = 105;
constexpr int soulOfBrannoc = 3101;

class Gamble : public testing::Test, public Journey {
 protected:
  void enterAsNewcomer() {
    reachLogin();
    tapPicture("images/enter_game");
    waitFor("Begin");
    type(0, "Wenna");
    tap("Begin");
    waitForGame();
  }

  void openGamble() {
    wait(0.5);
    tapPicture("hall/101");
    waitUntil([&] { return card(1) != nullptr; });
  }

  /// Taps the card of the gamble, and waits for its page.
  void choose(int type) {
    waitUntil([&] { return card(type) != nullptr; });
    const auto chosen = card(type);
    stage.tap(chosen->button()->globalBounds().center());
    waitFor(type == 1 ? "Ten summons, a fine item sure" : "Ten summons, a hero sure");
    wait(0.5);
  }

  Ref<ui::gamble::GamebleParterCell> card(int type) const {
    for (const auto& card : findAll<ui::gamble::GamebleParterCell>(stage.get())) {
      if (card->model()->type() == type) return card;
    }
    return {};
  }

  bool heroShown() const { return !findAll<PartnerRewardEffect>(stage.get()).empty(); }

  /// Waits for the hero's pop-up, and puts it away with its OK.
  void welcomeHero() {
    waitUntil([&] { return heroShown(); });
    tap("OK");
    waitUntil([&] { return !heroShown(); });
  }

  /// Waits for the reveal's buttons, and takes OK.
  void finishReveal() {
    waitUntil([&] {
      const auto reveals = findAll<ui::gamble::FlyIconEffect>(stage.get());
      return !reveals.empty() && reveals[0]->okButton();
    });
    tap("OK");
    wait(0.5);
  }

  bool owns(int roleId) const { return Global::roleMgr()->getRoleById(roleId) != nullptr; }
};

TEST_F(Gamble, ANewcomerSummonsAHeroForFreeWithSilverAndAnotherWithGold) {
  enterAsNewcomer();
  openGamble();
  EXPECT_TRUE(shows("Free today: 5/5"));
  choose(1);
  tap("Summon once");
  welcomeHero();
  EXPECT_TRUE(owns(orrun));
  EXPECT_TRUE(shows("Orrun"));
  finishReveal();
  EXPECT_TRUE(shows("Free in 09:5"));
  EXPECT_EQ(player()->GambleFreeTimes, 4);

  tapPicture("images/gameble_btn2");
  choose(2);
  EXPECT_TRUE(shows("Free this time"));
  tap("Summon once");
  waitFor("1 summons: 1000 silver comes with them.");
  welcomeHero();
  EXPECT_TRUE(owns(ysolt));
  finishReveal();
  EXPECT_TRUE(shows("Free in 23:59"));
  waitUntil([&] { return player()->Money == 1000; });

  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  EXPECT_TRUE(owns(orrun));
  EXPECT_TRUE(owns(ysolt));
  EXPECT_EQ(player()->GambleFreeTimes, 4);
}

TEST_F(Gamble, ATenDrawBringsAnOwnedHerosSoulStonesAndANewHero) {
  enterAsNewcomer();
  sandbox.game->visit().addGold(2590);
  openGamble();
  choose(2);
  tap("Summon ten");
  waitFor("10 summons: 10000 silver comes with them.");
  // The fifth card is Brannoc again, who turns into his soul stones.
  welcomeHero();
  EXPECT_TRUE(shows("Soul of Brannoc"));
  EXPECT_EQ(Global::bagMgr()->getItemCountById(soulOfBrannoc), 5);
  // The last is a hero not yet owned.
  welcomeHero();
  EXPECT_TRUE(owns(orrun));
  finishReveal();
  EXPECT_EQ(player()->Gold, 0);
  EXPECT_TRUE(player()->getPlayer_FirstState(Player::Player_FirstState_GamblePartner_Gold));
  EXPECT_TRUE(owns(brannoc));

  // Without the gold for another, the window says so and asks nothing of the server.
  tap("Summon ten");
  waitFor("Not enough gold.");
}

}  // namespace
}  // namespace pelor::test
