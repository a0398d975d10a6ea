#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class VipImage;
}

namespace pelor::ui::hall {

/// The VIP level on the hall header. It follows the model, and takes no taps.
class VipSprite : public Sprite {
 public:
  /// -1 before the first update.
  int level() const { return level_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void update();

  int level_ = -1;
  Ref<VipImage> image_;
};

}  // namespace pelor::ui::hall
