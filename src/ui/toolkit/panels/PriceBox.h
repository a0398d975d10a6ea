#pragma once

#include <string>

#include "ui/toolkit/lists/HorizontalLayoutDisplay.h"

namespace pelor {

class GameLabel;
class ResIconLabel;
struct ResourceAmount;

/// The framed line above a panel's buttons: a caption with a price, or a remark alone.
class PriceBox : public HorizontalLayoutDisplay {
 public:
  explicit PriceBox(double priceX);
  ~PriceBox() override;

  void showPrice(std::string caption, const ResourceAmount& price);
  void showRemark(std::string text, Rgb color);

 protected:
  void onCreate() override;

 private:
  double priceX_;
  Ref<Sprite> row_;
  Ref<GameLabel> caption_;
  Ref<ResIconLabel> price_;
};

}  // namespace pelor
