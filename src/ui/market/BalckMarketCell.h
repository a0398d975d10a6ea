#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class AnimationPack;
class GameLabel;
class IconBaseLab;
class MovieClip;
class SpriteButton;
}  // namespace pelor

namespace pelor::ui::market {

class BackMarketDate;

/// One offer on the black market's list: its looping picture, its band, and its price in soul
/// stones, red while the player owns fewer, or that it is bought. A tap hands an offer still for
/// sale to the callback, and tells the player that a bought one is gone.
class BalckMarketCell : public SpritePane {
 public:
  static constexpr double Width = 230;
  static constexpr double Height = 450;

  BalckMarketCell(Callback<void(const Ref<BackMarketDate>&)> chosen, Ref<AnimationPack> pack)
      : SpritePane(Width, Height), chosen_(std::move(chosen)), pack_(std::move(pack)) {}

  void init(int type);

  const Ref<BackMarketDate>& model() const { return model_; }
  const Ref<SpriteButton>& button() const { return button_; }
  /// The price, where the market's hero has a soul stone and the offer is for sale.
  const Ref<IconBaseLab>& price() const { return price_; }

 protected:
  void onDispose() override;

 private:
  void onTap();

  Callback<void(const Ref<BackMarketDate>&)> chosen_;
  Ref<AnimationPack> pack_;
  Ref<BackMarketDate> model_;
  Ref<MovieClip> clip_;
  Ref<SpriteButton> button_;
  Ref<IconBaseLab> price_;
};

}  // namespace pelor::ui::market
