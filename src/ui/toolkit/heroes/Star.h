#pragma once

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

class AnimationPack;
class Texture;

/// Five star slots, of which a hero's stars light some: up to five as plain stars, beyond that the
/// further ones as glittering stars. A count set before the art has loaded shows once it has.
class Star : public Sprite {
 public:
  /// Vertical rows start at the bottom and grow upwards.
  explicit Star(bool ishorizontal = false) : ishorizontal_(ishorizontal) {}

  int count() const { return count_; }
  void setCount(int count);

 protected:
  void onCreate() override;

 private:
  void rebuild();

  bool ishorizontal_;
  Ref<Sprite> startSp_ = make<Sprite>();
  Ref<Texture> starImg_;
  Ref<Texture> starDis_;
  Ref<AnimationPack> starMC_;
  int count_ = 0;
  LatestLoad load_;
};

}  // namespace pelor
