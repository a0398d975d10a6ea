/*
 * Plays generated MP3 tones through the mixer and checks loudness, positions and end notices
 * against a test clock. Time moves in steps of 20 ms: listen() first draws a step of sound from
 * the recording device, if there is one, and then advances the clock by as much, so that both keep
 * pace. Tests that measure loudness need the device; the others run with and without it.
 */
#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/runtime/Files.h"
#include "engine/runtime/audio/AudioDevice.h"
#include "engine/runtime/audio/SoundMixer.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/support/runtime/Tone.h"

namespace pelor::test {
namespace {

constexpr int stepMillis = 20;

struct MixerFixture : TestRuntime {
  explicit MixerFixture(bool withDevice) {
    auto opened = withDevice ? AudioDevice::openRecorder() : nullptr;
    // A borrowed pointer, taken before ownership moves to the mixer; null in the runs without a
    // device.
    device = opened.get();
    mixer = make<SoundMixer>(std::move(opened));
  }

  /// Lets time pass, and returns the loudest sample of its last step.
  int listen(int millis) {
    int peak = 0;
    for (int time = 0; time < millis; time += stepMillis) {
      if (device) peak = std::ranges::max(device->record(stepMillis));
      advance(stepMillis);
    }
    return peak;
  }

  Ref<SoundChannel> play(int startMillis, int loops) {
    auto channel = mixer->play(tone, startMillis, loops);
    // Set after play() has returned, yet a channel with nothing to play must still give its
    // notice.
    channel->setOnEnd({mixer, [this] { endTimes.push_back(millisSinceStart()); }});
    return channel;
  }

  AudioDevice* device;
  Ref<SoundMixer> mixer;
  Ref<SoundData> tone = make<SoundData>(toneMp3(1500));
  std::vector<double> endTimes;
};

/// The game must behave alike with and without a sound device.
struct AnyMixer : testing::TestWithParam<bool>, MixerFixture {
  AnyMixer() : MixerFixture(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(WithDevice, AnyMixer, testing::Bool());

struct HeardMixer : testing::Test, MixerFixture {
  HeardMixer() : MixerFixture(true) {}
};

// Time is only seen in whole steps, so an end may be noted up to one step off.
auto about(double millis) {
  return testing::DoubleNear(millis, stepMillis);
}

TEST_P(AnyMixer, PlaysItsLoopsFromTheStartPositionAndThenEnds) {
  // The tone lasts 1500 ms and each loop begins again at the start position: two passes of 1000 ms
  // end at 2000. After 1200 ms the second pass is 200 ms old, at position 700.
  const auto channel = play(500, 2);
  // Zero loops still play once, ending at 1500.
  play(0, 0);
  // A start beyond the end of the tone ends at once, even when endless.
  play(9000, SoundMixer::endless);
  listen(1200);
  EXPECT_NEAR(channel->position(), 700, stepMillis);
  listen(1000);
  EXPECT_THAT(endTimes, testing::ElementsAre(about(0), about(1500), about(2000)));
  EXPECT_NEAR(channel->position(), 1500, stepMillis);
  // Once all channels have ended, no timer may be left to wake the loop.
  EXPECT_FALSE(loop().nextTimerTime());
}

TEST_P(AnyMixer, AStoppedChannelKeepsItsPositionAndGivesNoNotice) {
  const auto music = play(0, SoundMixer::endless);
  listen(3400);
  play(0, 1);
  mixer->stopAll();
  // 2000 ms would be enough for the single pass to end, so the missing notice means something. The
  // division lets a remainder of less than 100 pass as silence.
  EXPECT_EQ(listen(2000) / 100, 0);
  // 3400 ms are two full passes of 1500 and 400 more.
  EXPECT_NEAR(music->position(), 400, stepMillis);
  EXPECT_THAT(endTimes, testing::IsEmpty());
}

TEST_P(AnyMixer, PlaysFilesAndRefusesWhatIsNotMp3) {
  const auto file = folders().storage() / "tone";
  EXPECT_THROW(mixer->play(make<SoundData>(file)), Error);
  EXPECT_THROW(mixer->play(make<SoundData>(Bytes(5000, 'x'))), Error);
  EXPECT_THROW(mixer->play(make<SoundData>(Bytes())), Error);
  writeFile(file, toneMp3(300));
  EXPECT_EQ(make<SoundData>(file)->durationMillis(), 300);
  EXPECT_TRUE(mixer->play(make<SoundData>(file))->isPlaying());
}

TEST_F(HeardMixer, ChannelAndMasterVolumeMultiply) {
  const auto channel = play(0, 1);
  const int full = listen(200);
  EXPECT_GT(full, 5000);
  channel->setVolume(0.5);
  mixer->setMasterVolume(0.5);
  // Half of a half is a quarter; the tolerance is a tenth of that.
  EXPECT_NEAR(listen(200), full / 4, full / 40);
}

TEST_F(HeardMixer, GoesOnAfterAStallOfTheLoop) {
  play(0, SoundMixer::endless);
  // The device consumes 3000 ms, two whole tones, while the clock stands still, as it would if the
  // loop hung. The sound must then come back.
  device->record(3000);
  EXPECT_GT(listen(100), 5000);
}

TEST_F(HeardMixer, MoreChannelsThanVoicesAllEnd) {
  tone = make<SoundData>(toneMp3(100));
  // All 300 start together and last 100 ms, so within 200 ms even those that got no voice must
  // give their notice.
  for (int i = 0; i < 300; ++i) play(0, 1);
  listen(200);
  EXPECT_EQ(endTimes.size(), 300u);
}

TEST(SoundMixer, AChannelMayOutliveTheSpeakers) {
  TestRuntime runtime;
  // The mixer is a temporary that dies with this statement; the channel must still accept calls
  // and report that it is not playing.
  const auto channel = make<SoundMixer>()->play(make<SoundData>(toneMp3(100)));
  channel->setVolume(0.5);
  EXPECT_FALSE(channel->isPlaying());
}

// Without a sound card the sound libraries have much to say, and the terminal is the player's. The
// tests play on OpenAL's silent driver, so the real one is tried in a process of its own, where
// OpenAL reads its settings afresh.
TEST(SoundMixer, OpeningTheSpeakersWritesNothingToTheTerminal) {
  // This style starts the test program anew for the child process instead of only forking it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        AudioDevice::openSpeakers().reset();
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), testing::IsEmpty());
}

}  // namespace
}  // namespace pelor::test
