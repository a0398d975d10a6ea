#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

#include "assets/storage/provider/SharedBytes.h"
#include "engine/render/TextureData.h"
#include "engine/runtime/Background.h"
#include "engine/runtime/Current.h"

namespace pelor {

class EventLoop;

/// Decodes ATF textures off the frame. A subclass stands in for as long as it lives, as the one
/// does that keeps pixels from test to test.
///
/// Pixels stay in memory until their callback has handed them on (a texture sends them to the GPU
/// at once and lets go of them), so those in the heap are held to `kPixelBytesAtOnce`: one page is
/// whatever its size.
///
/// A JPEG XR page is decoded by a process of its own, which leaves its pixels outside the heap, on
/// a background worker that waits for it: the pages go to the workers as they are asked for, and
/// decode side by side whatever their size. As each ends, the worker copies its pixels in if they
/// fit in their share; otherwise they wait outside the heap until they fit, and are copied in as
/// they are handed on.
///
/// DXT blocks are copied in the background within a share of their own, the pages that don't fit
/// waiting in the order they were asked for.
class TextureDecoder : public Current<TextureDecoder> {
 public:
  /// Two pages of 1024 x 1024 pixels at four bytes a pixel, or eight such pages in DXT5; a larger
  /// page is copied in alone. At 32 MB the first fight's figures took 32 MB of the heap at once,
  /// and at 16 MB the icons of the bag 16.
  static constexpr std::size_t kPixelBytesAtOnce = std::size_t{8} << 20;

  /// The stand-in, if there is one.
  static TextureDecoder& get();

  virtual ~TextureDecoder();

  /// One of the two is called, on a later turn of the loop.
  virtual void decode(const Ref<SharedBytes>& file, std::size_t offset,
                      Callback<void(TextureData)> done, FailureCallback failed);

  /// How many decodes wait for their pixels to be handed on.
  std::size_t waitingCount() const { return static_cast<std::size_t>(decoders_) + waiting_.size(); }
  /// How many JPEG XR pages the workers decode, or will as soon as one is free, or that wait for
  /// their pixels to be copied in.
  int decodingCount() const { return decoders_; }
  /// Of the JPEG XR pixels copied in and not yet handed on, those being handed on among them.
  std::size_t copiedBytes() const { return copied_->load(); }

 protected:
  TextureDecoder() = default;

 private:
  class Reservation;
  struct Decoded;
  struct Job {
    const EventLoop* loop;
    Ref<SharedBytes> file;
    std::size_t offset;
    std::size_t pixelBytes;
    Callback<void(TextureData)> done;
    FailureCallback failed;
  };

  /// A JPEG XR page whose pixels are still outside the heap, with what copies them in and hands
  /// them on.
  struct Uncopied {
    const EventLoop* loop;
    std::size_t pixelBytes;
    std::function<void()> handOn;
  };

  void dropOtherLoops();
  void startDecoder(Job job);
  /// Those that fit in the share, in the order they came back.
  void handOnWhatFits();
  void takeInWhatFits();
  void takeIn(Job job);

  /// DXT pages. Those of a loop that has gone since are dropped, as that loop dropped its running
  /// ones.
  std::deque<Job> waiting_;
  /// Of the DXT pages being copied.
  std::size_t bytesRunning_ = 0;
  int running_ = 0;
  /// Of the JPEG XR pages with the workers, whose pixels are not in the heap until copied in.
  std::size_t bytesDecoding_ = 0;
  int decoders_ = 0;
  /// Of the JPEG XR pixels that have been copied in, and that wait to be handed on.
  std::shared_ptr<std::atomic<std::size_t>> copied_ = std::make_shared<std::atomic<std::size_t>>();
  /// Came back from the workers when their pixels did not fit.
  std::deque<Uncopied> waitingForShare_;
  bool handingOn_ = false;
};

}  // namespace pelor
