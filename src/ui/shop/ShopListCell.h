#pragma once

#include <optional>

#include "engine/display/Sprite.h"
#include "game/model/shops/MarkerState.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class DisplayObject;
class GameImageButton;
}  // namespace pelor

namespace pelor::ui::shop {

/// The card of one shop in the hub: its picture (closed or open), under it the next refresh, the
/// time left of a temporary opening or that it opens by fighting, and for a closed shop that the
/// player's VIP level may open for good, the offer to open it with gold. A tap on an open card
/// opens the shop, and closing the shop returns to the hub. A card is drawn when the hub opens and
/// after its own opening: it does not follow later pushes. The opening sends one request at a
/// time, from the confirmation to its answer.
class ShopListCell : public Sprite {
 public:
  static constexpr double Width = 186;
  static constexpr double Height = 300;

  explicit ShopListCell(int type);
  ~ShopListCell() override;

  int type() const { return state_.Type(); }
  const MarkerState& marketState() const { return state_; }
  const Ref<GameImageButton>& picture() const { return picture_; }
  /// Empty unless the opening for good is offered.
  const Ref<GameImageButton>& openButton() const { return open_; }
  /// The line under the picture.
  const Ref<DisplayObject>& line() const { return line_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void draw();
  void onTap();
  void askToOpen();
  void sendOpening();

  MarkerState state_;
  Ref<GameImageButton> picture_;
  Ref<GameImageButton> open_;
  Ref<DisplayObject> line_;
  InFlight opening_;
};

}  // namespace pelor::ui::shop
