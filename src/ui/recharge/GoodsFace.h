#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {
class GameLabel;
class Image;
}  // namespace pelor

namespace pelor::ui::recharge {

class RechargeGoods;

/// What a goods cell and the pushed offer row show of a goods: the plate, the picture, the name,
/// the price and the bonus line. It takes no touches.
class GoodsFace : public Sprite {
 public:
  GoodsFace(double width, double height) : width_(width), height_(height) {}

  void show(const RechargeGoods& goods, const std::string& name);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  double width_;
  double height_;
  Ref<Image> icon_;
  Ref<GameLabel> name_;
  Ref<GameLabel> price_;
  Ref<GameLabel> description_;
};

}  // namespace pelor::ui::recharge
