#pragma once

#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class DisplayObject;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::recharge {

/// The hall's VIP button. Until the first-recharge gift is claimed it shows the first-recharge
/// animation, with a red dot once a recharge has been credited, and leads to the gift; afterwards
/// it leads to the VIP window, showing the offer animation while an offer applies. It opens the
/// gift by itself the moment the first recharge is credited.
///
/// It looks again only when it is made and when the gift or the offers change, not by the clock.
class VipHallButton : public SpriteButton {
 public:
  static constexpr double Side = 76;

  bool hasRedDot() const { return redDot_ != nullptr; }
  bool showsFirstRecharge() const { return firstClip_ != nullptr; }
  bool showsOffer() const { return offerClip_ != nullptr; }
  bool showsPlain() const { return plain_ != nullptr; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void update();
  void onTap();
  /// Opens the first-purchase gift when the purchase has been credited.
  void showGift();
  Ref<MovieClip> addClip(const std::string& pack, const std::string& clip);

  Ref<MovieClip> offerClip_;
  Ref<MovieClip> firstClip_;
  Ref<DisplayObject> plain_;
  Ref<DisplayObject> redDot_;
  int lastSeen_ = -1;
};

}  // namespace pelor::ui::recharge
