#include "engine/render/BackdropCache.h"

#include <utility>

#include "engine/render/RootTexture.h"

namespace pelor {

/// The kept quads, drawn into a texture of the target's size when it is first used on a device,
/// upside down as into a window, so that each of its pixels is the window's to the last bit. One to
/// be copied onto the window as memory lies in memory as the window does, its top row first, where
/// another texture drawn upside down has its bottom row first.
class BackdropCache::Picture final : public RootTexture {
 public:
  Picture(int width, int height, Rgba background, bool isCopied)
      : RootTexture(width, height, AlphaMode::Premultiplied, 1),
        background_(background),
        isCopied_(isCopied) {
    // Each pixel is copied onto its own place: smoothing would change nothing but the cost.
    setSmoothing(false);
    setName("kept backdrop");
  }

  DrawList& quads() { return quads_; }
  bool isCopied() const { return isCopied_; }

  bool hasContent() const override { return true; }

 protected:
  void onDispose() override {
    quads_.clear();
    RootTexture::onDispose();
  }

 private:
  TextureHandle createOn(RenderDevice& device) override {
    isStale_ = true;
    return isCopied_ ? device.createCopiedTarget(pixelWidth(), pixelHeight())
                     : device.createTarget(pixelWidth(), pixelHeight());
  }

  void refreshOn(RenderDevice& device, TextureHandle handle) override {
    if (std::exchange(isStale_, false)) {
      quads_.submit(device, {handle, pixelWidth(), pixelHeight(), true}, background_);
    }
  }

  DrawList quads_;
  Rgba background_;
  bool isCopied_;
  bool isStale_ = true;
};

BackdropCache::BackdropCache() = default;

BackdropCache::~BackdropCache() {
  drop();
}

const DrawList& BackdropCache::follow(const DrawList& frame, std::size_t sharedLead, int width,
                                      int height, Rgba background, bool copies) {
  if (width != width_ || height != height_ || background != background_) {
    reset();
    width_ = width;
    height_ = height;
    background_ = background;
  }
  if (kept_ > 0 && (sharedLead < kept_ || picture_->isCopied() != copies)) drop();
  if (kept_ == 0) {
    if (sharedLead == 0 || candidate_ == 0 || sharedLead < candidate_) {
      candidate_ = sharedLead;
      steadyFrames_ = 0;
    } else if (++steadyFrames_ == kSteadyFrames && isWorthKeeping(frame, candidate_)) {
      keep(frame, candidate_, copies);
    }
  }
  if (kept_ == 0) return frame;

  shown_.clear();
  const PixelRect target{0, 0, width_, height_};
  Vertex* copy = shown_.addQuad(picture_.get(), {BlendMode::None, 0, target}, 1, target);
  const float unit = copy[0].unit;
  const auto right = static_cast<float>(width_);
  const auto bottom = static_cast<float>(height_);
  const Rgba white = Rgba::from(kWhite);
  // Each row onto its own, wherever the texture's first row lies.
  const float top = picture_->isCopied() ? 0 : 1;
  copy[0] = {0, 0, 0, top, white, unit};
  copy[1] = {right, 0, 1, top, white, unit};
  copy[2] = {0, bottom, 0, 1 - top, white, unit};
  copy[3] = {right, bottom, 1, 1 - top, white, unit};
  shown_.addQuadsBetween(frame, kept_, static_cast<std::size_t>(frame.quadCount()));
  return shown_;
}

const RootTexture* BackdropCache::copiedPicture() const {
  return kept_ > 0 && picture_->isCopied() ? picture_.get() : nullptr;
}

void BackdropCache::reset() {
  drop();
  candidate_ = 0;
  steadyFrames_ = 0;
}

bool BackdropCache::isWorthKeeping(const DrawList& frame, std::size_t count) const {
  const PixelRect target{0, 0, width_, height_};
  std::size_t index = 0;
  double covered = 0;
  frame.forEachQuad([&](const DrawList::Quad& quad) {
    if (index++ < count) {
      covered += static_cast<double>(DrawList::boundsOf(quad).intersection(target).area());
    }
  });
  return covered >= kWorthCovering * static_cast<double>(target.area());
}

void BackdropCache::keep(const DrawList& frame, std::size_t count, bool copies) {
  picture_ = make<Picture>(width_, height_, background_, copies);
  picture_->quads().addQuadsBetween(frame, 0, count);
  kept_ = count;
}

void BackdropCache::drop() {
  shown_.clear();
  kept_ = 0;
  candidate_ = 0;
  steadyFrames_ = 0;
  if (picture_) std::exchange(picture_, nullptr)->dispose();
}

}  // namespace pelor
