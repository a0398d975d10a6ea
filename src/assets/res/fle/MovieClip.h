#pragma once

#include <string>
#include <vector>

#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"

namespace pelor {

class AnimationPack;
struct AnimationInfo;
struct KeyframeInfo;

/// Plays one animation of a pack at 30 frames a second, once the caller has added it to a juggler.
/// It loops, unless it has a completion callback. Its children belong to the animation: add none.
class MovieClip : public Sprite, public Animatable {
 public:
  /// An empty clip, which shows nothing until `copyFrom`.
  MovieClip();
  /// Use `AnimationPack::createAnimation`. `animation` is one of the pack's.
  MovieClip(Ref<AnimationPack> pack, const AnimationInfo& animation, double scaleInternal = 1);

  /// The caller's scale. What is shown is that times the pack's own.
  double scaleX() const override { return scaleExternalX_; }
  double scaleY() const override { return scaleExternalY_; }
  void setScaleX(double scale) override;
  void setScaleY(double scale) override;

  /// Tints the images and nested clips; white means no tint.
  Rgb color() const { return color_; }
  void setColor(Rgb color);

  /// Free for the caller's use.
  const Value& arg() const { return arg_; }
  void setArg(Value arg) { arg_ = std::move(arg); }

  /// The name of the animation; empty for an empty clip.
  std::string symName() const;
  /// The animation's own metadata, by the tags of `AnimationPack`.
  Value getMetaData(int tag, const Value& defaultValue = {}) const;

  /// Makes the clip stop at its end, leave its jugglers and call back. It keeps showing its last
  /// frame until `reset`. An empty callback makes it loop again. There is no `Complete` event:
  /// listening for one throws.
  void setCompleteCB(Callback<void()> callback) { completeCB_ = std::move(callback); }

  /// Keeps `object`, a sibling of the clip, on the named anchor. It is held weakly; an empty one is
  /// ignored.
  void bindToAnchor(const std::string& anchor, const Ref<DisplayObject>& object);

  void advanceTime(double seconds) override;
  /// Goes back to the first frame. Callback, tint, scale and bindings stay.
  void reset();
  void setTimeScale(double timeScale) { timeScale_ = timeScale; }

  /// Null for an empty clip.
  const AnimationInfo* animationInfo() const { return animation_; }
  int currentFrameIndex() const { return lastFrame_; }

  // For `Res` and the frame operations.

  /// Takes on the animation and the pack's scale of `other`, and starts at the first frame.
  void copyFrom(const MovieClip& other);
  const Ref<AnimationPack>& pack() const { return pack_; }
  void takeoverSubMovieClip(Ref<MovieClip> clip);
  void updateAnchor(const std::string& anchor, const Matrix& matrix);

 protected:
  void onCreate() override;
  void onDispose() override;
  void onListenerAdded(EventType type) override;

 private:
  struct AnchorBinding {
    std::string anchor;
    Weak<DisplayObject> object;
  };

  void showScale();
  void restart();
  void complete(double seconds);
  void playTo(int frame, double position, double seconds);
  void advanceSubMovieClips(double seconds);
  void doFrame(const KeyframeInfo& keyframe);
  void applyAnchors();

  Ref<AnimationPack> pack_;
  const AnimationInfo* animation_ = nullptr;
  /// The playing time, counted in frames.
  double position_ = 0;
  int lastFrame_ = -1;
  Rgb color_ = kWhite;
  double timeScale_ = 1;
  double scaleInternal_ = 1;
  double scaleExternalX_ = 1;
  double scaleExternalY_ = 1;
  Callback<void()> completeCB_;
  std::vector<AnchorBinding> anchorsBindings_;
  std::vector<Ref<MovieClip>> subMovieClips_;
  Value arg_;
};

}  // namespace pelor
