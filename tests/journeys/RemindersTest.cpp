/*
 * Plays the device behind the notifications extension and checks what the application tells it
 * when it goes to the background and comes back. The fake must be provided before the first change
 * of activity, since its call count shows that nothing is sent before the game is entered.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/services/native/NativeExtension.h"
#include "tests/support/journey/Journey.h"

namespace pelor::test {
namespace {

/// The device's side of the reminders: the titles scheduled now.
class DeviceReminders : public NativeExtension {
 public:
  // Any function other than clearNotifications counts as scheduling, and its first argument must
  // be the title.
  Json call(std::string_view function, const Json::Array& arguments) override {
    ++calls;
    if (function == "clearNotifications") {
      titles.clear();
    } else {
      titles.push_back(arguments.at(0).toString());
    }
    return {};
  }

  std::vector<std::string> titles;
  int calls = 0;
};

class Reminders : public testing::Test, public Journey {};

TEST_F(Reminders, AreScheduledInTheBackgroundAndClearedOnReturn) {
  const auto device = make<DeviceReminders>();
  reachLogin();
  Global::extensions()->provide(NativeExtensions::notifications, device);
  runtime.application().setActive(false);
  wait(1);
  runtime.application().setActive(true);
  EXPECT_EQ(device->calls, 0) << "before the game is entered";

  tap("Change");
  tap("Old Ashgrove");
  tapPicture("images/enter_game");
  waitForGame();

  runtime.application().setActive(false);
  wait(1);
  EXPECT_THAT(device->titles, testing::Contains("Stamina restored"));
  // Contains lets the device hold further reminders besides these two.
  EXPECT_THAT(device->titles, testing::Contains("Evening feast"));

  runtime.application().setActive(true);
  wait(1);
  EXPECT_THAT(device->titles, testing::IsEmpty());
}

}  // namespace
}  // namespace pelor::test
