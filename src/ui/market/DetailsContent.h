#pragma once

#include "ui/toolkit/lists/MoveSprite.h"

namespace pelor {
class GameButton;
class GameImageButton;
class IconBaseLab;
class MovieClip;
class Sprite;
}  // namespace pelor

namespace pelor::ui::market {

class BackMarketDate;

/// The page of one black-market offer: its pictures, the market's mystical hero, the price and the
/// exchange button, which hands the offer to the callback. The back button asks to turn back.
class DetailsContent : public MoveSprite {
 public:
  DetailsContent(Callback<void(const Ref<BackMarketDate>&)> exchange, Ref<BackMarketDate> offer)
      : exchange_(std::move(exchange)), offer_(std::move(offer)) {}

  const Ref<BackMarketDate>& offer() const { return offer_; }
  const Ref<GameButton>& exchangeButton() const { return exchangeButton_; }
  const Ref<GameImageButton>& backButton() const { return back_; }
  const Ref<IconBaseLab>& price() const { return price_; }
  /// The exchange and back buttons together.
  void buttonEnable(bool enabled);

  /// Clears the page for the reveal: everything but the pictures goes at once, and the pictures
  /// fade out and then go.
  void removeElevent() override;

 protected:
  void init() override;
  void onDispose() override;

 private:
  void onExchange();

  Callback<void(const Ref<BackMarketDate>&)> exchange_;
  Ref<BackMarketDate> offer_;
  Ref<Sprite> group_;
  Ref<MovieClip> clip_;
  Ref<GameButton> exchangeButton_;
  Ref<GameImageButton> back_;
  Ref<IconBaseLab> price_;
};

}  // namespace pelor::ui::market
