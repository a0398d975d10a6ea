#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {
class GameLabel;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::recharge {

/// The dark panel that covers the goods while a purchase is under way: a turning animation and one
/// status line. Releasing it stops the animation.
class RechargeLoading : public Sprite {
 public:
  static constexpr double Width = 712;
  static constexpr double Height = 390;

  void czdescText(const std::string& text);
  const std::string& text() const { return text_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<MovieClip> clip_;
  Ref<GameLabel> label_;
  std::string text_;
};

}  // namespace pelor::ui::recharge
