#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class AnimationPack;
class DelayedCall;
class GameLabel;
class GameTimeCtlSelf;
class SpriteButton;
}  // namespace pelor

namespace pelor::ui::gamble {

class GamebleDate;
class PriceTag;

/// The card of one gamble type on the chooser: its picture, whether it is free, its price or free
/// state, its message line and, on the gold card, the countdown of a promotion. A tap hands the
/// type's model to the callback.
///
/// It follows the model every frame while a wait runs or the price is in gold. A promotion
/// announced to start later shows when it starts.
class GamebleParterCell : public SpritePane {
 public:
  static constexpr double Width = 230;
  static constexpr double Height = 350;

  GamebleParterCell(Callback<void(const Ref<GamebleDate>&)> chosen, Ref<AnimationPack> pack)
      : SpritePane(Width, Height), chosen_(std::move(chosen)), pack_(std::move(pack)) {}

  /// Builds the card of the type, once: 1 silver, 2 gold, 3 VIP.
  void init(int type);

  const Ref<GamebleDate>& model() const { return model_; }
  const Ref<SpriteButton>& button() const { return button_; }

 protected:
  void onDispose() override;

 private:
  void onTap();
  void showPromotion();
  void refresh();

  Callback<void(const Ref<GamebleDate>&)> chosen_;
  Ref<AnimationPack> pack_;
  Ref<GamebleDate> model_;
  Ref<SpriteButton> button_;
  Ref<DelayedCall> promotionStart_;
  Ref<GameTimeCtlSelf> countdown_;
  Ref<PriceTag> price_;
  Ref<GameLabel> message_;
  bool isRefreshing_ = false;
};

}  // namespace pelor::ui::gamble
