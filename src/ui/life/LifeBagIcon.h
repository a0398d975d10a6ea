#pragma once

#include "game/records/LifeDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Image;
class LifeIcon;
}  // namespace pelor

namespace pelor::ui::life {

/// A stone of the pouch, framed while chosen.
class LifeBagIcon : public CellOf<LifeDB> {
 public:
  static constexpr double Side = 85;

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;

 private:
  Ref<LifeIcon> icon_;
  Ref<Image> frame_;
};

}  // namespace pelor::ui::life
