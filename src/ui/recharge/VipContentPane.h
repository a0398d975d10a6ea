#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class GameImageButton;
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::recharge {

/// The privilege pages: one page for each VIP level from 1, turned by swiping or by the two page
/// buttons, which name the neighbouring pages. Pages are numbered by their place.
class VipContentPane : public Sprite {
 public:
  static constexpr double Width = 685;
  static constexpr double Height = 265;

  /// The page shown, from 0.
  int page() const;
  int pageCount() const;
  const Ref<GameImageButton>& previous() const { return previous_; }
  const Ref<GameImageButton>& next() const { return next_; }
  const Ref<GameLabel>& header() const { return header_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void turn(int by);
  void showPageLabels();

  Ref<GameLabel> header_;
  Ref<GameImageButton> previous_;
  Ref<GameImageButton> next_;
  Ref<GameLabel> previousLabel_;
  Ref<GameLabel> nextLabel_;
  Ref<GameList> pages_;
};

}  // namespace pelor::ui::recharge
