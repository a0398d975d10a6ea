/*
 * Turns elapsed seconds into a frame number and applies the operations of each keyframe reached
 * since the last one. `advanceTime` finds the new position and either completes, wraps round or
 * goes on; `playTo` then advances nested clips, applies keyframes and places anchors, in that
 * order. To go back, the children are thrown away and rebuilt from the first keyframe. Keyframes
 * must be sorted by start frame, since the search stops at the first later one.
 */
#include "assets/res/fle/MovieClip.h"

#include <algorithm>
#include <cmath>

#include "assets/res/fle/AnimationInfo.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/base/Error.h"
#include "engine/display/Image.h"

namespace pelor {
namespace {

/// Steps that add up to a whole frame reach it, however they were rounded.
constexpr double kFrameTolerance = 1e-6;

}  // namespace

MovieClip::MovieClip() = default;

MovieClip::MovieClip(Ref<AnimationPack> pack, const AnimationInfo& animation, double scaleInternal)
    : pack_(std::move(pack)), animation_(&animation), scaleInternal_(scaleInternal) {}

void MovieClip::onCreate() {
  Sprite::onCreate();
  showScale();
  reset();
}

void MovieClip::onDispose() {
  leaveJugglers();
  animation_ = nullptr;
  completeCB_.reset();
  anchorsBindings_.clear();
  subMovieClips_.clear();
  arg_ = {};
  Sprite::onDispose();
  // Released last, because the pack owns what `animation_` pointed to.
  pack_.reset();
}

void MovieClip::onListenerAdded(EventType type) {
  if (type != Event::Complete) return;
  removeListeners(type);
  throw Error("MovieClip已不支持Complete事件，请改用setCompleteCB设置回调");
}

void MovieClip::setScaleX(double scale) {
  scaleExternalX_ = scale;
  showScale();
}

void MovieClip::setScaleY(double scale) {
  scaleExternalY_ = scale;
  showScale();
}

// The getters return the caller's part only: 2 set on a pack scale of 0.5 is shown as 1, but still
// reads as 2.
void MovieClip::showScale() {
  Sprite::setScaleX(scaleExternalX_ * scaleInternal_);
  Sprite::setScaleY(scaleExternalY_ * scaleInternal_);
}

void MovieClip::setColor(Rgb color) {
  if (color == color_) return;
  color_ = color;
  for (const auto& child : children()) {
    if (const auto image = refCast<Image>(child)) image->setColor(color);
    if (const auto nested = refCast<MovieClip>(child)) nested->setColor(color);
  }
}

std::string MovieClip::symName() const {
  return animation_ ? animation_->symName : "";
}

Value MovieClip::getMetaData(int tag, const Value& defaultValue) const {
  return animation_ ? findMetaData(animation_->metaData, tag, defaultValue) : defaultValue;
}

void MovieClip::bindToAnchor(const std::string& anchor, const Ref<DisplayObject>& object) {
  if (!object || isDisposed()) return;
  // Drops bindings to objects that are gone, so the list does not grow for ever. The new object is
  // then placed at once, without waiting for a frame change.
  std::erase_if(anchorsBindings_, [](const auto& binding) { return binding.object.expired(); });
  anchorsBindings_.push_back({anchor, object});
  applyAnchors();
}

void MovieClip::advanceTime(double seconds) {
  if (!animation_) return;
  // The callback, or a listener to the coming and going of children, may dispose the clip.
  const Ref<MovieClip> self = this;
  seconds *= timeScale_;
  // Written as a negation so that NaN also becomes 0. Negative time does too: the clip never runs
  // backwards.
  if (!(seconds > 0) || std::isinf(seconds)) seconds = 0;

  const int frameCount = animation_->frameCount();
  double position = position_ + seconds * kClipFramesPerSecond;
  const bool reachesEnd = position + kFrameTolerance >= frameCount;
  if (reachesEnd && completeCB_) {
    complete(seconds);
    return;
  }
  if (reachesEnd) {
    // Of 10 frames, 25.5 becomes 5.5. At 9.9999999 the tolerance reaches the end, and the
    // remainder falls just below zero, hence the `max`.
    position = std::max(0.0, std::fmod(position + kFrameTolerance, frameCount) - kFrameTolerance);
  }
  const int frame = static_cast<int>(position + kFrameTolerance);
  if (frame < lastFrame_) restart();
  playTo(frame, position, seconds);
}

void MovieClip::reset() {
  restart();
  advanceTime(0);
}

void MovieClip::copyFrom(const MovieClip& other) {
  if (isDisposed()) return;
  pack_ = other.pack_;
  animation_ = other.animation_;
  scaleInternal_ = other.scaleInternal_;
  showScale();
  reset();
}

void MovieClip::takeoverSubMovieClip(Ref<MovieClip> clip) {
  subMovieClips_.push_back(std::move(clip));
}

void MovieClip::updateAnchor(const std::string& anchor, const Matrix& matrix) {
  for (const AnchorBinding& binding : anchorsBindings_) {
    const auto object = binding.anchor == anchor ? binding.object.lock() : nullptr;
    // The anchor is in the clip's coordinates; adding the clip's own matrix gives those of the
    // parent, where the bound sibling lives.
    if (object) object->setTransformationMatrix(matrix.then(transformationMatrix()));
  }
}

void MovieClip::restart() {
  position_ = 0;
  lastFrame_ = -1;
  subMovieClips_.clear();
  disposeChildren();
}

// Frame `end` is one past the last index, so it also marks the clip as finished. The callback
// comes last, after the jugglers are left, so that it can reset the clip and add it to a juggler
// again.
void MovieClip::complete(double seconds) {
  const int end = animation_->frameCount();
  if (lastFrame_ != end) playTo(end, end, seconds);
  leaveJugglers();
  completeCB_();
}

void MovieClip::playTo(int frame, double position, double seconds) {
  // Until time has passed, the first keyframes count as not yet shown.
  const int shownFrame = position_ == 0 ? -1 : lastFrame_;
  // Must follow the computation of `shownFrame`, which needs the old position.
  position_ = position;
  // Nested clips go first, so that one added by a keyframe below starts at its first frame and
  // does not receive this step's time. Their callbacks may dispose this clip, hence the check of
  // `animation_`.
  advanceSubMovieClips(seconds);
  if (frame == lastFrame_ || !animation_) return;
  lastFrame_ = frame;

  // Keeps the list being walked alive if an operation leads to the disposal of this clip.
  const Ref<AnimationPack> pack = pack_;
  for (const KeyframeInfo& keyframe : animation_->keyFrames) {
    // Skipped frames lose nothing: going from 2 to 5 applies the keyframes that start at 3, 4 and
    // 5.
    if (keyframe.startFrame <= shownFrame) continue;
    if (keyframe.startFrame > frame || isDisposed()) break;
    doFrame(keyframe);
  }
  applyAnchors();
}

void MovieClip::advanceSubMovieClips(double seconds) {
  std::erase_if(subMovieClips_, [](const auto& nested) { return nested->isDisposed(); });
  // Uses an index and a reference of its own, because a nested clip's callback may change this
  // list.
  for (std::size_t i = 0; i < subMovieClips_.size(); ++i) {
    Ref(subMovieClips_[i])->advanceTime(seconds);
  }
}

void MovieClip::doFrame(const KeyframeInfo& keyframe) {
  for (const auto& op : keyframe.opList) op->apply(*this);
  disposeChildren(static_cast<int>(keyframe.opList.size()));
}

void MovieClip::applyAnchors() {
  if (!animation_ || anchorsBindings_.empty()) return;
  for (const KeyframeInfo& anchors : animation_->anchorFrames) {
    // The end is exclusive: an anchor frame from 5 to 8 applies at 5, 6 and 7.
    if (anchors.startFrame > lastFrame_ || anchors.endFrame <= lastFrame_) continue;
    for (const auto& op : anchors.opList) op->apply(*this);
  }
}

}  // namespace pelor
