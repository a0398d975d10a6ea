#include <algorithm>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/controls/Label.h"
#include "engine/display/text/TextField.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/GamebleParter.h"
#include "ui/gamble/GamebleParterCell.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"

namespace pelor::test {
namespace {

// What the sandbox draws: see its gamble. A newcomer owns Brannoc, Maelis and Tavi, and maybe
// the hero of the opening fight; the heroes that come next are in the order of the sheet.
constexpr int brannoc = 101;
constexpr int soulOfBrannoc = 3101;

class Gamble : public testing::Test, public Journey {
 protected:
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

  /// Taps the frame's close button, the one button beside the window.
  void closeWindow() {
    const auto window = findAll<ui::gamble::GamebleParter>(stage.get()).at(0);
    for (const auto& button : findAll<GameImageButton>(stage.get())) {
      if (!window->contains(button) && window->parent()->contains(button)) {
        stage.tap(button->globalBounds().center());
        wait(0.5);
        return;
      }
    }
  }

  /// Whether the hall's gamble button wears its red dot.
  bool gambleDot() const {
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_GAMEBLEPARTNER) return button->hasTalent();
    }
    return false;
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
  static int heroCount() { return static_cast<int>(Global::roleMgr()->getRoleList(0).size()); }
  /// The first hero of the sheet that the player lacks.
  static int nextNewHero() { return Global::roleMgr()->unGetRoleList(0).at(0)->RoleId; }
};

TEST_F(Gamble, ANewcomerSummonsAHeroForFreeWithSilverAndAnotherWithGold) {
  enterAsNewcomer();
  wait(0.5);
  EXPECT_TRUE(gambleDot());
  openGamble();
  EXPECT_TRUE(shows("Free today: 5/5"));
  const int first = nextNewHero();
  const int heroes = heroCount();
  choose(1);
  tap("Summon once");
  welcomeHero();
  EXPECT_TRUE(owns(first));
  EXPECT_EQ(heroCount(), heroes + 1);
  finishReveal();
  EXPECT_TRUE(shows("Free in 09:5"));
  EXPECT_EQ(player()->GambleFreeTimes, 4);

  tapPicture("images/gameble_btn2");
  choose(2);
  EXPECT_TRUE(shows("Free this time"));
  const int second = nextNewHero();
  tap("Summon once");
  waitFor("You also receive 1000 silver.");
  welcomeHero();
  EXPECT_TRUE(owns(second));
  finishReveal();
  EXPECT_TRUE(shows("Free in 23:59"));
  waitUntil([&] { return player()->Money == 1000; });
  // Both free draws are spent, so the hall's button loses its dot.
  closeWindow();
  waitUntil([&] { return !gambleDot(); });

  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  EXPECT_TRUE(owns(first));
  EXPECT_TRUE(owns(second));
  EXPECT_EQ(player()->GambleFreeTimes, 4);
}

// The shine that a free draw's button wears runs along its rims, and never over its words.
TEST_F(Gamble, TheShineOfAFreeDrawLeavesTheWordsOfItsButtonInSight) {
  enterAsNewcomer();
  openGamble();
  choose(1);
  Ref<ui::gamble::ButtonCell> once;
  for (const auto& cell : findAll<ui::gamble::ButtonCell>(stage.get())) {
    if (cell->option()->arg() == 0) once = cell;
  }
  ASSERT_TRUE(once);
  Ref<MovieClip> shine;
  for (const auto& clip : findAll<MovieClip>(once.get())) {
    if (clip->symName() == "gameblefree") shine = clip;
  }
  ASSERT_TRUE(shine);
  const auto words = findAll<Label>(once->button().get()).at(0);
  TextField& field = words->textField();
  const Rect box = words->globalBounds();
  const double scale = words->width() > 0 ? box.width / words->width() : 1;
  const Rect text{box.center().x - field.textWidth() * scale / 2,
                  box.center().y - field.textHeight() * scale / 2, field.textWidth() * scale,
                  field.textHeight() * scale};
  int seen = 0;
  int overWords = 0;
  for (int frame = 0; frame < 60; ++frame) {
    wait(1.0 / 30);
    for (int i = 0; i < shine->numChildren(); ++i) {
      const auto glint = shine->childAt(i);
      if (glint->alpha() < 0.05) continue;
      ++seen;
      if (!glint->globalBounds().intersection(text).isEmpty()) ++overWords;
    }
  }
  EXPECT_GT(seen, 0);
  EXPECT_EQ(overWords, 0);
}

TEST_F(Gamble, ATenDrawBringsAnOwnedHerosSoulStonesAndANewHero) {
  enterAsNewcomer();
  sandbox.game->visit().addGold(2590);
  const int fresh = nextNewHero();
  openGamble();
  choose(2);
  tap("Summon ten");
  waitFor("You also receive 10000 silver.");
  // The fifth card is Brannoc again, who turns into his soul stones.
  welcomeHero();
  EXPECT_TRUE(shows("Soul of Brannoc"));
  EXPECT_EQ(Global::bagMgr()->getItemCountById(soulOfBrannoc), 5);
  // The last is a hero not yet owned.
  welcomeHero();
  EXPECT_TRUE(owns(fresh));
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
