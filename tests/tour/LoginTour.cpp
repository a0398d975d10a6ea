#include "game/data/Global.h"
#include "tests/support/journey/Journey.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

class LoginTour : public testing::TestWithParam<int>, public Journey {
 protected:
  LoginTour() : Journey(GetParam()) {}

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
}

TEST_P(LoginTour, WindowsOfTheEnteredGame) {
  enterAsVeteran();
  Global::windowMgr()->open(WindowIds::WINDOW_BOUND_ACCOUNT);
  picture("window-link-account");
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  picture("window-gm");
  tap("test");
  picture("equipment-upgraded");
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginTour, testing::Values(450, 600));

}  // namespace

}  // namespace pelor::test
