#include <gmock/gmock.h>

#include "assets/storage/update/AssetsLang.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Files.h"
#include "tests/support/base/Folders.h"
#include "tests/support/display/Pictures.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/runtime/TestRuntime.h"
#include "ui/update/PreAppUpdateScreen.h"
#include "ui/update/ProgressBar.h"

namespace pelor::ui::update {
namespace {

using test::isColor;

constexpr std::uint32_t kMegabyte = 1 << 20;

struct UpdateScreenTest : testing::Test, test::TestRuntime {
  test::TestStage stage;
  Ref<PreAppUpdateScreen> screen = stage->add<PreAppUpdateScreen>("fr");

  void installSampleArt() {
    std::filesystem::copy(test::buildPath("content/application"), folders().install(),
                          std::filesystem::copy_options::recursive);
  }

  double barFraction() {
    for (const auto& child : screen->children()) {
      if (const auto bar = refCast<ProgressBar>(child)) return bar->fraction();
    }
    return -1;
  }
};

TEST_F(UpdateScreenTest, ShowsEachSplashForTwoSecondsAndPrefersTheDownloadedLogo) {
  installSampleArt();
  Bitmap logo(9, 16, {0, 0, 255, 255});
  for (int x = 0; x < 9; ++x) logo.setPixel(x, 0, {0, 255, 0, 255});
  test::savePng(logo, folders().storage() / "logo.png");
  std::vector<std::int64_t> completions;
  const std::int64_t start = millisSinceStart();
  screen->on(Event::Complete, screen, [&] { completions.push_back(millisSinceStart() - start); });
  screen->startLoader();
  screen->startLoader();
  settle();
  stage.savePicture("update-first-splash");
  EXPECT_FALSE(screen->isComplete());

  advance(10'000);
  EXPECT_THAT(completions, testing::ElementsAre(4000));
  EXPECT_THAT(stage.pixelAt(10, 100), isColor(0x00ff00)) << "the picture's top is at the left";
  EXPECT_THAT(stage.pixelAt(790, 2), isColor(0x0000ff));
  screen->setSize(400, 450);
  EXPECT_THAT(stage.pixelAt(10, 2), isColor(0x0000ff)) << "it covers the screen, cut at the sides";
}

TEST_F(UpdateScreenTest, WorksWithoutAnyPictures) {
  screen->startLoader();
  screen->forceAppstoreUpdate("https://store.example");
  screen->updateFileProgress("text", 1, 2);
  settle();
  EXPECT_TRUE(screen->isComplete());
  EXPECT_EQ(screen->message(), "text");
  screen->reportErrorInfo("");
  EXPECT_EQ(screen->message(), "");
}

TEST_F(UpdateScreenTest, ALongMessageShrinksToKeepClearOfTheCorners) {
  screen->keepCornersClear(150);
  const std::string text(120, 'W');
  screen->updateProgressText(text);
  Rect line;
  for (const auto& child : screen->children()) {
    if (const auto field = refCast<TextField>(child); field && field->text() == text) {
      line = field->bounds();
    }
  }
  EXPECT_GT(line.width, 400);
  EXPECT_GE(line.x, 150 - 0.01);
  EXPECT_LE(line.right(), 650 + 0.01);
}

TEST_F(UpdateScreenTest, CountsMegabytesAndFillsTheBar) {
  const std::tuple<std::uint32_t, std::uint32_t, const char*, double> cases[] = {
      {0, 0, "f  (0M/0M)", 1},
      {1, 5 * kMegabyte, "f  (0.1M/5M)", 0.02},
      {5 * kMegabyte + 1, 5 * kMegabyte, "f  (5.1M/5M)", 1}};
  for (const auto& [done, total, message, fraction] : cases) {
    screen->beginResUpdate(1, total, nullptr);
    screen->showResUpdateProgress("f", 1, done);
    EXPECT_EQ(screen->message(), message);
    EXPECT_DOUBLE_EQ(barFraction(), fraction);
  }
  screen->updateDownloadProgress("", -1, 4);
  EXPECT_EQ(barFraction(), 0);
  screen->updateDownloadProgress("", -1, -1);
  EXPECT_EQ(barFraction(), 1);
}

TEST_F(UpdateScreenTest, ItsButtonsAskForSupportAndOpenTheLatestStoreLink) {
  installSampleArt();
  int mails = 0;
  screen->sendMsgFun = {screen, [&] { ++mails; }};
  screen->startLoader();
  advance(4000);
  screen->beginResUpdate(9, 12 * kMegabyte, nullptr);
  screen->showResUpdateProgress("1f3a90c2.lz", 5, 7'700'000);
  stage.savePicture("update-progress");
  stage.tap({50, 400});
  EXPECT_EQ(mails, 1);

  screen->forceAppstoreUpdate("https://store.example/1");
  screen->forceAppstoreUpdate("https://store.example/2");
  settle();
  stage.savePicture("update-store");
  stage.tap({400, 225});
  EXPECT_THAT(application().openedAddresses, testing::ElementsAre("https://store.example/2"));
}

TEST_F(UpdateScreenTest, TheStoreButtonSaysOnItsLineWhenNoBrowserOpensTheStorePage) {
  installSampleArt();
  application().hasBrowser = false;
  AssetsLang::setChannelId("en");
  screen->forceAppstoreUpdate("https://store.example/1");
  settle();
  stage.tap({400, 225});
  EXPECT_EQ(screen->message(), "");
  settle();
  EXPECT_THAT(application().openedAddresses, testing::ElementsAre("https://store.example/1"));
  EXPECT_EQ(screen->message(), "No web browser could be opened for this page.");
  stage.savePicture("update-store-no-browser");
  AssetsLang::setChannelId("fr");
}

}  // namespace
}  // namespace pelor::ui::update
