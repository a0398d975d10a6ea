/*
 * Feeds hand-written pack files to the loader and checks what comes out: the metadata, images and
 * clips of each format version, the refusal of malformed files, and the time for which a pack
 * stays alive. Pack and Clip are two names for one fixture, so they only divide the tests into
 * reading and playing. Many tests share the packs built at the top, and their expected numbers
 * follow from those bytes, so a change to a pack changes the tests that use it.
 */
#include "assets/res/fle/AnimationInfo.h"
#include "tests/assets/res/ResFixture.h"

namespace pelor::test {
namespace {

using Pack = ResFixture;
using Clip = ResFixture;

constexpr double kFrame = 1.0 / 30;

const Bytes kVersion1 = hex("0100 61 0000 " + kRedTexture +                   // The animation "a".
                            "0200 0000 0000 0400 0400  0000 0000 0200 0400 "  // Two sprites.
                            "0000 0200 0200  01 06 33 01  01 09 " +
                            kMatrix + kGrid +               // Faded and adding; scale-9.
                            "0200 0100 0100  02 00  ffff "  // Frame 2: the second sprite alone.
                            "0100 0000 0200 01 0100 6d " +
                            kMatrix +  // The anchor "m" in frames 0 and 1.
                            "0100 69 02 01 0000  0100 73 01 00 " + kGrid +
                            "0000 "                                 // "i", turned, and "s".
                            "07 00 02 0000803f 00000040 01 0600");  // Tags 7 and 0 are skipped.

const Bytes kVersion3 = hex(
    "666c65 03  01 1e00 03 01 2d00 07 0000003f 00 "  // Damage frames, an unknown tag, scale 0.5.
    "02 " +
    kRedTexture + kRedTexture +
    "0100 02 0000 0000 0200 0400 01  0000 0000 "  // One turned sprite, on the second texture.
    "0200 00000000 "
    "0100 61  0000 ff2e 02  02 01 " +
    kMatrix +
    "02 00 "  // "a", 300 frames, nests the next
    "01 09 " +
    kMatrix + kGrid +
    "01 01  ffff 0000 "  // and adds a scale-9 image.
    "04 0000803f 00000040 00 "
    "0000  0000 01 01 01 00 01 00  ffff 0000 00");

/// "a": frame n shows n + 1 images, for 16 frames.
Bytes countingPack() {
  // Each frame is written with its number and a count of frame + 1 operations: one that makes a
  // new image and one for each image kept from before. Frame 2, for example, has three operations,
  // one new and two kept.
  std::string animation = "0100 61 ";
  for (int frame = 0; frame < 16; ++frame) {
    animation += fmt::format("{:02x}00 01 {:02x} 01 00 01 00 ", frame, frame + 1);
    for (int kept = 0; kept < frame; ++kept) animation += "03 00 00 ";
  }
  return packOf({animation + "ffff 0000"});
}

/// Each animation makes the next one twice in its first frame, and keeps only one of the two.
std::vector<std::string> remaking() {
  std::vector<std::string> animations;
  // The second entry for frame 0 replaces what the first one made, so few objects are alive at a
  // time, while the work doubles at each of the 29 levels. A limit on objects alone would not stop
  // it.
  for (int next = 2; next <= 30; ++next) {
    animations.push_back(fmt::format(
        "0000  0000 01 01 02 00 {0:02x} 00  0000 01 01 02 00 {0:02x} 00  ffff 0000 ", next));
  }
  animations.emplace_back("0000 ffff 0000");
  return animations;
}

TEST_F(Pack, ReadsVersion1) {
  const auto pack = loadPack(kVersion1);
  EXPECT_EQ(pack->getMetaData(AnimationPack::TAG_CastPoint).as<Point>(), (Point{1, 2}));
  EXPECT_EQ(pack->getMetaData(1).as<std::vector<double>>(), std::vector{0.2});
  EXPECT_TRUE(pack->getMetaData(AnimationPack::TAG_ScaleFactor).isAbsent());
  EXPECT_EQ(pack->createImage("i")->bounds(), (Rect{0, 0, 4, 2}));
  EXPECT_EQ(pack->createScale9Image("s")->textures().grid, (Rect{1, 1, 2, 2}));

  const auto clip = pack->createAnimation("a");
  const auto first = clip->childAt(0);
  // The fading byte 33 is 51 in decimal, and 51 / 255 is 0.2.
  EXPECT_DOUBLE_EQ(first->alpha(), 0.2);
  EXPECT_EQ(first->blendMode(), BlendMode::Add);
  EXPECT_EQ(clip->childAt(1)->bounds(), (Rect{10, 20, 8, 12}));

  const auto rider = make<Sprite>();
  clip->setPosition(100, 0);
  clip->bindToAnchor("m", rider);
  // The anchor lies at (10, 20) in the clip, and the clip at x 100, which puts the rider at 110.
  EXPECT_EQ(rider->position(), (Point{110, 20}));

  clip->setPosition(200, 0);
  // Two frames on, the clip shows frame 2, where the anchor no longer exists. The rider therefore
  // stays at 110 and doesn't follow the clip to 210.
  clip->advanceTime(2 * kFrame);
  EXPECT_EQ(rider->x(), 110) << "the anchor frame has ended";
  ASSERT_EQ(clip->numChildren(), 1);
  // The kept child is the same object as before, but the fading and the placing of the earlier
  // frame must be gone from it.
  EXPECT_EQ(clip->childAt(0), first);
  EXPECT_EQ(first->alpha(), 1);
  EXPECT_EQ(first->bounds(), (Rect{0, 0, 4, 2}));
}

TEST_F(Pack, ReadsVersion2AndPlaysEveryOperation) {
  const auto pack =
      loadPack(packOf({"0100 61 "
                       "0000 01 02  01 00 01 00  01 00 02 01 "  // Two images.
                       "0100 01 02  03 12 80 00 01  03 00 09 "  // Swap; a bad position.
                       "0200 01 01  04 00 "
                       "0300 01 01  06  ffff 0000"}));
  // A name that the pack doesn't have gives null, while asking for a plain image as a scale-9 one
  // throws.
  EXPECT_FALSE(pack->createAnimation("b"));
  EXPECT_FALSE(pack->tryCreateImage("b"));
  EXPECT_THROW(pack->createScale9Image("i"), Error);

  const auto clip = pack->createAnimation("a");
  // Half a frame first puts the clock in the middle of frame 0, so each full step after it lands
  // in the middle of a frame, away from rounding at the borders.
  clip->advanceTime(kFrame / 2);
  const auto wide = clip->childAt(0);
  clip->advanceTime(kFrame);
  // The swap has moved the first image to the second place. The operation with the bad position,
  // 9, neither stops the clip nor disturbs the two images.
  EXPECT_EQ(clip->childAt(1), wide);
  EXPECT_DOUBLE_EQ(wide->alpha(), 128 / 255.0);
  clip->advanceTime(kFrame);
  EXPECT_THAT(clip->children(), testing::ElementsAre(wide));
  clip->advanceTime(kFrame);
  EXPECT_EQ(clip->numChildren(), 0);
}

TEST_F(Pack, ReadsVersion3) {
  const auto pack = loadPack(kVersion3);
  // Damage frames are handed out in seconds: 30 and 45 at 30 frames a second give 1.0 and 1.5.
  EXPECT_EQ(pack->getMetaData(1).as<std::vector<double>>(), (std::vector{1.0, 1.5}));
  EXPECT_FALSE(pack->createAnimation(""));

  const auto clip = pack->createAnimation("a");
  EXPECT_EQ(clip->animationInfo()->totalDuration(), 10);
  EXPECT_EQ(clip->getMetaData(AnimationPack::TAG_DamagePoint).as<Point>(), (Point{1, 2}));
  clip->setScaleX(3);
  EXPECT_EQ(clip->scaleX(), 3);
  // The pack's scale of 0.5 is multiplied into the matrix only: 3 * 0.5 is 1.5 across and 1 * 0.5
  // is 0.5 down, while scaleX() still answers the 3 that was set.
  EXPECT_EQ(clip->transformationMatrix(), Matrix::scaling(1.5, 0.5));
  for (const auto& child : clip->children()) EXPECT_EQ(child->bounds(), (Rect{10, 20, 8, 6}));

  // The colour reaches the image inside the nested clip but not the scale-9 image, which stays
  // white.
  clip->setColor(0x123456);
  const auto image = refCast<Image>(refCast<MovieClip>(clip->childAt(0))->childAt(0));
  EXPECT_EQ(image->color(), 0x123456u);
  EXPECT_EQ(&image->texture()->root(), pack->textureList().at(1).get());
  EXPECT_EQ(refCast<Scale9Image>(clip->childAt(1))->color(), kWhite);
}

TEST_F(Pack, ReadsTheOpaquePartsOfVersion4) {
  // Two sprites, the second turned, and their opaque parts at the end.
  const auto pack = loadPack(hex("666c65 04 00 01 " + kRedTexture +
                                 "0200 0000 0000 0400 0400 00  0000 0000 0200 0400 01 "
                                 "0100 69 01 0100 74 02 0000  0000  0000 00000000 "
                                 "0100 0000 0200 0300  0000 0000 0100 0100"));
  EXPECT_EQ(pack->createImage("i")->texture()->opaqueArea(), (Rect{1, 0, 2, 3}));
  // The file gives an opaque part for the turned sprite too, but it isn't passed on: an empty area
  // claims nothing as opaque.
  EXPECT_TRUE(pack->createImage("t")->texture()->opaqueArea().isEmpty());
}

TEST_F(Pack, IsReportedWithoutTextures) {
  EXPECT_TRUE(loadPack(hex("666c65 02 00 00 0000 0000 0000 0000 00000000")));
}

TEST_F(Pack, IsRefusedWhenMalformed) {
  // Wraps one operation into an animation "a" with a single frame, so each case below differs only
  // in the operation that is wrong.
  const auto doing = [](const std::string& operation) {
    return "0100 61 0000 01 01 " + operation + " ffff 0000 ";
  };
  // Each of 19 animations nests the next one twice, so the last would exist 2^19 = 524288 times,
  // far above the limit of 50000, though the file itself is small.
  std::vector<std::string> doubling;
  for (int next = 2; next <= 20; ++next) {
    doubling.push_back(fmt::format("0000 0000 01 02 0200{0:02x}00 0200{0:02x}00 ffff 0000 ", next));
  }
  doubling.push_back(doing("06"));

  // Animations are numbered from 1, so 0 names none and 1 inside the first is the animation
  // itself. The case after that closes a circle through two animations. The last two files lack
  // only their final byte.
  const std::pair<Bytes, const char*> cases[] = {
      {packOf({doing("05")}), "opcode:5位于:pack0|a"},
      {packOf({doing("02 08")}), "movieClip不支持scale9grid"},
      {packOf({doing("03 08")}), "transformObject不支持scale9grid"},
      {packOf({doing("01 00 03 00")}), "no sprite 3"},
      {packOf({doing("02 00 00 00")}), "no animation 0"},
      {packOf({doing("03 01 0000c07f")}), "not finite"},
      {packOf({doing("02 00 01 00")}), "nests itself"},
      {packOf({doing("02 00 02 00"), doing("02 00 01 00")}), "nests itself"},
      {packOf(doubling), "more than 50000 objects"},
      {packOf(remaking()), "operations in one step"},
      {Bytes(kVersion3.begin(), kVersion3.end() - 1), "parsing pack"},
      {Bytes(kVersion1.begin(), kVersion1.end() - 1), "parsing pack"},
  };
  for (const auto& [file, message] : cases) {
    // The expected fault is set anew for each case, with that case's own message.
    const ExpectedFaults faults(message);
    EXPECT_FALSE(loadPack(file)) << message;
  }
}

TEST_F(Pack, ComesBackAfterAContextLoss) {
  storage->addFile("pack", packOf({}));
  stage->addChild({.width = 100, .height = 100}, Res::getPackImage("pack", "i"));
  runtime.settle();
  EXPECT_THAT(stage.pixelAt(50, 50), isColor(0xFF0000));
  stage.recreateContext();
  // Right after the loss the stage draws nothing for the image, and the picture returns only once
  // it has been loaded again.
  EXPECT_THAT(stage.pixelAt(50, 50), isColor(kBlack)) << "the pixels are not kept in memory";
  runtime.settle();
  EXPECT_THAT(stage.pixelAt(50, 50), isColor(0xFF0000));
}

TEST_F(Pack, LivesAsLongAsAnImageOrClipOfItAndNoLonger) {
  // The first use keeps only the image's texture and lets the image go, so the texture alone must
  // hold the pack.
  const std::function<Ref<Object>(AnimationPack&)> uses[] = {
      [](AnimationPack& pack) { return pack.createImage("i")->texture(); },
      [](AnimationPack& pack) { return pack.createScale9Image("s"); },
      [](AnimationPack& pack) { return pack.createAnimation("a"); },
  };
  const int textures = RootTexture::liveCount();
  for (const auto& use : uses) {
    const Weak<AnimationPack> pack = loadPack(countingPack());
    Ref<Object> user = use(*pack.lock());
    // The long wait outlasts any hold on the pack other than the user's, so the pack must then
    // expire as soon as the user is released.
    runtime.advance(25'000);
    EXPECT_FALSE(pack.expired());
    user.reset();
    EXPECT_TRUE(pack.expired());
    EXPECT_EQ(RootTexture::liveCount(), textures);
  }
}

TEST_F(Clip, LosesNoKeyframeAtAnyStepAndLoops) {
  const auto pack = loadPack(countingPack());
  for (const int stepsPerSecond : {60, 30, 144, 24, 7}) {
    const auto clip = pack->createAnimation("a");
    for (int step = 1; step < 200; ++step) {
      clip->advanceTime(1.0 / stepsPerSecond);
      // Frame n shows n + 1 images, and a skipped keyframe would leave one image too few. At 7
      // steps a second the first step reaches frame 30 / 7 = 4 and must show 5 images; at 60, step
      // 32 reaches frame 16, which is frame 0 again with 1 image.
      ASSERT_EQ(clip->numChildren(), step * 30 / stepsPerSecond % 16 + 1) << stepsPerSecond;
    }
  }
}

TEST_F(Clip, CompletesWhenTimeReachesItsDuration) {
  const auto oneFrame = loadPack(packOf({"0100 61 0000 01 01 01000100 ffff 0000"}));
  const auto counting = loadPack(countingPack());
  const struct {
    Ref<AnimationPack> pack;
    double step;
    int steps, lastChildren;
  } cases[] = {
      {oneFrame, kFrame / 2, 2, 1}, {counting, kFrame / 2, 32, 16}, {counting, 0.7, 1, 16}};

  // The counting clip lasts 16 frames, so 32 half frames complete it, and so does one step of 0.7
  // s, which goes beyond its 0.53 s.
  for (const auto& [pack, step, steps, lastChildren] : cases) {
    const auto clip = pack->createAnimation("a");
    int completions = 0;
    clip->setCompleteCB({owner, [&] { ++completions; }});
    juggler().add(clip);
    // Two steps more than needed show that the callback comes only once and that the clip stays on
    // its last frame. Had it looped, the counting clip would show 2 images after 34 half frames.
    for (int i = 1; i <= steps + 2; ++i) {
      juggler().advanceTime(step);
      EXPECT_EQ(completions, i >= steps ? 1 : 0);
    }
    EXPECT_EQ(clip->numChildren(), lastChildren);
    clip->reset();
    EXPECT_EQ(clip->numChildren(), 1);
  }
}

TEST_F(Clip, MayEndItselfInItsCallbackAndHasNoCompleteEvent) {
  auto clip = loadPack(countingPack())->createAnimation("a");
  EXPECT_THROW(clip->on(Event::Complete, owner, [] {}), Error);
  // The callback disposes the clip and clears the test's reference while advanceTime is still
  // running on it, so that call has to survive the loss.
  clip->setCompleteCB({owner, [&] { disposeAndReset(clip); }});
  clip->advanceTime(1);
  EXPECT_FALSE(clip);
}

}  // namespace
}  // namespace pelor::test
