#pragma once

#include "engine/display/Sprite.h"

namespace pelor::ui::update {

/// A wheel of light that turns about its position for as long as it is on the stage.
class LoadingMc : public Sprite {
 protected:
  void onCreate() override;

 private:
  void turn(double seconds);
};

}  // namespace pelor::ui::update
