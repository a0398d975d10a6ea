/*
 * Synthesises a sine wave and encodes it with LAME wholly in memory, so the MP3 needs no sound
 * file on disk.
 */
#include "tests/support/runtime/Tone.h"

#include <cmath>
#include <memory>
#include <numbers>

#include <lame/lame.h>

#include "engine/base/Error.h"

namespace pelor::test {

namespace {

constexpr int sampleRate = 32'000;
constexpr double pitch = 440;
constexpr double amplitude = 16'000;
constexpr std::size_t encoderOverhead = 16'384;

std::vector<short> toneSamples(int durationMillis) {
  // The duration is widened before multiplying, since an int product would overflow past 67,108
  // ms; 250 ms gives 250 * 32,000 / 1000 = 8,000 samples.
  std::vector<short> samples(static_cast<std::size_t>(durationMillis) * sampleRate / 1000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2 * std::numbers::pi * pitch * static_cast<double>(i) / sampleRate;
    samples[i] = static_cast<short>(amplitude * std::sin(phase));
  }
  return samples;
}

}  // namespace

Bytes toneMp3(int durationMillis) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), &lame_close);
  lame_t lame = owner.get();
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, sampleRate);
  lame_set_out_samplerate(lame, sampleRate);
  lame_set_brate(lame, 64);
  lame_set_quality(lame, 9);
  if (lame_init_params(lame) < 0) throw Error("can't start the MP3 encoder");

  const auto samples = toneSamples(durationMillis);
  // At 64 kbit/s a sample takes about a quarter of a byte, so a byte for each plus the overhead
  // also leaves room for the flush.
  Bytes mp3(samples.size() + encoderOverhead);
  const int room = static_cast<int>(mp3.size());
  int size = lame_encode_buffer(lame, samples.data(), samples.data(),
                                static_cast<int>(samples.size()), mp3.data(), room);
  // LAME holds samples back until a frame is full; the flush appends that rest after the bytes
  // already written.
  size += lame_encode_flush(lame, mp3.data() + size, room - size);
  mp3.resize(static_cast<std::size_t>(size));

  // The first frame tells the decoder how much padding to leave out.
  lame_get_lametag_frame(lame, mp3.data(), mp3.size());
  return mp3;
}

}  // namespace pelor::test
