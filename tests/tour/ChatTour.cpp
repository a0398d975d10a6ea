/*
 * Walks one client session through the chat and on to the player card, saving a picture at each
 * stage. The steps depend on their order: a tap on a name opens the menu, the menu leads to the
 * private chat, and the windows are closed again before the head icon is tapped. Waits for a text
 * or an icon stand between the steps that need one.
 */
#include "assets/storage/provider/Settings.h"
#include "engine/display/text/TextField.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "tests/support/journey/Journey.h"
#include "tests/tour/Tour.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/chat/ChatListCell.h"
#include "ui/toolkit/chat/InteractiveTextFieldTextRenderer.h"
#include "ui/toolkit/icons/PlayerHeadIcon.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

/// The chat and the player card of the real client, as the veteran of the sandbox sees them.
class ChatTour : public testing::TestWithParam<int>, public Journey {
 protected:
  ChatTour() : Journey(GetParam()) {}

  void picture(std::string_view name) {
    wait(0.6);
    saveTourPicture(stage, name);
  }

  // Taps the first row whose text contains the name, at the place of the name within the line. A
  // name that no row holds throws, so the test ends here and does not go on with the wrong window
  // open.
  void tapName(std::string_view name) {
    for (const auto& row : findAll<ChatListCell>(stage.get())) {
      if (row->text()->text().find(name) == std::string::npos) continue;
      stage.tap(pointOnText(row->text()->textField(), name));
      wait(0.3);
      return;
    }
    throw Error("no line names {}", name);
  }
};

TEST_P(ChatTour, ChatAndPlayerCard) {
  Settings::setInReview(false);
  enterAsVeteran();
  wait(3);
  picture("hall-chat-strip");

  tapPicture("hall/chat");
  waitFor("Send");
  picture("chat-world");
  tapName("S2.Isolde");
  picture("chat-menu");
  tap("Private");
  waitFor("Back in Brightwater, I see! Tap my name to write back.");
  picture("chat-private");
  tap("S2.Isolde");
  picture("chat-channels");
  tap("Private");
  waitFor("Find");
  picture("chat-partner");
  // The close buttons of the chooser and of the window, topmost first.
  for (int i = 0; i < 2; ++i) {
    // The buttons are looked up anew on each pass, since the first tap changes which one is last.
    stage.tap(findAll<GameImageButton>(stage.get()).back());
    wait(0.6);
  }
  waitUntil([&] { return !findAll<PlayerHeadIcon>(stage.get()).empty(); });
  wait(1);
  stage.tap(findAll<PlayerHeadIcon>(stage.get()).front());
  waitFor("Your profile");
  picture("player-card");
  tap("Help");
  picture("player-faq");
}

INSTANTIATE_TEST_SUITE_P(Screens, ChatTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
