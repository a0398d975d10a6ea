#include "assets/texture/TextureDecoder.h"

#include <utility>

#include "assets/texture/AtfReader.h"
#include "engine/base/Error.h"
#include "engine/render/Bitmap.h"
#include "engine/runtime/EventLoop.h"

namespace pelor {
namespace {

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

/// Stands for one running decode until its callback has run, or its loop has gone without
/// calling it: either way the callback's copies go, and with them this.
class Turn : public Object {
 public:
  Turn(std::size_t& bytesRunning, int& running, std::size_t bytes)
      : bytesRunning_(bytesRunning), running_(running), bytes_(bytes) {}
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

void TextureDecoder::decode(const Ref<SharedBytes>& file, std::size_t offset,
                            Callback<void(TextureData)> done, FailureCallback failed) {
  waiting_.push_back({&EventLoop::current(), file, offset, pixelBytesOf(*file, offset),
                      std::move(done), std::move(failed)});
  startWhatFits();
}

void TextureDecoder::startWhatFits() {
  const EventLoop* loop = EventLoop::hasCurrent() ? &EventLoop::current() : nullptr;
  std::erase_if(waiting_, [&](const Job& job) { return job.loop != loop; });
  while (!waiting_.empty() &&
         (running_ == 0 || bytesRunning_ + waiting_.front().pixelBytes <= kPixelBytesAtOnce)) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    start(std::move(job));
  }
}

void TextureDecoder::start(Job job) {
  bytesRunning_ += job.pixelBytes;
  ++running_;
  const auto turn = make<Turn>(bytesRunning_, running_, job.pixelBytes);
  // The next decode starts once these pixels have been handed on, also when that throws.
  const auto handOn = [this, turn](const auto& call, auto argument) {
    try {
      call(std::move(argument));
    } catch (...) {
      turn->end();
      startWhatFits();
      throw;
    }
    turn->end();
    startWhatFits();
  };
  runInBackground<TextureData>(
      [bytes = job.file->shared(), offset = job.offset] { return decodeAtf(*bytes, offset); },
      strongly(turn.get(), [handOn, done = std::move(job.done)](
                               TextureData pixels) { handOn(done, std::move(pixels)); }),
      strongly(turn.get(), [handOn, failed = std::move(job.failed)](const std::string& message) {
        handOn(failed, message);
      }));
}

}  // namespace pelor
