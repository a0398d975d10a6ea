/*
 * Lists the fate groups and opens the details of one at a time beneath its cell. The cells and the
 * window share a dispatcher: a tap changes the selected group there, and its event brings control
 * to onSelected. That method moves the single content_ control to its new place, lays the list out
 * again and scrolls. A group given to the constructor goes the same way as a tap.
 */
#include "ui/formation/FormationFateToopTip.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/formation/FateIcons.h"
#include "ui/formation/FormationFateContent.h"
#include "ui/formation/FormationFateDispather.h"
#include "ui/formation/FormationFateTipCell.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::formation {
namespace {

constexpr double listTop = 88;
constexpr double listHeight = 330;
constexpr double smoothScroll = 0.5;

}  // namespace

FormationFateToopTip::FormationFateToopTip(int groupId) : groupId_(groupId) {}

FormationFateToopTip::~FormationFateToopTip() = default;

void FormationFateToopTip::initialize() {
  addHeading();
  dispather_ = make<FormationFateDispather>();
  dispather_->on(GameEvent::UPDATE_FORMATIONFATE_SELECED, this, &FormationFateToopTip::onSelected);

  list_ = add<ScrollContainer>({.x = (Width - FormationFateTipCell::Width) / 2,
                                .y = listTop,
                                .width = FormationFateTipCell::Width,
                                .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 5});
  for (const int group : fateGroups()) {
    const auto cell = list_->content()->add<FormationFateTipCell>(group, dispather_);
    // Stands in for a tap on the cell of the requested group, so that onSelected finds where to
    // put the details.
    if (groupId_ > 0 && group == groupId_) dispather_->clickFormationFateTip = cell;
  }
  // The cells need their positions before a group is selected, because onSelected reads the y of
  // the clicked cell.
  layOut();
  if (groupId_ > 0) dispather_->setSelectedGroupId(groupId_);
}

void FormationFateToopTip::addHeading() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = (Width - 262) / 2, .y = 10, .width = 262, .height = 33},
           Res::getPackImage("ui/ui", "title_bg"));
  add<GameLabel>(
      {.x = (Width - 262) / 2, .y = 15, .width = 262}, Lang::FormationFateTitle(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 20, .align = TextAlign::Center});
  add<LaceBg>({.x = 24, .y = 50, .alpha = 0.6}, static_cast<int>(Width - 48), 30);
  add<GameLabel>({.x = 24, .y = 56, .width = Width - 48}, Lang::FormationMsg(),
                 LabelStyle{.color = 0xFFDE00, .size = 16, .align = TextAlign::Center});

  const auto close = add<GameImageButton>({.x = Width - 50, .y = -16});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, [this] { Global::windowMgr()->removePopUp(this, true); });
}

void FormationFateToopTip::layOut() {
  // The content goes first, since the scroll range of the list depends on the content's height.
  list_->content()->validate();
  list_->validate();
}

void FormationFateToopTip::onSelected() {
  const auto& content = list_->content();
  // Taken out before childIndex is asked, or details above the clicked cell would be counted in
  // its index.
  if (content_ && content_->parent()) content_->removeFromParent();

  const auto clicked = dispather_->clickFormationFateTip.lock();
  double before = 0;
  if (dispather_->selectedGroupId() > 0) {
    if (!content_) content_ = make<FormationFateContent>();
    content_->setGroupid(dispather_->selectedGroupId());
    // Gives the details the height of the new group before they take part in the layout.
    content_->validate();
    const int at = clicked ? content->childIndex(clicked) : -1;
    // The details follow their cell: for a cell at index 2 they go in at 3. Without a clicked cell
    // they go to the end.
    content->addChildAt(content_, at >= 0 ? at + 1 : content->numChildren());
    // Read before layOut, so this is still the position with the former details in place.
    if (clicked) before = clicked->y();
  }
  layOut();

  // A tap that closes the group has cleared the clicked cell, so the list stays where it is.
  if (!clicked || !clicked->parent()) return;
  // The tapped cell keeps its place on screen when details above it close, and then comes to the
  // top.
  list_->setVerticalScrollPosition(list_->verticalScrollPosition() + clicked->y() - before);
  list_->scrollToVerticalPosition(std::min(clicked->y(), list_->maxVerticalScrollPosition()),
                                  smoothScroll);
}

void FormationFateToopTip::onDispose() {
  if (dispather_) dispather_->dispose();
  dispather_.reset();
  // The details can be outside the list at this time, so the window drops its own reference to
  // them.
  content_.reset();
  Control::onDispose();
}

}  // namespace pelor::ui::formation
