// From sources to the screen with nothing standing in: the builder, HTTP, the versioned storage,
// `Res` and GL.

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/particles/ParticleSystem.h"
#include "engine/render/PixelTexture.h"
#include "engine/runtime/audio/SoundMixer.h"
#include "tests/assets/storage/StorageFixture.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/runtime/TemporaryFolder.h"
#include "tools/content/pipeline/ContentBuilder.h"

namespace pelor::test {
namespace {

// Each picture has one plain colour of its own, so a single pixel on the screen tells which
// picture was drawn there. "spark" names no target and is used by the animations below.
constexpr std::string_view kPictures = R"(<svg>
  <svg id="red" to="image:icon/" width="20" height="10"><rect width="20" height="10" fill="#f00"/></svg>
  <svg id="green" to="image:icon/" width="8" height="8"><rect width="8" height="8" fill="#0f0"/></svg>
  <svg id="blue" to="texture:bg/" width="16" height="16"><rect width="16" height="16" fill="#00f"/></svg>
  <svg id="teal" to="texture:bg/" dxt="1" width="8" height="8"><rect width="8" height="8" fill="#0ff"/></svg>
  <svg id="frame" to="pack:ui/ui" grid="4" width="12" height="12"><rect width="12" height="12" fill="#ff0"/></svg>
  <svg id="spark" width="10" height="10"><rect width="10" height="10" fill="#f0f"/></svg>
</svg>)";

// The clip moves the spark from x 0 to x 100 over 20 frames, at 30 frames a second. After 20/30 s
// in a clip placed at 200, the spark covers 300 to 310, which is why the tests look at 303.
constexpr std::string_view kAnimations = R"(pack effect/slide
  clip go 30
    layer spark
      x 0:0 linear 20:100

particles effect/embers picture=spark
  maxParticles 20
  startParticleSize 20
  finishParticleSize 20
)";

// Builds real content from the sources above, serves it and launches the storage on it, so that
// each test starts with Res ready and a stage to draw on.
class Delivery : public StorageFixture {
 protected:
  // The order matters: the sources must exist before the build, the build's output must be in its
  // place before the server offers it, and Res is given the storage only after the launch.
  Delivery() {
    const std::filesystem::path source = project_.path() / "source";
    writeFile(source / "art/a.svg", asBytes(kPictures));
    writeFile(source / "art/a.anim", asBytes(kAnimations));
    writeFile(source / "sounds/a.sound", asBytes("sound sound/tick\n  play noise length=0.2"));
    content::buildContent(
        {source, project_.path(), project_.path() / "cache", "org.pelor.test.desktop", "1.0.0", 2});
    // The folder is made first because a rename doesn't create the parent of its target.
    std::filesystem::create_directory(project_.path() / "root");
    std::filesystem::rename(project_.path() / "server", project_.path() / "root/fr");
    server.serveFolder(project_.path() / "root");
    launchUntilReady();
    Res::init(storage);
  }
  // The destructor's body runs before the members and the base are destroyed, so Res shuts down
  // while the stage and the storage still exist.
  ~Delivery() override { Res::shutDown(); }

  TestStage stage;

 private:
  TemporaryFolder project_;
};

TEST_F(Delivery, EveryKindOfPictureIsShownAndComesBackAfterAContextLoss) {
  const auto red = stage->addChild({}, Res::getImage("icon/red"));
  stage->addChild({.x = 30}, Res::getImage("icon/green"));
  stage->addChild({.x = 60}, Res::getATFImage("bg/blue"));
  stage->addChild({.x = 90}, Res::getATFImage("bg/teal"));
  stage->addChild({.x = 120, .width = 60, .height = 30}, Res::getScale9Image("ui/ui", "frame"));
  const auto clip = stage->addChild({.x = 200}, Res::getMovieClip("effect/slide", "go"));
  settle();
  clip->advanceTime(20.0 / 30);
  EXPECT_EQ(red->bounds(), (Rect{0, 0, 20, 10}));

  // The points lie in the row y = 3, which crosses all six pictures. The one at 170 is covered
  // only if the frame, 12 wide in its source, is stretched to the 60 asked for, from 120 to 180.
  const std::pair<double, Rgb> expected[] = {{4, 0xFF0000},  {34, 0x00FF00},  {64, 0x0000FF},
                                             {94, 0x00FFFF}, {170, 0xFFFF00}, {303, 0xFF00FF}};
  // The first pass checks the pictures as first loaded, the second after one context loss, and the
  // third after two losses with no settling between them.
  for (int context = 0; context < 3; ++context) {
    for (const auto& [x, color] : expected) {
      EXPECT_THAT(stage.pixelAt(x, 3), isColor(color)) << "at " << x << " in context " << context;
    }
    stage.recreateContext();
    // The second loss comes while the textures are still being decoded after the first.
    if (context == 1) stage.recreateContext();
    settle();
  }
}

// Nothing is on the stage while the picture loads, so the upload can't have been caused by drawing
// it. The image is added only after the check.
TEST_F(Delivery, APictureGoesToTheGpuAsSoonAsItIsDecoded) {
  stage.recreateContext();
  const auto blue = Res::getATFImage("bg/blue");
  settle();
  // The cast to a reference throws if the root is another kind of texture, which fails the test
  // instead of passing it unchecked.
  auto& texture = dynamic_cast<PixelTexture&>(blue->texture()->root());
  EXPECT_FALSE(texture.holdsPixels()) << "the decoded pixels wait for no frame";
  stage->addChild({}, blue);
  EXPECT_THAT(stage.pixelAt(4, 3), isColor(0x0000FF));
}

/// A GPU that holds no texture, as one does for a picture larger than it can take.
class RefusingDevice final : public RenderDevice {
 public:
  // Only the two calls that create a texture fail. The others do nothing, so the stage can go on
  // drawing with this device.
  TextureHandle createTexture(const TextureData&, bool) override { throw Error("refused"); }
  TextureHandle createTarget(int, int) override { throw Error("refused"); }
  void updateTexture(TextureHandle, const TextureData&, int, int) override {}
  void setSampling(TextureHandle, bool, bool) override {}
  void destroyTexture(TextureHandle) override {}
  void beginPass(const RenderTarget&, Rgba, std::span<const Vertex>, const PixelRect&) override {}
  void draw(const DrawCall&) override {}
  Bitmap readWindow(int width, int height) override { return Bitmap(width, height); }
};

// Both kinds of load, a single texture and a pack, meet the refusal. The group must count each of
// them as finished, or its callback never comes.
TEST_F(Delivery, APictureThatTheGpuRefusesStillLetsItsLoadingGroupComplete) {
  stage->setDevice(make<RefusingDevice>());
  const ExpectedFaults faults("refused");
  const auto group = Res::createGroup();
  group->loadATF("bg/blue", "blue");
  group->loadAnimPack("ui/ui", "ui");
  bool complete = false;
  group->start({group.get(), [&complete] { complete = true; }});
  settle();
  EXPECT_TRUE(complete) << "a screen waiting for the group would never open";
}

TEST_F(Delivery, APackDamagedOnTheDeviceFailsItsGroupAndIsFetchedAgain) {
  // Only the files below the pool folder are overwritten; the rest of the storage stays as the
  // launch left it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folders().storage())) {
    if (entry.is_regular_file() && entry.path().string().find("/pool/") != std::string::npos) {
      writeFile(entry.path(), asBytes("damaged"));
    }
  }
  std::vector<std::string> failed;
  {
    // The block limits the expected faults to the damaged load and drops the group before the pack
    // is asked for again.
    const ExpectedFaults faults;
    const auto group = Res::createGroup();
    group->loadAnimPack("effect/slide", "slide");
    group->start(
        {group.get(), [&](const Ref<ResLoadingGroup>& loaded) { failed = loaded->failedKeys(); }});
    settle();
  }
  // A group reports a failure by the key it was given, "slide", and not by the path
  // "effect/slide".
  EXPECT_THAT(failed, testing::ElementsAre("slide"));

  // The same pack is asked for a second time with nothing repaired by the test, so the spark can
  // appear only if a good copy has replaced the damaged one.
  const auto clip = stage->addChild({.x = 200}, Res::getMovieClip("effect/slide", "go"));
  settle();
  clip->advanceTime(20.0 / 30);
  EXPECT_THAT(stage.pixelAt(303, 3), isColor(0xFF00FF));
}

TEST_F(Delivery, AParticleEffectLoadsWithItsPicture) {
  const auto group = Res::createGroup();
  group->loadPexPartical("effect/embers", "embers");
  group->start();
  settle();

  const auto embers = stage->addChild({.x = 100, .y = 100}, group->getPartical("embers"));
  EXPECT_EQ(embers->config().maxParticles, 20);
  embers->start();
  juggler().add(embers);
  stage.advance(0.5);
  // A particle is 20 wide from start to finish and the source gives it no speed, so it covers 90
  // to 110 around the emitter. The point at 100 is lit and the one at 115 stays black.
  EXPECT_THAT(stage.pixelAt(100, 100), isColor(0xFF00FF));
  EXPECT_THAT(stage.pixelAt(115, 100), isColor(kBlack));
}

TEST_F(Delivery, FilesThatHaveLeftTheDeviceAreFetchedWhenAskedFor) {
  const auto mixer = make<SoundMixer>(SoundMixer::Output::Silent);
  // The pool goes after the launch has finished, so the storage has to notice at the request
  // itself that the files are missing.
  deletePath(folders().storage() / "pool");
  stage->addChild({}, Res::getImage("icon/red"));
  Res::playSound("sound/tick");
  settle();
  EXPECT_THAT(stage.pixelAt(4, 3), isColor(0xFF0000));
  // The sound was asked for before its file was there, and it still starts once the file has
  // arrived.
  EXPECT_EQ(mixer->channels().size(), 1u);

  stage.recreateContext();
  settle();
  EXPECT_THAT(stage.pixelAt(4, 3), isColor(0xFF0000));
  mixer->dispose();
}

TEST_F(Delivery, TexturesThatNothingShowsAreFreed) {
  const int textures = RootTexture::liveCount();
  // Both results are dropped at once, yet the loads finish and leave two textures, the picture's
  // and the pack's. They outlive the settling and go only after the longer wait.
  Res::getImage("icon/red");
  Res::getMovieClip("effect/slide", "go");
  settle();
  EXPECT_EQ(RootTexture::liveCount(), textures + 2);
  advance(20'001);
  EXPECT_EQ(RootTexture::liveCount(), textures);
}

}  // namespace
}  // namespace pelor::test
