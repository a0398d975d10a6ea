#pragma once

#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class GameButton;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::market {

/// Tells the player that the black market has opened, and for how long, reckoned once when it is
/// shown: "later" closes it, "go now" opens the market and clears every pop-up.
class BlackMarketOpenPane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 345;
  static constexpr double Height = 330;

  BlackMarketOpenPane() : ScaleDisplayObjectAnimatable(Width, Height) {}

  bool closesOnOverlayTap() const override { return true; }

  /// The time left in its largest whole unit: "2" and `Hour` for 7,300 seconds.
  static std::string timeLeft(int seconds);

  const Ref<GameButton>& laterButton() const { return later_; }
  const Ref<GameButton>& goButton() const { return go_; }

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  void onPicture(const Ref<Texture>& picture);
  void onGo();

  LatestLoad load_;
  Ref<MovieClip> glow_;
  Ref<GameButton> later_;
  Ref<GameButton> go_;
};

}  // namespace pelor::ui::market
