/*
 * Walks the way from the start of the game through login to the making of a character, and then
 * the windows of an entered game, with a picture at each stop. It builds on Journey, which brings
 * the stage and the steps such as launch() and enterAsVeteran(). Beyond the pictures, the second
 * test measures bounds on the stage, to show that toasts, buttons and inputs do not cover one
 * another.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/controls/input/TextInput.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "tests/support/journey/Journey.h"
#include "tests/tour/Tour.h"
#include "ui/debug/DebugLayer.h"
#include "ui/login/account/BoundInput.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/messages/TextPopupPane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

class LoginTour : public testing::TestWithParam<int>, public Journey {
 protected:
  LoginTour() : Journey(GetParam()) {}

  // Waits half a second before it saves, so a caller may take a picture straight after a tap.
  void picture(std::string_view name) {
    wait(0.5);
    saveTourPicture(stage, name);
  }
};

TEST_P(LoginTour, FromTheStartToANewCharacter) {
  launch();
  picture("start-splash");
  reachLogin();
  picture("login");
  tap("Change");
  picture("login-servers");
  tap("Dawnmere");

  tap("Account");
  picture("login-account");
  tap("Forgot password");
  picture("login-forgot-password");
  // Takes away only the last pop-up in the list. Account is then tapped anew to reach the next
  // choice.
  PopUpManager::removePopUp(PopUpManager::popUps().back());
  tap("Account");
  tap("Change password");
  picture("login-change-password");
  PopUpManager::removePopUp(PopUpManager::popUps().back());
  wait(0.1);

  tapPicture("images/enter_game");
  waitFor("Begin");
  wait(2);
  picture("create-knight");
  tapPicture("login/1");
  picture("create-mage");
  // Fifteen letters, typed into the input of index 0, to bring out the answer to a name that is
  // too long.
  type(0, "Ariadnelongname");
  picture("create-name-too-long");
}

TEST_P(LoginTour, WindowsOfTheEnteredGame) {
  enterAsVeteran();
  Global::windowMgr()->open(WindowIds::WINDOW_BOUND_ACCOUNT);
  picture("window-link-account");
  {
    // The toasts that answer a link or a claim stand clear of the fields.
    Global::windowMgr()->showMsg(Lang::Account_Bound23(), AssetsPack::LABEL_GREEN);
    wait(0.5);
    picture("window-link-account-linked");
    const auto toasts = findAll<TextPopupPane>(stage.get());
    // Exactly one toast has to be up, or the bounds read next would be missing or belong to
    // another.
    ASSERT_EQ(toasts.size(), 1u);
    const Rect toast = toasts[0]->globalBounds();
    const auto fields = findAll<ui::login::BoundInput>(stage.get());
    ASSERT_EQ(fields.size(), 2u);
    for (const auto& field : fields) {
      EXPECT_TRUE(toast.intersection(field->globalBounds()).isEmpty())
          << toast.y << " " << toast.bottom() << " " << field->globalBounds().y << " "
          << field->globalBounds().bottom();
    }
    PopUpManager::removeAll();
    wait(3);
  }
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  picture("window-gm");
  // Its buttons and inputs, in the words of the sample world, lie each clear of the others and
  // inside the standard frame, 790 wide, the sound switch also once it is labelled.
  const auto gm = findAll<ui::debug::DebugLayer>(stage.get());
  ASSERT_EQ(gm.size(), 1u);
  // Gathers the controls afresh at each call, so the second call measures the sound switch with
  // its new label.
  const auto lieClear = [&] {
    // A button's skin has a transparent rim of 4 around what is drawn.
    constexpr double rim = 4;
    std::vector<std::pair<std::string, Rect>> controls;
    for (const auto& button : findAll<GameButton>(gm.front())) {
      // A button at x 20 and 100 wide is measured from 24 to 116, so two skins may overlap by
      // their rims alone.
      const Rect bounds = button->globalBounds();
      controls.emplace_back(button->label(), Rect{bounds.x + rim, bounds.y + rim,
                                                  bounds.width - 2 * rim, bounds.height - 2 * rim});
    }
    for (const auto& input : findAll<TextInput>(gm.front()))
      controls.emplace_back("an input", input->globalBounds());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const auto& [name, bounds] = controls[i];
      // The frame is centred, so its right edge lies at half the sum of both widths: 895 on a
      // stage 1000 wide.
      EXPECT_LE(bounds.right(), (stage->width() + 790) / 2) << name;
      // Starting at i + 1 compares each pair once and no control with itself.
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        EXPECT_TRUE(bounds.intersection(controls[j].second).isEmpty())
            << name << " and " << controls[j].first;
      }
    }
  };
  lieClear();
  Ref<GameButton> sound;
  // The sound switch is known by its empty label, so it has to be found before the tap that labels
  // it.
  for (const auto& button : findAll<GameButton>(gm.front()))
    if (button->label().empty()) sound = button;
  ASSERT_TRUE(sound);
  tap(sound);
  wait(0.1);
  EXPECT_FALSE(sound->label().empty());
  picture("window-gm-sound-switched");
  lieClear();
  tap("test");
  picture("equipment-upgraded");
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginTour, testing::Values(450, 600));

}  // namespace

}  // namespace pelor::test
