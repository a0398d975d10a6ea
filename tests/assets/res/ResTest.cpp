/*
 * Tests how requests to Res turn into images, clips, groups, music and labels, and how long the
 * results are kept. Most tests put assets into the fixture's ScriptedStorage, make a request, and
 * let the answer arrive with runtime.settle(), since the storage answers only on a later turn of
 * the event loop. What is checked before that call is therefore the placeholder, and what is
 * checked after it is the loaded asset. The storage's read count tells a cached answer from a new
 * load.
 */
#include "assets/res/Sound.h"
#include "assets/res/label/TextAtlas.h"
#include "engine/display/particles/ParticleSystem.h"
#include "engine/render/TextureTally.h"
#include "engine/runtime/audio/SoundMixer.h"
#include "tests/assets/res/ResFixture.h"
#include "tests/support/base/Folders.h"
#include "tests/support/runtime/Tone.h"
#include "tools/content/formats/AtfWriter.h"

namespace pelor::test {
namespace {

class Resources : public ResFixture {
 protected:
  Resources() {
    storage->assets["icon"] = [] { return solidTexture(30, 20, kWhite); };
  }
};

TEST_F(Resources, PlaceholdersShareOneReadAndKeepTheSizesTheyWereGiven) {
  const auto plain = Res::getImage("icon");
  const auto wide = Res::getImage("icon");
  // One requester goes away before the data arrives; the other two must still be filled from the
  // shared read.
  Res::getImage("icon")->dispose();
  wide->setWidth(50);
  EXPECT_EQ(plain->width(), 4);
  runtime.settle();
  EXPECT_EQ(plain->bounds(), (Rect{0, 0, 30, 20}));
  // The width of 50 set while loading stays, and the height, which nobody set, comes from the
  // texture.
  EXPECT_EQ(wide->bounds(), (Rect{0, 0, 50, 20}));
  EXPECT_EQ(Res::getImage("icon")->width(), 30) << "a cached image is filled at once";
  EXPECT_EQ(storage->reads, 1);
}

TEST_F(Resources, PackSymbolsFillTheirPlaceholdersAtTheStoragesScale) {
  // Indexing the map is enough to create the entry: resExists() looks only for the name. The
  // function behind it is empty, so this asset must not be read. Its presence makes the storage's
  // scale 2, which halves the sizes below.
  storage->assets["textures@2x"];
  storage->addFile("pack", packOf({"0100 61 0000 01 01 01000200 ffff 0000"}));
  storage->addFile("atf", content::writeAtf(content::Pixmap(16, 8)));
  const auto frame = Res::getScale9Image("pack", "s");
  const auto clip = Res::getMovieClip("pack", "a");
  const auto whole = Res::getATFImage("atf");
  // Size, scale and colour are set on the placeholders and must carry over to the content that
  // arrives later.
  frame->setSize(70, 40);
  clip->setScale(3);
  clip->setColor(0x00FF00);
  runtime.settle();
  EXPECT_EQ(frame->bounds(), (Rect{0, 0, 70, 40}));
  // The pack's grid (1, 1, 2, 2) divided by 2.
  EXPECT_EQ(frame->textures().grid, (Rect{0.5, 0.5, 1, 1}));
  EXPECT_FALSE(frame->touchable());
  // The sprite of 2 x 4 pixels becomes 1 x 2 at the storage's scale, and 3 x 6 with the clip's own
  // scale of 3.
  EXPECT_EQ(clip->bounds(), (Rect{0, 0, 3, 6}));
  EXPECT_EQ(refCast<Image>(clip->childAt(0))->color(), 0x00FF00u);
  EXPECT_EQ(whole->bounds(), (Rect{0, 0, 8, 4}));
}

TEST_F(Resources, BadPathsThrowAndMissingOnesAreFaults) {
  // These paths are refused during the call itself, whereas an absent asset shows only once the
  // load has run.
  for (const char* path : {"", "0", "ui/annulled"}) EXPECT_THROW(Res::getImage(path), Error);
  storage->addFile("pack", packOf({}));
  const ExpectedFaults faults("absent");
  // The array holds the placeholders until loading is over; each of the four then accounts for one
  // fault, whether the path or only the symbol in the pack is absent.
  const Ref<DisplayObject> placeholders[] = {
      Res::getImage("absent"), Res::getPackImage("pack", "absent"),
      Res::getScale9Image("pack", "absent"), Res::getMovieClip("pack", "absent")};
  runtime.settle();
  EXPECT_EQ(faults.faults().size(), std::size(placeholders));
}

TEST_F(Resources, AGroupLivesUntilItCompletesAfterItsItems) {
  storage->addFile("data", {7});
  const std::string pex = R"(<particleEmitterConfig><maxParticles value="9"/>
      <particleLifeSpan value="1"/></particleEmitterConfig>)";
  storage->addFile("sparks", {pex.begin(), pex.end()});
  storage->assets["sparks_pex_texture"] = storage->assets["icon"];
  std::vector<std::string> calls;
  const auto start = [&] {
    const auto group = Res::createGroup();
    group->loadPexPartical("sparks", "p", {owner, [&] { calls.push_back("item"); }});
    group->loadBinary("data", "d");
    group->start({owner, [&](const Ref<ResLoadingGroup>& loaded) {
                    calls.push_back("group");
                    EXPECT_EQ(loaded->getDataInput("d")->reader().readU8(), 7);
                    EXPECT_EQ(loaded->getPartical("p")->config().maxParticles, 9);
                  }});
    return group;
  };
  // The returned reference is dropped at once, so the test itself does not keep this group alive
  // while it loads.
  start();
  start()->cancel();
  runtime.settle();
  // Both groups report their two items, 2 + 2, but the cancelled one does not complete.
  EXPECT_THAT(calls, testing::ElementsAre("item", "item", "item", "item", "group"));
  calls.clear();
  start();
  // Without a settle() in between: everything is cached by now, so items and group report before
  // start() returns.
  EXPECT_THAT(calls, testing::ElementsAre("item", "item", "group"));
}

TEST_F(Resources, OneFailingRequesterDoesNotStarveTheOthers) {
  const auto group = Res::createGroup();
  group->loadImage("icon", "i");
  // The group asks first and its callback throws; the image requested after it for the same asset
  // must be filled all the same.
  group->start({owner, [] { throw Error("broken screen"); }});
  const auto image = Res::getImage("icon");
  const ExpectedFaults faults("broken screen");
  runtime.settle();
  EXPECT_EQ(image->width(), 30);
}

TEST_F(Resources, AreHeldFor15SecondsAndThenWhileInUse) {
  // Lets the time pass, requests the icon once more and returns the total of reads so far, so an
  // unchanged number means that the cache still had it.
  const auto readsAfter = [&](std::int64_t millis) {
    runtime.advance(millis);
    Res::getImage("icon");
    runtime.settle();
    return storage->reads;
  };
  EXPECT_EQ(readsAfter(0), 1);
  EXPECT_EQ(readsAfter(15'000), 1);
  EXPECT_EQ(readsAfter(20'000), 2);
  // Holding the image counts as use: 60 s pass without another read.
  auto shown = Res::getImage("icon");
  EXPECT_EQ(readsAfter(60'000), 2);
  shown.reset();
  runtime.advance(1001);
  // The icon was requested again just before the reset, yet an explicit collection lets it go
  // without waiting out the 15 s.
  Res::collectGarbage();
  EXPECT_EQ(readsAfter(0), 3);
}

// Art that nothing shows is held for its 15 s until keeping it would pass the textures' budget;
// then the longest unrequested goes first, as much as the new texture needs, and never what is
// still shown.
TEST_F(Resources, PastTheTextureBudgetTheLongestUnrequestedOfTheUnshownArtGoesFirst) {
  for (const char* name : {"a", "b", "c", "d"}) {
    storage->assets[name] = [] { return solidTexture(64, 64, kWhite); };
  }
  // Drawing the picture makes the texture count in the tally, and the 10 ms give each name a
  // request time of its own, which the order of eviction depends on.
  const auto show = [&](const char* name) {
    const auto image = stage->addChild({}, Res::getImage(name));
    runtime.settle();
    stage.picture();
    runtime.advance(10);
    return image;
  };
  // Drawn once beforehand so that whatever the bare stage needs is in the baseline and not in the
  // cost of the first texture.
  stage.picture();
  const std::size_t bare = TextureTally::liveBytes();
  const auto shown = show("a");
  const std::size_t each = TextureTally::liveBytes() - bare;
  show("b")->removeFromParent();
  show("c")->removeFromParent();
  ASSERT_EQ(TextureTally::liveBytes(), bare + 3 * each) << "held while within the budget";
  // Room for three and a half textures: the three present fit, a fourth does not, and giving up
  // one is enough.
  Res::keepTexturesWithin(bare + 3 * each + each / 2);
  TextureTally::resetPeak();

  show("d");
  // Room is made before the new texture is created; otherwise the peak would have reached four.
  EXPECT_EQ(TextureTally::peakBytes(), bare + 3 * each);
  const auto readsOf = [&](const char* name) {
    const int before = storage->reads;
    Res::getImage(name);
    runtime.settle();
    return storage->reads - before;
  };
  EXPECT_EQ(readsOf("a"), 0) << "still shown";
  EXPECT_EQ(readsOf("c"), 0) << "requested later";
  // Asked last, because loading "b" again needs room itself and could push out another.
  EXPECT_EQ(readsOf("b"), 1);
}

TEST_F(Resources, ALoadThatTheStorageGaveUpIsAskedForAgain) {
  // The storage answers, but with null, until the working function is put back below.
  auto working = std::exchange(storage->assets["icon"], [] { return Ref<Object>(); });
  {
    const ExpectedFaults faults("no data for \"icon\"");
    Res::getImage("icon");
    runtime.settle();
  }
  storage->assets["icon"] = working;
  const auto image = Res::getImage("icon");
  runtime.settle();
  EXPECT_EQ(image->width(), 30);
}

TEST_F(Resources, AGroupCompletesWithWhatItCouldLoadAndNamesWhatFailed) {
  storage->assets["unreadable"] = [] { return Ref<Object>(); };
  // Only the opening bytes of what packOf() writes.
  storage->addFile("garbled", hex("666c65 02 00 01"));
  storage->addFile("undecodable",
                   readFile(sourcePath("tests/fuzz/atf/corpus/jpegxr-reads-out-of-bounds")));
  int itemCalls = 0;
  std::vector<std::string> failed;
  const auto group = Res::createGroup();
  group->loadImage("icon", "icon");
  for (const char* path : {"absent", "unreadable", "undecodable"}) {
    group->loadATF(path, path, {owner, [&] { ++itemCalls; }});
  }
  group->loadAnimPack("garbled", "garbled", {owner, [&] { ++itemCalls; }});
  {
    const ExpectedFaults faults;
    group->start(
        {owner, [&](const Ref<ResLoadingGroup>& loaded) { failed = loaded->failedKeys(); }});
    runtime.settle();
    EXPECT_EQ(faults.faults().size(), 4) << "each is traced once, where it failed";
  }
  // In the order in which they were added to the group.
  EXPECT_THAT(failed, testing::ElementsAre("absent", "unreadable", "undecodable", "garbled"));
  // An item's callback runs only if the item loaded.
  EXPECT_EQ(itemCalls, 0);
  EXPECT_TRUE(group->getImage("icon"));
  EXPECT_FALSE(group->getImage("unreadable"));
  EXPECT_FALSE(group->getAnimationPack("garbled"));
  // Only data that arrived and could not be used is reported to the storage; the other two never
  // delivered any.
  EXPECT_THAT(storage->broken, testing::UnorderedElementsAre("undecodable", "garbled"));

  storage->addFile("garbled", packOf({}));
  const auto again = Res::createGroup();
  again->loadAnimPack("garbled", "garbled");
  again->start();
  runtime.settle();
  EXPECT_TRUE(again->getAnimationPack("garbled")) << "a later request asks again";
}

class Sounds : public ResFixture {
 protected:
  Sounds() {
    // Static, so the tone is encoded once for all tests and the lambda can use it without
    // capturing it.
    static const Bytes second = toneMp3(1000);
    for (const char* name : {"a", "b", "c"}) {
      storage->assets[name] = [] { return make<SoundData>(second); };
    }
  }
  // Runs before the base destructor, so the mixer is disposed of while Res is still up.
  ~Sounds() override { mixer->dispose(); }

  std::vector<int> volumes() {
    runtime.settle();
    std::vector<int> percent;
    // Adding 0.5 rounds to the nearest percent; the conversion to int alone would turn 79.99 into
    // 79.
    for (const auto& channel : mixer->channels()) percent.push_back(channel->volume() * 100 + 0.5);
    return percent;
  }

  Ref<SoundMixer> mixer = make<SoundMixer>(SoundMixer::Output::Silent);
};

TEST_F(Sounds, AreThrottledAndLiveUntilTheyEnd) {
  // Only a weak reference, so that the test does not prolong the sound's life.
  const Weak<Sound> sound = Res::playSound("a");
  runtime.advance(99);
  EXPECT_FALSE(Res::playSound("a"));
  // 99 + 1 = 100 ms after the first play, the same sound is accepted again.
  runtime.advance(1);
  EXPECT_TRUE(Res::playSound("a"));
  EXPECT_FALSE(sound.expired());
  runtime.advance(1200);
  EXPECT_TRUE(sound.expired());
}

TEST_F(Sounds, MusicCrossFadesAlsoIntoItself) {
  Sound::playBGM("a");
  EXPECT_EQ(volumes(), std::vector{100});
  Sound::playBGM("a", true);
  stage.advance(1.05);
  // In the middle of the fade, two channels play the same music.
  EXPECT_EQ(volumes(), (std::vector{50, 80}));
  stage.advance(1);
  EXPECT_EQ(volumes(), std::vector{100});
  // The finished fade leaves nothing behind in the juggler.
  EXPECT_EQ(juggler().size(), 0);
}

TEST_F(Sounds, MusicPausedOrCutOffBeforeItsDataDoesNotStart) {
  // No data has arrived yet for any of the three; volumes() settles, so the pause has to hold
  // while it does.
  for (const char* name : {"a", "b", "c"}) Sound::playBGM(name);
  Sound::pauseBGM();
  EXPECT_TRUE(volumes().empty());
  Sound::resumeBGM();
  // Two channels and not three: one piece was cut off before its data came.
  EXPECT_EQ(volumes().size(), 2u);
}

TEST_F(Sounds, ResumedMusicPlaysItsRestAndThenLoopsFromTheStart) {
  Sound::playBGM("a");
  runtime.advance(600);
  Sound::pauseBGM();
  runtime.advance(5000);
  Sound::resumeBGM();
  EXPECT_EQ(mixer->channels().at(0)->position(), 600);
  runtime.advance(3600);
  // 600 + 3600 = 4200 ms is about 200 ms into a later pass of the tone. If it looped back to where
  // it was resumed, the position could not fall below 600.
  EXPECT_NEAR(mixer->channels().at(0)->position(), 150, 100);
}

using NameLabels = ResFixture;

TEST_F(NameLabels, AppearTogetherAndShareOneDrawCall) {
  const auto atlas = make<TextAtlas>();
  const int format = atlas->registerFormat({.size = 40, .color = kWhite});
  // Queued before the reset, which drops it: it must not appear with the others.
  const auto dropped = atlas->createLabel("dropped", format);
  atlas->reset();
  const auto block = stage->addChild({}, atlas->createLabel("██", format));
  const auto name = stage->addChild({.y = 100}, atlas->createLabel("Lv3 Ann", format));
  const auto hidden = atlas->createLabel("hidden");
  hidden->setIshidden(true);
  // The width is known at once, though the label stays invisible until the atlas has drawn it.
  EXPECT_GT(name->width(), 100);
  EXPECT_FALSE(name->visible());

  stage.advance(0.11);
  EXPECT_TRUE(name->visible());
  EXPECT_FALSE(hidden->visible() || dropped->visible());
  // A quarter of the width is the middle of the first of the two blocks.
  EXPECT_THAT(stage.pixelAt(block->width() / 4, block->height() / 2), isColor(kWhite));
  EXPECT_EQ(stage->drawCallCount(), 1);
}

TEST_F(NameLabels, StartOverWithTheLiveOnesWhenTheAtlasIsFull) {
  const auto atlas = make<TextAtlas>();
  const int format = atlas->registerFormat({.size = 40, .color = kWhite});
  auto passing = atlas->createLabel("Somebody passing through", format);
  const auto staying = stage->addChild({}, atlas->createLabel("██", format));
  for (int i = 0; i < 30; ++i) {
    // The previous label is released with each assignment, so only the newest and the staying one
    // are live when the atlas starts over.
    passing = atlas->createLabel("Somebody passing through", format);
    atlas->flushRenderQueue();
    // No label may be placed below the atlas's lower edge.
    ASSERT_LE(refCast<SubTexture>(passing->texture())->region().area.bottom(), TextAtlas::kHeight);
  }
  // Still filled after the atlas has started over, so the staying label was drawn anew.
  EXPECT_THAT(stage.pixelAt(staying->width() / 4, staying->height() / 2), isColor(kWhite));
}

}  // namespace
}  // namespace pelor::test
