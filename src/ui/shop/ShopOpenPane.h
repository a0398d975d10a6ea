#pragma once

#include <string>

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class MarketStateDB;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::shop {

/// The notice that a shop has opened for a while: its picture, its name, and the time left as it
/// was when the notice was built. "Go now" closes the window, walks the avatar to the shop's
/// keeper in town where it has one (the mystical and the gem shop), and takes every pop-up away;
/// "Later" takes the notice away.
class ShopOpenPane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 345;
  static constexpr double Height = 330;

  explicit ShopOpenPane(Ref<MarketStateDB> market);
  ~ShopOpenPane() override;

  /// The name of a shop type that a notice can show, or "" for a type it cannot.
  static std::string nameOf(int type);
  /// The time left until `closeTime` (server seconds), as the notice writes it.
  static std::string timeLeft(double closeTime);

  bool closesOnOverlayTap() const override { return true; }

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  void goNow();

  Ref<MarketStateDB> market_;
  Ref<MovieClip> glow_;
};

}  // namespace pelor::ui::shop
