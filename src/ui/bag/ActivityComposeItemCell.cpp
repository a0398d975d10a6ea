/*
 * Draws one product in the crafting list. `initialize` builds the parts once, `commitData` fills
 * them from the item the cell now holds, and `commitSelection` switches the light. A missing
 * product, or one without its sheet row, leaves the icon, the name and the marker blank.
 */
#include "ui/bag/ActivityComposeItemCell.h"

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/model/items/BagManager.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::bag {
namespace {

constexpr double iconX = 14;
constexpr double nameX = 100;
constexpr double nameWidth = 110;
constexpr double markerSide = 38;

}  // namespace

ActivityComposeItemCell::ActivityComposeItemCell() = default;

ActivityComposeItemCell::~ActivityComposeItemCell() = default;

void ActivityComposeItemCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "allocate_bg"));
  light_ = addChild({.width = Width, .height = Height, .visible = false, .touchable = false},
                    Res::getImage("images/itemcompletelight"));
  icon_ = add<IconBase>({.touchable = false});
  icon_->setScaleOff(IconBase::DefaultScale);
  icon_->setPosition({iconX, (Height - icon_->height()) / 2});
  name_ = add<GameLabel>({.x = nameX, .width = nameWidth, .touchable = false}, "",
                         LabelStyle{.size = 16, .wrap = true});
  marker_ = addChild({.x = Width - markerSide, .y = 2, .visible = false, .touchable = false},
                     Res::getImage("hall/talent"));
}

void ActivityComposeItemCell::commitData() {
  const auto& product = item();
  const bool known = product && product->Model;
  icon_->setData(known ? product : nullptr);
  // Centred again, as the icon's height may differ with its data: 64 high gives (84 - 64) / 2 =
  // 10.
  icon_->setPosition({iconX, (Height - icon_->height()) / 2});
  name_->setText(known ? product->name() : "");
  // Measured from the text just set, which wraps onto a second line.
  name_->validate();
  name_->setY((Height - name_->height()) / 2);
  // Asked of the bag at this moment. The cell listens to no bag event, so a later change shows
  // only when its data is committed again or the marker is set from outside.
  setPromptIcon(known && Global::bagMgr()->getActivityCanCompleteItem(product->Id));
}

void ActivityComposeItemCell::commitSelection() {
  // Does nothing while the light has not been made yet.
  if (light_) light_->setVisible(isSelected());
}

bool ActivityComposeItemCell::promptIcon() const {
  // The image's visibility is the only record of the state; before `initialize` the answer is
  // false.
  return marker_ && marker_->visible();
}

void ActivityComposeItemCell::setPromptIcon(bool shown) {
  if (marker_) marker_->setVisible(shown);
}

}  // namespace pelor::ui::bag
