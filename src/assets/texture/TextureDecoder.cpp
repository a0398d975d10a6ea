#include "assets/texture/TextureDecoder.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "assets/texture/AtfReader.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/render/Bitmap.h"
#include "engine/runtime/EventLoop.h"

namespace pelor {
namespace {

/// What a failure that gave no message of its own is reported as.
constexpr const char* kSilentFailure = "a texture's decode failed without saying why";

/// What the decoded pixels take, as far as the header tells: four bytes a pixel, or the DXT
/// blocks as they are, half a byte or one. A file that has none fails in the decode itself.
std::size_t pixelBytesOf(const SharedBytes& file, std::size_t offset) {
  try {
    const ATFFormatInfo info = detectATFFormat(file.view(), offset);
    const std::size_t pixels =
        static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height);
    switch (info.pixelDataFormat) {
      case AtfPixelFormat::Compressed:
        return pixels / 2;
      case AtfPixelFormat::CompressedAlpha:
        return pixels;
      case AtfPixelFormat::Uncompressed:
        break;
    }
    return pixels * Bitmap::kBytesPerPixel;
  } catch (const Error&) {
    return 0;
  }
}

bool needsDecoder(const SharedBytes& file, std::size_t offset) {
  try {
    return detectATFFormat(file.view(), offset).pixelDataFormat == AtfPixelFormat::Uncompressed;
  } catch (const Error&) {
    return false;
  }
}

/// Stands for one running piece of a decode until its callback has run, or its loop has gone
/// without calling it: either way the callback's copies go, and with them this.
class Turn : public Object {
 public:
  Turn(std::size_t& bytesRunning, int& running, std::size_t bytes)
      : bytesRunning_(bytesRunning), running_(running), bytes_(bytes) {
    bytesRunning_ += bytes_;
    ++running_;
  }
  ~Turn() override { end(); }

  /// Harmless to repeat.
  void end() {
    if (std::exchange(isOver_, true)) return;
    bytesRunning_ -= bytes_;
    --running_;
  }

 private:
  std::size_t& bytesRunning_;
  int& running_;
  std::size_t bytes_;
  bool isOver_ = false;
};

}  // namespace

TextureDecoder& TextureDecoder::get() {
  if (!hasCurrent()) {
    static TextureDecoder standard;
  }
  return current();
}

TextureDecoder::~TextureDecoder() = default;

void TextureDecoder::decode(const Ref<SharedBytes>& file, std::size_t offset,
                            Callback<void(TextureData)> done, FailureCallback failed) {
  Job job{&EventLoop::current(), file, offset, pixelBytesOf(*file, offset), std::move(done),
          std::move(failed)};
  if (needsDecoder(*file, offset)) {
    startDecoder(std::move(job));
  } else {
    waiting_.push_back(std::move(job));
    takeInWhatFits();
  }
}

void TextureDecoder::dropOtherLoops() {
  const EventLoop* loop = EventLoop::hasCurrent() ? &EventLoop::current() : nullptr;
  const auto isOther = [&](const Job& job) { return job.loop != loop; };
  std::erase_if(waiting_, isOther);
}

/// Pixels copied in by a worker, which count against a share until they have been handed on.
class TextureDecoder::Reservation {
 public:
  /// Empty unless the pixels fit in the share, or it holds none.
  static std::optional<Reservation> take(const std::shared_ptr<std::atomic<std::size_t>>& share,
                                         std::size_t bytes) {
    std::size_t held = share->load();
    do {
      if (held != 0 && held + bytes > kPixelBytesAtOnce) return std::nullopt;
    } while (!share->compare_exchange_weak(held, held + bytes));
    return Reservation(share, bytes);
  }

  Reservation(Reservation&& other) noexcept
      : share_(std::move(other.share_)), bytes_(std::exchange(other.bytes_, 0)) {}
  Reservation& operator=(Reservation&& other) noexcept {
    std::swap(share_, other.share_);
    std::swap(bytes_, other.bytes_);
    return *this;
  }
  ~Reservation() {
    if (share_) *share_ -= bytes_;
  }

 private:
  Reservation(std::shared_ptr<std::atomic<std::size_t>> share, std::size_t bytes)
      : share_(std::move(share)), bytes_(bytes) {}

  std::shared_ptr<std::atomic<std::size_t>> share_;
  std::size_t bytes_;
};

/// What a worker brings back of a process that has ended.
struct TextureDecoder::Decoded {
  std::shared_ptr<AtfDecode> decode;
  /// Copied in by the worker when they fitted in the share.
  std::optional<TextureData> pixels = {};
  std::optional<Reservation> reservation = {};
  std::string failure = {};
};

/// A worker starts the process and waits for it to end, then copies its pixels in if they fit in
/// the share of such pixels; otherwise this thread does, as it hands them on once they fit. The
/// workers take the pages in the order they were asked for, as many at once as there are workers.
void TextureDecoder::startDecoder(Job job) {
  const auto turn = make<Turn>(bytesDecoding_, decoders_, job.pixelBytes);
  const auto handOn = [turn](Job& ended, Decoded& decoded) {
    turn->end();
    try {
      if (!decoded.pixels && decoded.failure.empty() && decoded.decode) {
        decoded.pixels = decoded.decode->pixels();
      }
    } catch (const std::exception& error) {
      decoded.failure = error.what();
    }
    if (!decoded.pixels && decoded.failure.empty()) decoded.failure = kSilentFailure;
    if (decoded.pixels) {
      ended.done(*std::move(decoded.pixels));
    } else if (ended.failed) {
      ended.failed(decoded.failure);
    } else {
      traceFault("a texture can't be decoded: {}", decoded.failure);
    }
  };
  runInBackground<std::shared_ptr<Decoded>>(
      [file = job.file->shared(), offset = job.offset, bytes = job.pixelBytes, share = copied_] {
        auto decoded = std::make_shared<Decoded>(std::make_shared<AtfDecode>(*file, offset));
        decoded->decode->awaitEnd();
        decoded->reservation = Reservation::take(share, bytes);
        if (!decoded->reservation) return decoded;
        try {
          decoded->pixels = decoded->decode->pixels();
        } catch (const std::exception& error) {
          // Never empty: an empty failure would have the pixels asked for a second time.
          decoded->failure = *error.what() ? error.what() : kSilentFailure;
          decoded->reservation.reset();
        }
        return decoded;
      },
      strongly(turn.get(),
               [this, handOn, job](const std::shared_ptr<Decoded>& decoded) mutable {
                 const bool isCopied =
                     decoded->pixels || !decoded->failure.empty() || !decoded->decode;
                 try {
                   if (isCopied) {
                     handOn(job, *decoded);
                   } else {
                     // Its pixels wait outside the heap until they fit in the share.
                     waitingForShare_.push_back(
                         {job.loop, job.pixelBytes,
                          [handOn, job, decoded]() mutable { handOn(job, *decoded); }});
                   }
                 } catch (...) {
                   decoded->reservation.reset();
                   handOnWhatFits();
                   throw;
                 }
                 decoded->reservation.reset();
                 handOnWhatFits();
               }),
      // The process could not be started, or the texture is unsound.
      strongly(turn.get(), [handOn, job](const std::string& message) mutable {
        Decoded failed{nullptr, std::nullopt, std::nullopt, message};
        handOn(job, failed);
      }));
}

void TextureDecoder::handOnWhatFits() {
  if (std::exchange(handingOn_, true)) return;
  const EventLoop* loop = EventLoop::hasCurrent() ? &EventLoop::current() : nullptr;
  std::erase_if(waitingForShare_, [&](const Uncopied& page) { return page.loop != loop; });
  // Each is handed on, also when one before it throws.
  std::exception_ptr thrown;
  while (!waitingForShare_.empty()) {
    std::optional<Reservation> reservation =
        Reservation::take(copied_, waitingForShare_.front().pixelBytes);
    if (!reservation) break;
    Uncopied page = std::move(waitingForShare_.front());
    waitingForShare_.pop_front();
    try {
      page.handOn();
    } catch (...) {
      if (!thrown) thrown = std::current_exception();
    }
  }
  handingOn_ = false;
  if (thrown) std::rethrow_exception(thrown);
}

void TextureDecoder::takeInWhatFits() {
  dropOtherLoops();
  while (!waiting_.empty() &&
         (running_ == 0 || bytesRunning_ + waiting_.front().pixelBytes <= kPixelBytesAtOnce)) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    takeIn(std::move(job));
  }
}

void TextureDecoder::takeIn(Job job) {
  const auto turn = make<Turn>(bytesRunning_, running_, job.pixelBytes);
  // The next page is taken in once these pixels have been handed on, also when that throws.
  const auto handOn = [this, turn](const auto& call, auto argument) {
    try {
      call(std::move(argument));
    } catch (...) {
      turn->end();
      takeInWhatFits();
      throw;
    }
    turn->end();
    takeInWhatFits();
  };
  runInBackground<TextureData>(
      [file = job.file->shared(), offset = job.offset] { return decodeAtf(*file, offset); },
      strongly(turn.get(), [handOn, done = std::move(job.done)](
                               TextureData pixels) { handOn(done, std::move(pixels)); }),
      strongly(turn.get(), [handOn, failed = std::move(job.failed)](const std::string& message) {
        handOn(failed, message.empty() ? std::string{kSilentFailure} : message);
      }));
}

}  // namespace pelor
