#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

/// A player's portrait on its plate.
class PlayerHeadIcon : public Sprite {
 public:
  explicit PlayerHeadIcon(double iconScale = 1) : iconScale_(iconScale) {}

  void setPlayerSex(int sex);

 protected:
  void onCreate() override;

 private:
  double iconScale_;
  int sex_ = -1;
  Ref<DisplayObject> portrait_;
};

}  // namespace pelor
