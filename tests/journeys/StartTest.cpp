#include <functional>

#include <gmock/gmock.h>

#include "app/session/Main.h"
#include "assets/storage/index/AssetsIndex.h"
#include "assets/storage/server/LocalFiles.h"
#include "engine/base/Error.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/text/TextField.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Folders.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/records/Player.h"
#include "game/services/Setting.h"
#include "game/services/sdk/SDKAdapter.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/base/Folders.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/runtime/TemporaryFolder.h"
#include "ui/scene/battle/CombatLoading.h"

namespace pelor::test {
namespace {

constexpr const char* enter = "images/enter_game";

/// The pool file that holds the game data, where the device keeps it.
std::filesystem::path gameDataOnDevice() {
  for (const auto& application : listFolder(buildPath("content/server"))) {
    if (!std::filesystem::is_directory(application / "index")) continue;
    for (const auto& indexFile : listFolder(application / "index")) {
      const auto index = make<AssetsIndex>(readFile(indexFile));
      if (const AssetsItemInfo* asset = index->find("data/data")) {
        return getPoolItem(asset->poolItem->hash);
      }
    }
  }
  throw Error("the content has no game data");
}

class Start : public testing::Test, public Journey {
 protected:
  /// From the realm's number to its name on the login's plate, on the stage.
  static double gapBeforeTheRealmsName(std::string_view name) {
    const auto texts = visibleTexts();
    const auto zone = std::ranges::find_if(
        texts, [](const std::string& text) { return text.ends_with(Lang::Zone()); });
    if (zone == texts.end()) throw Error("no realm's number among the texts");
    const auto number = refCast<TextField>(findText(*zone));
    const auto words = refCast<TextField>(findText(name));
    const auto characters =
        std::ranges::count_if(*zone, [](char byte) { return (byte & 0xC0) != 0x80; });
    const Rect last = number->charBounds(static_cast<std::size_t>(characters) - 1);
    return words->localToGlobal({words->charBounds(0).x, 0}).x -
           number->localToGlobal({last.right(), 0}).x;
  }
};

TEST_F(Start, TheFirstDownloadsAndCreatesACharacterAndTheSecondFindsBoth) {
  sandbox.game->world.clockOffsetMillis = 3'600'000;
  reachLogin();
  EXPECT_GT(sandbox.web.poolDownloads, 0);
  EXPECT_TRUE(shows("Dawnmere"));
  // "5 · Dawnmere": the name follows its number as a word follows another.
  EXPECT_LT(gapBeforeTheRealmsName("Dawnmere"), 7);
  tapPicture(enter);
  waitFor("Begin");
  tapPicture("login/1");
  type(0, "Ysolde");
  tap("Begin");
  waitForGame();

  EXPECT_EQ(player()->Name, "Ysolde");
  EXPECT_EQ(player()->Sex, 1);
  EXPECT_NEAR(Common::now(), sandbox.game->world.nowMillis(), 100);
  EXPECT_EQ(Setting::noticeTitle, "Welcome");

  quit();
  sandbox.web.poolDownloads = 0;
  reachLogin();
  tapPicture(enter);
  waitForGame();
  EXPECT_EQ(player()->Name, "Ysolde");
  EXPECT_EQ(sandbox.web.poolDownloads, 0);
  EXPECT_THAT(SDKAdapter::loginInfo(), testing::ElementsAre("5", "5"));
}

TEST_F(Start, TheUpdateScreenGivesTheVersionAsTheEditionWritesIt) {
  launch();
  waitUntil([] { return shows("Current Version: "); });
  EXPECT_FALSE(shows("\uFF1A"));
}

TEST_F(Start, ABadNameIsRefusedAndTheScreenStays) {
  sandbox.game->world.create(sandbox::World::newServer, "someone else", "Taken", 0);
  reachLogin();
  tapPicture(enter);
  waitFor("Begin");
  // A letter past the limit is refused with a word, before the name is sent.
  type(0, "Ariadnelongname");
  EXPECT_TRUE(shows("at most 12 letters"));
  EXPECT_EQ(findAll<TextInput>(stage.get()).at(0)->text(), "Ariadnelongn");
  for (const auto& [name, objection] : {std::pair{"", "Please choose a name"},
                                        {"a b", "cannot hold blanks"},
                                        {"WWWWWWWWWW", "too long"},
                                        {"Taken", "is taken"},
                                        {"Tegan", "is taken"},
                                        {"Tamsin", "is taken"},
                                        {"hale", "is taken"}}) {
    type(0, name);
    tap("Begin");
    EXPECT_TRUE(shows(objection)) << name;
  }
  EXPECT_FALSE(isInGame());

  // Cut at the limit just after a word, the name ends in a blank that the field does not show;
  // the name goes without it.
  type(0, "Bramblewood Ashcroft");
  ASSERT_EQ(findAll<TextInput>(stage.get()).at(0)->text(), "Bramblewood ");
  tap("Begin");
  waitForGame();
  EXPECT_EQ(player()->Name, "Bramblewood");
}

TEST_F(Start, ThePickedServerIsOfferedFirstNextTime) {
  enterAsVeteran();
  EXPECT_EQ(player()->Level, 60);
  quit();
  reachLogin();
  EXPECT_TRUE(shows("Old Ashgrove"));
}

TEST_F(Start, AClientQuitWhileAFightIsSetUpLeavesNoCoverOverTheNext) {
  enterAsVeteran();
  CombatLoading::add();
  quit();
  EXPECT_FALSE(CombatLoading::loading());
  reachLogin();
  tap("Change");
  waitFor("Dawnmere");
}

TEST_F(Start, GameDataDamagedOnTheDeviceIsFetchedAgain) {
  reachLogin();
  quit();
  // Cut in half, it is still read, but its sheets end too soon.
  const std::filesystem::path file = gameDataOnDevice();
  const Bytes data = readFile(file);
  writeFile(file, ByteView(data).first(data.size() / 2));
  sandbox.web.poolDownloads = 0;
  {
    const ExpectedFaults faults("unexpected end of data");
    reachLogin();
  }
  EXPECT_EQ(sandbox.web.poolDownloads, 1);
  EXPECT_EQ(readFile(file), data);
}

TEST_F(Start, WaitsForAContentServerThatIsDown) {
  sandbox.web.isContentDown = true;
  launch();
  wait(20);
  EXPECT_FALSE(client->root());
  EXPECT_THAT(client->startWaitsOn(), testing::StartsWith("the content's update"));
  sandbox.web.isContentDown = false;
  reachLogin();
}

TEST_F(Start, TheEnterButtonWorksAgainOnceThePassportIsBack) {
  enterAsVeteran();
  quit();
  sandbox.web.isPassportDown = true;
  reachLogin();
  tapPicture(enter);
  tapPicture(enter);
  wait(5);
  EXPECT_FALSE(isInGame());

  sandbox.web.isPassportDown = false;
  tapPicture(enter);
  waitForGame();
}

TEST_F(Start, GatesThatPassInTheBackgroundWaitForTheReturn) {
  // A start again, sent to the background before its gates have passed.
  reachLogin();
  quit();
  launch();
  runtime.application().setActive(false);
  wait(200);
  EXPECT_FALSE(client->root());
  EXPECT_EQ(client->startWaitsOn(), "the return to the front; the screen says Loading...");
  runtime.application().setActive(true);
  reachLogin();
  EXPECT_EQ(client->startWaitsOn(), "");
}

TEST_F(Start, AStartAgainInTheBackgroundWaitsForNoReturnThatItDidNotSeeGo) {
  reachLogin();
  runtime.application().setActive(false);
  quit();
  // The client that went has seen the departure; the new one starts as if in front.
  reachLogin();
  runtime.application().setActive(true);
  EXPECT_EQ(client->startWaitsOn(), "");
}

TEST_F(Start, AStartThatDoesNotReachTheLoginScreenSaysWhatItWaitsOn) {
  const struct {
    std::function<void(Journey&)> fault;
    const char* waitsOn;
  } cases[] = {
      {[](Journey& journey) { journey.sandbox.web.isContentDown = true; }, "the content's update"},
      {[](Journey& journey) { journey.sandbox.web.setServerList("<html>"); },
       "the login screen's server"},
  };
  for (const auto& [fault, waitsOn] : cases) {
    quit();
    fault(*this);
    try {
      reachLogin();
      ADD_FAILURE() << "reached the login screen without " << waitsOn;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(std::string("the client waits on ") + waitsOn));
    }
    sandbox.web.isContentDown = false;
  }
}

// A start that cannot build its login screen once its gates have passed, here from an installation
// that lacks the theme, says why on the update screen: it stood on "Loading..." for good, the error
// only traced, and waited on nothing that it could name.
TEST_F(Start, AStartThatCannotBuildItsLoginScreenSaysWhyAndTriesAgainAtTheReturn) {
  const TemporaryFolder install;
  for (const auto& entry : listFolder(buildPath("content/application"))) {
    if (entry.filename() != "theme.xml")
      std::filesystem::create_symlink(entry, install.path() / entry.filename());
  }
  const Folders broken({.home = runtime.folders().storage(), .install = install.path()});
  {
    const ExpectedFaults faults("theme.xml");
    launch();
    wait(20);
  }
  EXPECT_FALSE(client->root());
  EXPECT_THAT(client->startWaitsOn(), testing::HasSubstr("theme.xml"));
  EXPECT_FALSE(shows("Loading..."));
  EXPECT_TRUE(shows("theme.xml"));

  // Mended meanwhile, it starts at the next return to the front.
  std::filesystem::create_symlink(buildPath("content/application/theme.xml"),
                                  install.path() / "theme.xml");
  runtime.application().setActive(false);
  runtime.application().setActive(true);
  reachLogin();
}

// The device's index names the game data as a sound: what arrives is no bytes to read the sheets
// from. The start said nothing after "Loading..." for good, the error only traced.
TEST_F(Start, GameDataThatTheIndexNamesAsSomethingElseCannotBeLoadedAndSaysSo) {
  reachLogin();
  quit();
  const std::filesystem::path gameData = gameDataOnDevice();
  const std::string entry = std::string(1, '\x09') + "data/data";
  int indexes = 0;
  for (const auto& application : listFolder(buildPath("content/server"))) {
    if (!std::filesystem::is_directory(application / "index")) continue;
    for (const auto& served : listFolder(application / "index")) {
      // The device's copy, which may be the installation's: the start reads its own first.
      const std::string name = "index/" + served.stem().string();
      Bytes index = readFile(getFileRef(name));
      const std::string_view text(reinterpret_cast<const char*>(index.data()), index.size());
      const std::size_t at = text.find(entry);
      ASSERT_NE(at, std::string_view::npos) << name;
      std::uint8_t& kind = index.at(at + entry.size() + 4);
      ASSERT_EQ(kind, 1);
      kind = 4;
      writeFile(Folders::current().storage() / name, index);
      ++indexes;
    }
  }
  ASSERT_GT(indexes, 0);
  {
    const ExpectedFaults faults("data/data");
    launch();
    wait(20);
  }
  EXPECT_FALSE(client->root());
  EXPECT_THAT(client->startWaitsOn(), testing::HasSubstr("the game data"));
  EXPECT_FALSE(shows("Loading..."));
  EXPECT_TRUE(shows("The game data could not be loaded."));
  // Reported broken, the file is fetched afresh at the next start.
  EXPECT_FALSE(fileExists(gameData));
}

TEST_F(Start, ABannedPlayerIsToldWhyAndForHowLong) {
  reachLogin();
  sandbox.game->world.ban = {.reason = "Trading gold",
                             .end = sandbox.game->world.now() + 2 * 86'400 + 60};
  tapPicture(enter);
  waitFor("suspended: Trading gold");
  EXPECT_TRUE(shows("Time left: 2d 0h"));
  EXPECT_FALSE(isInGame());
}

TEST_F(Start, AServerThatIsNotOpenYetSaysWhenItWillBe) {
  sandbox.game->world.openingTime = sandbox.game->world.now() + 3600;
  enterAsVeteran();
  EXPECT_TRUE(shows("This realm opens on"));
}

TEST_F(Start, AnSdkLogoutLeadsBackToTheLoginScreenAndInAgain) {
  enterAsVeteran();
  Global::sdkAdapter()->logout();
  reachLogin();
  tapPicture(enter);
  waitForGame();
}

}  // namespace

}  // namespace pelor::test
