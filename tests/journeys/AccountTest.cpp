#include <algorithm>

#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "engine/runtime/SharedObject.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/services/native/NativeExtension.h"
#include "game/services/sdk/SDKAdapter.h"
#include "tests/support/journey/Journey.h"
#include "ui/hall/overlay/UIHeader.h"
#include "ui/player/PersonalMessagePane.h"
#include "ui/prompts/ComparisonLab.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::test {
namespace {

/// Any address that can be linked must also be able to log in.
const std::string mail = std::string(60, 'a') + "@example.com";

class Account : public testing::Test, public Journey {
 protected:
  void linkAsVeteran() {
    enterAsVeteran();
    tapPicture("hall/107");
    wait(1);
    type(0, mail);
    type(1, "secret");
    tap("Link");
    waitFor("Linked");
  }

  void moveToANewDevice() {
    quit();
    SharedObject visitor(NativeExtensions::area);
    visitor.data() = Json::object();
    visitor.flush();
    reachLogin();
  }

  /// Opens the game master's window as a tester does: the local world's code, typed as a gift
  /// code on the player's card.
  void openGmWindow(std::string_view shownInIt) {
    tap(Ref<DisplayObject>(findAll<ui::hall::UIHeader>(stage.get()).front()->head()));
    waitFor("Gift code:");
    type(0, sandbox::Sandbox::gmCode);
    tap(Lang::OK());
    waitFor(shownInIt);
  }

  void logIn(const std::string& address, const std::string& password) {
    type(0, address);
    type(1, password);
    tap("Log in");
  }
};

TEST_F(Account, ALinkedAccountEarnsItsGiftOnceAndComesAlongToANewDevice) {
  linkAsVeteran();
  tapPicture("quest/getreward");
  tapPicture("quest/getreward");
  EXPECT_EQ(player()->Gold, 12'200);

  moveToANewDevice();
  tap("Account");
  logIn("a@b.c", "secret");
  EXPECT_TRUE(shows(Lang::Account_Bound12()));
  logIn(mail, "short");
  EXPECT_TRUE(shows(Lang::Account_Bound13()));
  logIn(mail, "mistaken");
  EXPECT_TRUE(shows(Lang::Account_Bound14()));
  logIn(mail, "secret");
  EXPECT_TRUE(shows(Lang::Account_Bound15()));

  tapPicture("images/enter_game");
  waitForGame();
  EXPECT_EQ(player()->Gold, 12'200);
}

TEST_F(Account, AnEmailLoginReplacesAnAccountThatHasAlreadySignedIn) {
  linkAsVeteran();
  const EntityId linked = player()->entityId;
  moveToANewDevice();
  tapPicture("images/enter_game");
  waitForGame();
  EXPECT_NE(player()->entityId, linked);

  Global::sdkAdapter()->logout();
  reachLogin();
  tap("Account");
  tap("Change password");
  type(0, mail);
  type(1, "secret");
  type(2, "renewed");
  tap("Send");
  EXPECT_TRUE(shows(Lang::Account_Bound32()));
  tap("Account");
  logIn(mail, "renewed");
  tapPicture("images/enter_game");
  waitForGame();
  EXPECT_EQ(player()->entityId, linked);
}

TEST_F(Account, TheGmWindowOpensWithTheLocalCodeAndSendsWhatIsTypedButNoEmptyOrZeroValue) {
  enterAsVeteran();
  openGmWindow(Lang::GM_Silver());
  tap(Lang::GM_Silver());
  for (const char* amount : {"-", "-50"}) {
    type(1, amount);
    tap(Lang::GM_Silver());
  }
  EXPECT_EQ(player()->Money, 849'950);

  tap("test");
  EXPECT_TRUE(shows("has grown stronger"));
}

// "Stronger" lifts a player of level 16 to 60 at once: the level-up pop-up's stamina reads what the
// player had before and has now, for the levels skipped bring their stamina as levels earned do.
TEST_F(Account, TheGmWindowsBoostBringsTheStaminaOfTheLevelsThatItSkips) {
  enterAsVeteran();
  sandbox.game->visit().player().Level = 16;
  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  ASSERT_EQ(player()->Level, 16);
  const int before = player()->Power;
  openGmWindow(Lang::GM_Stronger());
  tap(Lang::GM_Stronger());
  waitUntil([&] { return !findAll<ui::prompts::LevelUpTip>(stage.get()).empty(); });
  EXPECT_EQ(player()->Level, 60);
  const auto rows = findAll<ui::prompts::ComparisonLab>(stage.get());
  ASSERT_EQ(rows.size(), 4);
  std::vector<std::string> stamina;
  for (const auto& label : findAll<GameLabel>(rows.at(1))) stamina.push_back(label->text());
  EXPECT_THAT(stamina, testing::ElementsAre(Lang::Curr_Power(), std::to_string(before),
                                            std::to_string(player()->Power.value())));
  EXPECT_GT(player()->Power, before);
}

// Brannoc at White has one spell slot open; raised to Purple in the GM window, he has four, and
// his score counts them at once, as the next entry does.
TEST_F(Account, TheGmWindowsQualityStepCountsTheSpellSlotsThatItOpens) {
  constexpr int brannoc = 101;
  enterAsVeteran();
  const auto hero = [] { return Global::roleMgr()->getRoleById(brannoc); };
  ASSERT_EQ(hero()->QualityLevel, 1);
  openGmWindow(Lang::GM_HeroQuality());
  // The quality's row is the window's last: its two inputs are the last two.
  const auto inputs = std::ssize(findAll<TextInput>(stage.get()));
  type(static_cast<int>(inputs) - 2, std::to_string(brannoc));
  type(static_cast<int>(inputs) - 1, "7");
  tap(Lang::GM_HeroQuality());
  waitUntil([&] { return hero()->QualityLevel == 7; });
  const int score = hero()->CombatScore;

  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  EXPECT_EQ(hero()->QualityLevel, 7);
  EXPECT_EQ(hero()->CombatScore.value(), score);
}

// A desktop has no social network to sign in with: the login screen offers none beside Enter, and
// the card's Connect stands greyed, a tap on it doing nothing.
TEST_F(Account, ADesktopOffersNoSocialLoginOnTheLoginScreenNorOnTheCard) {
  reachLogin();
  EXPECT_TRUE(std::ranges::none_of(findAll<GameImageButton>(stage.get()), [](const auto& button) {
    return button->url() == "images/fbbtn";
  }));

  enterAsVeteran();
  tap(Ref<DisplayObject>(findAll<ui::hall::UIHeader>(stage.get()).front()->head()));
  waitFor("Gift code:");
  const auto card = findAll<ui::player::PersonalMessagePane>(stage.get()).at(0);
  const auto connect = card->socialLogin();
  ASSERT_TRUE(connect);
  EXPECT_FALSE(connect->isEnabled());
  EXPECT_EQ(card->socialStatus(), static_cast<int>(SocialSession::Unavailable));
  tap(Ref<DisplayObject>(connect));
  EXPECT_EQ(card->socialStatus(), static_cast<int>(SocialSession::Unavailable));
  EXPECT_TRUE(shows("Gift code:"));
}

}  // namespace

}  // namespace pelor::test
