#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {
class GameLabel;
class ResIconLabel;
}  // namespace pelor

namespace pelor::ui::gamble {

/// What a gamble option costs: its currency's icon with the price, or a green text while it is
/// free. Its content is centred on its own x = 0.
class PriceTag : public Sprite {
 public:
  explicit PriceTag(std::string freeText) : freeText_(std::move(freeText)) {}

  /// Shows the one or the other; a price that has changed since, as when a promotion starts or
  /// ends, shows at once.
  void show(bool isFree, int currency, int price);

  /// Whether a price in the currency may change while it is shown. The gold draws follow the
  /// promotions, which the server may announce at any time and which start and end on the clock.
  static bool mayChange(int currency);

 protected:
  void onDispose() override;

 private:
  std::string freeText_;
  Ref<ResIconLabel> tag_;
  Ref<GameLabel> free_;
};

}  // namespace pelor::ui::gamble
