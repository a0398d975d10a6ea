#pragma once

#include "engine/display/Sprite.h"

namespace pelor::ui::talent {

/// A property by id: its picture, 35 square, and its name beside it.
class PropCell : public Sprite {
 public:
  explicit PropCell(int id) : propId_(id) {}

  int propId() const { return propId_; }

 protected:
  void onCreate() override;

 private:
  int propId_;
};

}  // namespace pelor::ui::talent
