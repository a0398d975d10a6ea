#pragma once

#include <cstddef>
#include <deque>

#include "assets/storage/provider/SharedBytes.h"
#include "engine/render/TextureData.h"
#include "engine/runtime/Background.h"
#include "engine/runtime/Current.h"

namespace pelor {

class EventLoop;

/// Decodes ATF textures off the frame. A subclass stands in for as long as it lives, as the one
/// does that keeps pixels from test to test.
///
/// Decoded pixels stay in memory until their callback has handed them on (a texture sends them to
/// the GPU at once and lets go of them), so the decodes that run side by side are held to
/// `kPixelBytesAtOnce` of pixels together; one runs whatever its size. The others wait their turn,
/// in the order they were asked for.
class TextureDecoder : public Current<TextureDecoder> {
 public:
  /// Two pages of 1024 x 1024 pixels at four bytes a pixel, or eight such pages in DXT5; a larger
  /// page decodes alone. At 32 MB the first fight's figures took 32 MB of the heap at once, and at
  /// 16 MB the icons of the bag 16.
  static constexpr std::size_t kPixelBytesAtOnce = std::size_t{8} << 20;

  /// The stand-in, if there is one.
  static TextureDecoder& get();

  virtual ~TextureDecoder() = default;

  /// One of the two is called, on a later turn of the loop.
  virtual void decode(const Ref<SharedBytes>& file, std::size_t offset,
                      Callback<void(TextureData)> done, FailureCallback failed);

  /// How many decodes wait for others to end.
  std::size_t waitingCount() const { return waiting_.size(); }

 protected:
  TextureDecoder() = default;

 private:
  struct Job {
    const EventLoop* loop;
    Ref<SharedBytes> file;
    std::size_t offset;
    std::size_t pixelBytes;
    Callback<void(TextureData)> done;
    FailureCallback failed;
  };

  void startWhatFits();
  void start(Job job);

  /// Those of a loop that has gone since are dropped, as that loop dropped its running ones.
  std::deque<Job> waiting_;
  std::size_t bytesRunning_ = 0;
  int running_ = 0;
};

}  // namespace pelor
