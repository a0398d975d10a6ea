#pragma once

#include <optional>

#include "engine/display/Sprite.h"
#include "game/model/shops/MarkerState.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::ui::shop {
class ShopListCell;

/// The shop hub: a card for the common, the mystical and the gem shop.
class ShopListLayer : public GameWindows {
 public:
  ShopListLayer() : GameWindows(600, 380) {}

  /// The shop types of the cards, in order.
  static constexpr int Help_Type[] = {1, 2, 5};

  const std::vector<Ref<ShopListCell>>& cards() const { return cards_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  std::vector<Ref<ShopListCell>> cards_;
};

}  // namespace pelor::ui::shop
