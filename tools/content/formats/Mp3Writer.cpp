#include "tools/content/formats/Mp3Writer.h"

#include <memory>
#include <mutex>

#include <lame/lame.h>

#include "engine/base/Error.h"

namespace pelor::content {
namespace {

constexpr int kKilobitsPerSecond = 64;
constexpr int kQuality = 5;
/// What LAME may add to an encoding and to its flush, by its own account.
constexpr size_t kSpareBytes = 2 * 7200;

int checked(int result) {
  if (result < 0) throw Error("MP3 encoding failed");
  return result;
}

}  // namespace

Bytes writeMp3(std::span<const float> samples, int sampleRate) {
  // Every new encoder rewrites tables that all of them share.
  static std::mutex oneAtATime;
  const std::scoped_lock lock(oneAtATime);

  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
  lame_t lame = encoder.get();
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, sampleRate);
  lame_set_out_samplerate(lame, sampleRate);
  lame_set_brate(lame, kKilobitsPerSecond);
  lame_set_quality(lame, kQuality);
  checked(lame_init_params(lame));

  Bytes file(samples.size() * 5 / 4 + kSpareBytes);
  const int capacity = static_cast<int>(file.size());
  int size = checked(lame_encode_buffer_ieee_float(
      lame, samples.data(), nullptr, static_cast<int>(samples.size()), file.data(), capacity));
  size += checked(lame_encode_flush(lame, file.data() + size, capacity - size));
  file.resize(static_cast<size_t>(size));
  lame_get_lametag_frame(lame, file.data(), file.size());
  return file;
}

}  // namespace pelor::content
