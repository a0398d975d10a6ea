/*
 * Shows one item as a framed icon, followed by a pointing arrow unless the entry is selected.
 */
#include "ui/partner/ComposetIcon.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/icons/IconBase.h"

namespace pelor::ui::partner {

void ComposetIcon::setEntry(Ref<ItemDB> item, bool selected) {
  // The frame is fixed when the icon is made, so only a change of selection rebuilds it; a new
  // item just replaces the data.
  const bool restyled = !icon_ || selected != selected_;
  item_ = std::move(item);
  selected_ = selected;
  if (restyled) {
    disposeAndReset(icon_);
    icon_ = make<IconBase>(selected ? "icon/selectcompose" : "icon/compose");
    icon_->setScaleOff(Scale);
    icon_->hideCount();
    icon_->setPosition(4, (height() - icon_->height()) / 2);
    addChild(icon_);
  }
  icon_->setData(item_ && item_->Model ? item_ : nullptr);
  if (selected) return disposeAndReset(arrow_);
  // An arrow from an earlier call is kept.
  if (arrow_) return;
  arrow_ = addChild({.x = 41, .y = 15, .touchable = false}, Res::getImage("icon/compose_point"));
}

}  // namespace pelor::ui::partner
