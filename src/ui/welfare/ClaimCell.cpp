/*
 * Builds the fixed parts of a reward cell once, in initialize, and lets subclasses fill them from
 * commitData through showPicture or showItem and then show. The button's state follows from the
 * ClaimState and from whether the page has a claim waiting. A tap goes out through the owning
 * list, so the cell sends no request itself.
 */
#include "ui/welfare/ClaimCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/welfare/WelfarePage.h"

namespace pelor::ui::welfare {
namespace {

constexpr Rgb nameColor = 0xFFDE00;
constexpr double pictureSize = 90;
constexpr double iconScale = 0.8;

}  // namespace

std::string claimPicture(ClaimState state) {
  switch (state) {
    case ClaimState::Claimable:
      return "growth/get";
    case ClaimState::Claimed:
      return "growth/is_get";
    default:
      return "growth/un_get";
  }
}

ClaimCell::ClaimCell() = default;

ClaimCell::~ClaimCell() = default;

void ClaimCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "charge_bg"));
  addChild({.x = 82, .y = 15, .width = 225, .height = 30, .touchable = false},
           Res::getImage("images/day_name_bg"));
  name_ = add<GameLabel>({.x = 100, .y = 18, .width = 162, .touchable = false}, "",
                         LabelStyle{.color = nameColor, .size = 14});
  description_ =
      add<GameLabel>({.x = 100, .y = 50, .width = 220, .touchable = false}, "",
                     LabelStyle{.color = kWhite, .size = 14, .html = true, .wrap = true});
  button_ = add<GameImageButton>({.x = 240, .y = 10});
  button_->on(Event::Triggered, this, &ClaimCell::onButton);
}

// Cells are filled again and again, so both kinds of left-hand content are removed before either
// is added; otherwise old pictures would pile up.
void ClaimCell::clearLeft() {
  disposeAndReset(picture_);
  disposeAndReset(icon_);
}

void ClaimCell::showPicture(const std::string& url) {
  clearLeft();
  picture_ = Res::getImage(url);
  // Index 1 instead of the end keeps the picture beneath the labels and the button, which
  // initialize has already added.
  addChildAt(picture_, 1);
  picture_->place(
      {.x = 5, .y = 5, .width = pictureSize, .height = pictureSize, .touchable = false});
}

void ClaimCell::showItem(int itemId) {
  clearLeft();
  icon_ = make<IconBase>();
  icon_->setScaleOff(iconScale);
  // A server's item that our sheet lacks shows as the empty border.
  if (SheetItemData::findByPK(itemId)) icon_->setData(ItemDB::Item(itemId));
  addChildAt(icon_, 1);
  // Validated before its height is read for centering: a height of 80 gives y = (100 - 80) / 2 =
  // 10.
  icon_->validate();
  icon_->place({.x = 10, .y = (Height - icon_->height()) / 2, .touchable = false});
}

void ClaimCell::show(const std::string& name, const std::string& description, ClaimState state) {
  name_->setText(name);
  description_->setText(description);
  state_ = state;
  button_->setUrl(claimPicture(state));
  button_->setEnabled(state == ClaimState::Claimable && !claimWaits());
}

bool ClaimCell::claimWaits() const {
  const auto list = owner();
  // The page is found as the list's parent. A cell without a list, or in a list whose parent is no
  // WelfarePage, counts as having no claim waiting.
  const auto page = list ? refCast<WelfarePage>(list->parent()) : nullptr;
  return page && page->claimWaits();
}

void ClaimCell::onButton() {
  if (state_ != ClaimState::Claimable) return;
  // Disabled before the dispatch, so that a redraw made by the page while it handles the event is
  // not overwritten.
  button_->setEnabled(false);
  if (const auto list = owner()) list->dispatch(GameEvent::Click, claimed());
}

}  // namespace pelor::ui::welfare
