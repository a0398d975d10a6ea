#pragma once

#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class IconBase;
class Image;
class ItemDB;
}  // namespace pelor

namespace pelor::ui::partner {

/// One breadcrumb of a compose trail: a small icon without a count, on "icon/selectcompose" for
/// the entry shown and on "icon/compose", with an arrow to the next, for the others.
class ComposetIcon : public SpriteButton {
 public:
  static constexpr double Scale = 0.52;

  void setEntry(Ref<ItemDB> item, bool selected);
  const Ref<ItemDB>& item() const { return item_; }
  bool isSelected() const { return selected_; }

  double width() const override { return selected_ ? 45 : 50; }
  double height() const override { return 50; }

 private:
  Ref<ItemDB> item_;
  bool selected_ = false;
  Ref<IconBase> icon_;
  Ref<Image> arrow_;
};

}  // namespace pelor::ui::partner
