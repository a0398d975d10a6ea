#pragma once

#include <string>

#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class AnimationPack;
class Image;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::turntable {

/// The jackpot's upright bar: a frame whose fill rises with the pool's share of its full mark,
/// with a star on the fill's top edge, or a bright one over the whole bar once it is full. It draws
/// once its pack has loaded, and without it stays empty. The per-frame clock steps it only while a
/// star shows.
class PrizepoolBar : public Sprite, public Animatable {
 public:
  PrizepoolBar();
  ~PrizepoolBar() override;

  double percent() const { return percent_; }
  /// Between 0 and 1; NaN is 0.
  void setPercent(double percent);

  /// "star", "fullstar", or empty while no star shows.
  const std::string& starName() const { return starName_; }
  const Ref<Image>& fill() const { return fill_; }
  /// The star's clip, or null.
  const Ref<MovieClip>& star() const { return star_; }

  void advanceTime(double seconds) override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void build(const Ref<AnimationPack>& pack);
  void redraw();

  LatestLoad load_;
  Ref<AnimationPack> pack_;
  Ref<Image> frame_;
  Ref<Image> fill_;
  double fillHeight_ = 0;
  Ref<MovieClip> star_;
  std::string starName_;
  double percent_ = 0;
};

}  // namespace pelor::ui::turntable
