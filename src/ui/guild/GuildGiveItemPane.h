#pragma once

#include <string>

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class GameButton;
class GameImageButton;
class ResIconLabel;
class SpriteButton;
}  // namespace pelor

namespace pelor::ui::guild {

/// One food of the guild supply: what it is called, what it costs in which currency, and how much
/// power it gives. Type 2, the cake, is sold only while the guild's cake is open.
struct SupplyFood {
  int type = 0;
  std::string name;
  int currency = 0;
  int price = 0;
  int power = 0;
};

/// The food of a type; the crystal for a type that names none.
SupplyFood supplyFood(int type);
/// Whether the guild's cake is open now.
bool isCakeOpen();

/// One food column of the supply: its picture, the power that it gives, and its price, or for the
/// cake while it is closed the button that opens it. The picture and the price each buy the food;
/// its owner binds the buttons.
class GuildGiveItemPane : public SpritePane {
 public:
  static constexpr double Width = 170;
  static constexpr double Height = 210;
  static constexpr int CakeType = 2;

  explicit GuildGiveItemPane(int type);
  ~GuildGiveItemPane() override;

  const SupplyFood& food() const { return food_; }
  /// Whether the food can be bought now: the crystal and the snacks always, the cake while open.
  bool isAvailable() const;
  /// Shows the price while the food can be bought, and the open button otherwise.
  void update();

  const Ref<GameImageButton>& picture() const { return picture_; }
  /// The price on its strip, shown while the food can be bought.
  const Ref<SpriteButton>& priceButton() const { return priceButton_; }
  /// Shown only for the cake while it is closed.
  const Ref<GameButton>& openButton() const { return open_; }

 protected:
  void onCreate() override;

 private:
  SupplyFood food_;
  Ref<GameImageButton> picture_;
  Ref<SpriteButton> priceButton_;
  Ref<ResIconLabel> price_;
  Ref<GameButton> open_;
};

}  // namespace pelor::ui::guild
