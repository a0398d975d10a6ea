#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class Image;
}

namespace pelor::ui::update {

/// A track, in which the bar shows from the left as far as `current` is of `max`.
class ProgressBar : public Sprite {
 public:
  double max() const { return max_; }
  void setMax(double max);
  double current() const { return current_; }
  void setCurrent(double current);

  /// 0 to 1. With a `max` of 0 the bar is full.
  double fraction() const;

 protected:
  void onCreate() override;

 private:
  void refreshMask();

  double max_ = 1;
  double current_ = 0;
  Ref<Sprite> mask_;
  Ref<Image> bar_;
};

}  // namespace pelor::ui::update
