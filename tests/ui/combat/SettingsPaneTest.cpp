/*
 * Opens the pause pane over a stopped fight and checks what its buttons do to the player's sound
 * flag, the fight's clock, the open window and the server. The fixture stages a fight of kind 3
 * and stops its clock, so a resumed fight shows as the clock being back in the juggler. Requests
 * are taken from the fake server, which also shows that the pane doesn't wait for an answer.
 */
#include <gmock/gmock.h>

#include "assets/storage/provider/Settings.h"
#include "engine/display/Juggler.h"
#include "game/data/WindowIds.h"
#include "game/records/Player.h"
#include "game/services/native/NativeExtension.h"
#include "tests/ui/combat/CombatFixture.h"
#include "ui/combat/SettingsPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/SoundManager.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using ui::combat::SettingsPane;

/// The banner's native side: notes what it is asked.
class BannerExtension : public NativeExtension {
 public:
  // Notes the function's name and answers with an empty value, so tests can compare the order of
  // the calls.
  Json call(std::string_view function, const Json::Array& /*arguments*/) override {
    log.emplace_back(function);
    return {};
  }
  std::vector<std::string> log;
};

/// A window that the pane's way out may open.
class AnyWindow : public GameWindows {
 public:
  AnyWindow() : GameWindows(400, 200) {}
};

class SettingsPaneTest : public testing::Test, public CombatFixture {
 protected:
  SettingsPaneTest() {
    director->fight(3);
    clock->gameStop();
  }

  void open() {
    // A new pane for every opening, since several tests close one and open another.
    pane = make<SettingsPane>();
    windows()->popUp(pane);
    settle();
  }

  // The values of the flag updates sent to the server, in order; other requests are passed over.
  std::vector<int> sentStates() {
    std::vector<int> states;
    for (const auto& name : server.requests()) {
      if (name == "UpdateClientFirstState") {
        states.push_back(server.take<request::UpdateClientFirstState>().value);
      }
    }
    return states;
  }

  Ref<SettingsPane> pane;
};

TEST_F(SettingsPaneTest, TheSoundButtonSwitchesThePlayersFlagAndTellsTheServerEachTime) {
  // The flag and the sound manager start out in agreement, both off, so that one tap turns both
  // on.
  player()->setFirstState(Player::firstState_SoundIsEnabled, false);
  SoundManager::setSoundEnabled(false);
  open();
  // Picture and caption name what a tap will do, not the present state: with the sound off they
  // offer to turn it on.
  EXPECT_EQ(pane->soundButton()->url(), "combat/sound_open");
  EXPECT_EQ(pane->soundLabel()->text(), "Sound on");

  tap(pane->soundButton());
  EXPECT_TRUE(player()->getFirstState(Player::firstState_SoundIsEnabled));
  EXPECT_TRUE(SoundManager::soundEnabled());  // silent
  EXPECT_EQ(pane->soundButton()->url(), "combat/sound_close");
  EXPECT_EQ(pane->soundLabel()->text(), "Sound off");

  tap(pane->soundButton());
  EXPECT_FALSE(player()->getFirstState(Player::firstState_SoundIsEnabled));
  EXPECT_FALSE(SoundManager::soundEnabled());
  EXPECT_EQ(pane->soundButton()->url(), "combat/sound_open");
  // The server is sent the flag's own value when it goes on and 0 when it goes off.
  EXPECT_THAT(sentStates(), ElementsAre(Player::firstState_SoundIsEnabled, 0));
}

TEST_F(SettingsPaneTest, ContinueClosesThePaneAndResumesTheFight) {
  open();
  EXPECT_FALSE(juggler().contains(clock));
  tap(pane->continueButton());
  EXPECT_FALSE(pane->stage());
  EXPECT_TRUE(juggler().contains(clock));
}

TEST_F(SettingsPaneTest, LeavingTellsTheServerWithoutWaitingAndClosesThePane) {
  open();
  tap(pane->exitButton());
  // The request is taken but never answered, and the pane closes all the same.
  server.take<request::QuitCombat>();
  EXPECT_FALSE(pane->stage());
}

TEST_F(SettingsPaneTest, LeavingALevelGoesToTheMapAndAnyOtherFightToWhereItBegan) {
  struct Case {
    int kind, opens;
  };
  // Both destinations need a registered window, or the way out would have nothing to open.
  WindowTable::provide<AnyWindow>(WindowIds::WINDOW_LEVELLAYER);
  WindowTable::provide<AnyWindow>(WindowIds::WINDOW_DAY_ACTIVITY);
  for (const auto& [kind, opens] :
       {Case{1, WindowIds::WINDOW_LEVELLAYER}, Case{2, WindowIds::WINDOW_LEVELLAYER},
        Case{3, WindowIds::WINDOW_DAY_ACTIVITY}, Case{19, WindowIds::WINDOW_DAY_ACTIVITY}}) {
    SCOPED_TRACE(kind);
    // The level id is the same for the four kinds, so it is the kind that decides where the player
    // goes.
    director->fight(kind, 101);
    clock->gameStop();
    // Stands for the window the fight began from. Kinds 1 and 2 have to leave it for the map;
    // kinds 3 and 19 come back to it.
    windows()->currentAction = WindowIds::WINDOW_DAY_ACTIVITY;
    open();
    tap(pane->exitButton());
    settle();
    EXPECT_EQ(windows()->currentAction, opens);
  }
}

TEST_F(SettingsPaneTest, EachCaptionTakesATapAsItsPictureDoes) {
  player()->setFirstState(Player::firstState_SoundIsEnabled, false);
  open();
  // Tapping by text hits the caption itself and not the picture beside it.
  tap("Sound on");
  EXPECT_TRUE(player()->getFirstState(Player::firstState_SoundIsEnabled));
  EXPECT_EQ(pane->soundLabel()->text(), "Sound off");
  EXPECT_THAT(sentStates(), ElementsAre(Player::firstState_SoundIsEnabled));

  tap("Fight on");
  EXPECT_FALSE(pane->stage());
  EXPECT_TRUE(juggler().contains(clock));

  // Fight on has set the clock going, so it is stopped again before the pane reopens.
  clock->gameStop();
  open();
  tap("Leave");
  server.take<request::QuitCombat>();
  EXPECT_FALSE(pane->stage());
}

TEST_F(SettingsPaneTest, InReviewABannerShowsWhileThePaneIsOpen) {
  const auto banner = make<BannerExtension>();
  Global::extensions.set(make<NativeExtensions>());
  Global::extensions()->provide(NativeExtensions::ads, banner);
  open();
  tap(pane->continueButton());
  // The extension is there, yet with the setting off neither opening nor closing the pane calls
  // it.
  EXPECT_TRUE(banner->log.empty());

  Settings::setInReview(true);
  open();
  EXPECT_THAT(banner->log, ElementsAre("Init", "Show"));
  tap(pane->continueButton());
  // Closing hides the banner, so it doesn't stay over the resumed fight.
  EXPECT_THAT(banner->log, ElementsAre("Init", "Show", "Hide"));
  Global::extensions.clear();
}

}  // namespace
}  // namespace pelor::test
