/*
 * Checks against real files in a temporary folder that a name given without an ending finds its
 * image or pack.
 */
#include "assets/storage/plain/SimpleMobileStorageProvider.h"
#include "assets/storage/provider/Settings.h"
#include "tests/assets/res/ResFixture.h"

namespace pelor::test {
namespace {

using PlainStorage = ResFixture;

TEST_F(PlainStorage, ServesLooseFilesByTheirEndings) {
  const TemporaryFolder install;
  const Folders folders({.home = install.path(), .install = install.path()});
  savePng(Bitmap(30, 20, Rgba::from(0x0000FF)), install.path() / "assets/ui/bg.png");
  savePng(Bitmap(8, 8), install.path() / "assets/ui/other.atf");
  writeFile(install.path() / "assets/ui/pack.fle", packOf({}));
  // Replaces the scripted storage that the fixture's constructor put in; from here on, names are
  // looked up among the files written above.
  Res::init(make<SimpleMobileStorageProvider>());
  EXPECT_FALSE(Settings::inReview());
  Settings::reset();

  const auto background = stage->addChild({}, Res::getImage("ui/bg"));
  const auto other = Res::getImage("ui/other");
  const auto missing = Res::getImage("ui/missing");
  stage->addChild({.x = 100}, Res::getPackImage("ui/pack", "i"));
  runtime.settle();
  EXPECT_EQ(background->width(), 30);
  // The image keeps its file's 30 pixels though the texture behind it is 32 wide.
  EXPECT_EQ(background->texture()->root().pixelWidth(), 32);
  EXPECT_EQ(other->width(), 8);
  // Nothing was found, so the placeholder's size remains.
  EXPECT_EQ(missing->width(), 4);
  EXPECT_THAT(stage.pixelAt(10, 10), isColor(0x0000FF));
  EXPECT_THAT(stage.pixelAt(102, 2), isColor(0xFF0000));
}

}  // namespace
}  // namespace pelor::test
