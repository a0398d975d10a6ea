#pragma once

#include <cstddef>

#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace pelor {

/// Keeps the start of a frame that stays the same from frame to frame in a texture of its own, so
/// that the frames after it are drawn with one copy of it and then the rest of their quads.
///
/// A software renderer pays for each layer at each pixel, and the more for compressed textures and
/// smoothing: a scene's far, middle and near grounds, drawn again under its walkers in every frame,
/// cost it more than everything above them. The copy is of whole pixels, unblended and unsmoothed,
/// onto the same place, so the frame looks as it did. Where the device copies pictures onto the
/// window as memory, the kept one is drawn to be copied so, and `DrawList::submit` copies it.
class BackdropCache {
 public:
  BackdropCache();
  ~BackdropCache();
  BackdropCache(const BackdropCache&) = delete;
  BackdropCache& operator=(const BackdropCache&) = delete;

  /// Takes the next frame for a target of `width` x `height` cleared to `background`, whose first
  /// `sharedLead` quads are the same as those of the frame before. Answers what to draw instead of
  /// it: `frame` itself, or the kept picture and then the rest of `frame`. A start is kept once it
  /// has stayed the same for a few frames and its quads cover the target `kWorthCovering` times.
  /// `copies` is the device's `copiesToWindow`.
  const DrawList& follow(const DrawList& frame, std::size_t sharedLead, int width, int height,
                         Rgba background, bool copies);

  /// Lets go of the kept picture and of what was seen so far, as when the target is in doubt.
  void reset();

  /// How many quads at the start of the frame the kept picture stands for: 0 while none is kept.
  std::size_t keptQuads() const { return kept_; }

  /// The kept picture where the device copies it onto the window, which the list that `follow`
  /// answered shows in one quad: null otherwise.
  const RootTexture* copiedPicture() const;

  /// Frames in which the start must have stayed the same before it is kept: a moving camera changes
  /// it in every frame, and drawing it into a texture as well would cost more than it spares.
  static constexpr int kSteadyFrames = 3;
  /// How many times over a start's quads must cover the target to be kept.
  static constexpr double kWorthCovering = 2;

 private:
  class Picture;

  bool isWorthKeeping(const DrawList& frame, std::size_t count) const;
  void keep(const DrawList& frame, std::size_t count, bool copies);
  void drop();

  Ref<Picture> picture_;
  DrawList shown_;
  std::size_t kept_ = 0;
  /// The start that has stayed the same for `steadyFrames_` frames, while none is kept.
  std::size_t candidate_ = 0;
  int steadyFrames_ = 0;
  int width_ = 0;
  int height_ = 0;
  Rgba background_;
};

}  // namespace pelor
