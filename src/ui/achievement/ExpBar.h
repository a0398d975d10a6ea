#pragma once

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class Image;
}

namespace pelor::ui::achievement {

/// The bar of achievement points towards the next box. Its three pictures load by themselves; a
/// fraction set before they arrive shows once they have.
class ExpBar : public Sprite {
 public:
  static constexpr double FillWidth = 299;

  ExpBar();
  ~ExpBar() override;

  double percent() const { return percent_; }
  /// Clamped to 0..1.
  void setPercent(double fraction);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void layOut();

  double percent_ = 0;
  Ref<Image> fill_;
  Ref<Image> light_;
  double lightWidth_ = 0;
  LatestLoad load_;
};

}  // namespace pelor::ui::achievement
