/*
 * Shows one stack of the grid and turns a tap into `BAGICON_SELECTED_CHANGED` on the bag manager.
 * Each cell hears that event, the tapped one included, and compares its own stack with the one its
 * grid holds. So the old mark goes and the new one comes without one cell knowing of another.
 */
#include "ui/bag/BagIcon.h"

#include "assets/res/Res.h"
#include "engine/base/Event.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/items/BagManager.h"
#include "ui/bag/BagPane.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor::ui::bag {

BagIcon::BagIcon() = default;

BagIcon::~BagIcon() = default;

void BagIcon::initialize() {
  setSize(Side, Side);
  icon_ = add<TriggeredIcon>({}, make<IconBase>(IconBase::ITEM_BACKGROUND));
  icon_->setScaleOff(IconBase::DefaultScale);
  icon_->setPosition({(Side - icon_->width()) / 2, (Side - icon_->height()) / 2});
  icon_->callBackFun = {this, [this](const Ref<IiconBaseData>&) {
                          // A tap on an empty cell sends nothing, so the selection stays.
                          if (item())
                            Global::bagMgr()->dispatch(GameEvent::BAGICON_SELECTED_CHANGED,
                                                       Value(item()));
                        }};
  Global::bagMgr()->on(GameEvent::BAGICON_SELECTED_CHANGED, this, &BagIcon::onSelected);
}

void BagIcon::commitData() {
  icon_->setData(item());
  icon_->setPosition({(Side - icon_->width()) / 2, (Side - icon_->height()) / 2});
  if (item() && item()->Id == GuidedItem) offerToGuide(icon_, {GuideAction});
  // The cell may hold another stack than before, so the mark is judged anew, not carried over.
  showMark();
}

void BagIcon::onSelected(const Event& /*event*/) {
  // The grid stores the selection before the cells hear of it: it listens first.
  showMark();
}

bool BagIcon::isMarked() const {
  return mark_ && mark_->visible();
}

void BagIcon::showMark() {
  const auto grid = refCast<BagPane>(owner());
  // The records are compared, not their ids: two stacks of the same item are marked apart. Without
  // a `BagPane` as owner there is no mark.
  const bool isSelected = grid && item() && grid->item() == item();
  // Made at the first selection: a bag that is only looked at does not load it.
  if (isSelected && !mark_)
    mark_ = addChild({.width = Side, .height = Side, .touchable = false},
                     Res::getImage("images/bag_selectItem"));
  if (mark_) mark_->setVisible(isSelected);
}

}  // namespace pelor::ui::bag
