#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class EffectNumberImage;
}

namespace pelor::ui::canyon {

/// The reveal of a multiplied reward: the amount and the multiplier roll in on two odometers.
/// Once both stand it calls back, once, and takes itself off the pop-up stack. While neither
/// rolls, as when their digits never arrive, a tap does the same.
class CanyonRandom : public SpriteButton {
 public:
  static constexpr double Width = 364;
  static constexpr double Height = 228;

  CanyonRandom(int type, int num, int multiple, Callback<void()> callFun);

  int type() const { return type_; }
  const Ref<EffectNumberImage>& amountReel() const { return amount_; }
  const Ref<EffectNumberImage>& multipleReel() const { return multiple_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void onReelStopped();
  void finish();

  /// The landing kind that the reveal is for; every kind shows the same picture.
  int type_;
  int num_;
  int multipleValue_;
  Callback<void()> callFun_;
  Ref<EffectNumberImage> amount_;
  Ref<EffectNumberImage> multiple_;
  bool done_ = false;
};

}  // namespace pelor::ui::canyon
