#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/controls/list/ListCollection.h"
#include "tests/support/base/Folders.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TimedEvents.h"
#include "tests/support/runtime/TemporaryFolder.h"
#include "tools/sandbox/Sandbox.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/wonderful/WonderfulEntries.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"

namespace pelor::test {
namespace {

using namespace ui::wonderful;

/// The timed events of a world kept in a file, as the play script keeps it, and whose calendar
/// runs the week's events; the game and the sandbox may be started again.
class KeptEvents : public testing::Test, public ClientJourney {
 protected:
  KeptEvents() { startSandbox(); }
  ~KeptEvents() override { quit(); }

  void startSandbox() {
    sandbox.emplace(buildPath("content/server"));
    sandbox->game->world.introducesNewcomers = false;
    sandbox->keepWorld(folder.path() / "world");
    writeSettings(sandbox->settingsText());
  }

  void enterAgain() {
    quit();
    reachLogin();
    tapPicture("images/enter_game");
    waitForGame();
  }

  /// Closes the game, stops the sandbox, and starts both again.
  void restart() {
    quit();
    sandbox.reset();
    startSandbox();
    reachLogin();
    tapPicture("images/enter_game");
    waitForGame();
  }

  Ref<WonderfulLayer> list() const {
    const auto found = findAll<WonderfulLayer>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  /// The names of the rows of the events list, top to bottom, from the hall's button.
  std::vector<std::string> listed() {
    wait(0.5);
    tapPicture("hall/911");
    waitUntil([&] { return list() != nullptr; });
    const ListCollection& entries = list()->list()->dataProvider();
    std::vector<std::string> names;
    for (int index = 0; index < entries.length(); ++index)
      names.push_back(faceOf(Ref<Object>(entries.itemAt(index).object())).name);
    tap(list()->windowClose());
    wait(0.5);
    return names;
  }

  TemporaryFolder folder;
  std::optional<sandbox::Sandbox> sandbox;
};

// A newcomer's first task handed in makes the list put the quests with a deadline after the other
// events, which is where every entry after it tells them.
TEST_F(KeptEvents, TheListReadsTheSameAtANewcomersFirstEntryAfterAReconnectionAndARestart) {
  enterAsNewcomer("Wenna");
  wait(0.5);
  tapPicture("hall/menu2");
  wait(0.5);
  tapPicture("hall/7");
  waitFor("A New Arrival");
  tapPicture("quest/getreward");
  waitFor("For A New Arrival you receive:");
  tap("OK");
  tap(findAll<GameWindows>(stage.get()).front()->windowClose());

  const auto atFirst = listed();
  ASSERT_THAT(atFirst, testing::IsSupersetOf({"Through the Pass", "A Word for the Town",
                                              "Festival of Bargains", "Homecoming"}));
  EXPECT_THAT(std::vector(atFirst.end() - 2, atFirst.end()),
              testing::ElementsAre("Through the Pass", "A Word for the Town"));
  enterAgain();
  EXPECT_EQ(listed(), atFirst) << "after a reconnection";
  restart();
  EXPECT_EQ(listed(), atFirst) << "after a restart";
}

// What the player has opened of the list is kept on the device for the character, and stays
// seen after the game and the sandbox start again.
TEST_F(KeptEvents, EntriesOpenedStaySeenAfterARestart) {
  enterAsNewcomer("Wenna");
  const std::vector<std::string> opened = {"Festival of the harvest", "Through the Pass",
                                           "Investment fund"};
  wait(0.5);
  tapPicture("hall/911");
  for (const auto& name : opened) {
    tapTimedEventRow(*this, name);
    waitUntil([&] { return findAll<WonderfulPane>(stage.get()).size() == 1; });
    wait(0.3);
    tap(findAll<WonderfulPane>(stage.get()).front()->windowClose());
  }
  waitUntil([&] { return list() != nullptr; });
  tap(list()->windowClose());

  restart();
  const auto isNewNamed = [&](const std::string& name) {
    for (const auto& entry : listedEntries()) {
      if (faceOf(entry).name == name) return isNew(entry);
    }
    throw Error("no timed event reads {}", name);
  };
  for (const auto& name : opened) EXPECT_FALSE(isNewNamed(name)) << name;
  EXPECT_TRUE(isNewNamed("Homecoming")) << "one not opened";
}

}  // namespace
}  // namespace pelor::test
