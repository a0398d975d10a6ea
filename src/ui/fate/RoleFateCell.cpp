/*
 * Draws one hero tile and keeps its mark in step with the list's `arg`. A tap writes the hero to
 * `arg` and then dispatches the event on the list; every tile subscribed there compares the
 * event's hero with its own, so the old mark goes as the new one appears. A tile filled later
 * reads `arg` instead.
 */
#include "ui/fate/RoleFateCell.h"

#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor::ui::fate {
namespace {

constexpr double iconScale = 0.84;
constexpr double frameMargin = 5;

}  // namespace

void RoleFateCell::initialize() {
  setSize(Size, Size);
  icon_ = add<RoleIcon>({.touchable = false});
  icon_->setScaleOff(iconScale);
}

void RoleFateCell::setOwner(const Ref<List>& list) {
  // The old list is unsubscribed before the base call takes the new one, while `owner()` still
  // returns it.
  if (const auto previous = owner()) previous->off(GameEvent::UPDATE_SELECT_ROLE, this);
  CellOf<Role>::setOwner(list);
  if (list) list->on(GameEvent::UPDATE_SELECT_ROLE, this, &RoleFateCell::onSelect);
}

void RoleFateCell::commitData() {
  icon_->setData(item());
  icon_->validate();
  icon_->place({.x = (Size - icon_->width()) / 2, .y = (Size - icon_->height()) / 2});
  const auto list = owner();
  mark(list && item() && list->arg().tryAs<Ref<Role>>().value_or(nullptr) == item());
}

void RoleFateCell::TriggeredHander() {
  const auto list = owner();
  if (!list || !item()) return;
  // `arg` is set before the dispatch, so a listener that reads the selection from the list already
  // finds the new hero.
  list->setArg(item());
  list->dispatch(GameEvent::UPDATE_SELECT_ROLE, item());
}

void RoleFateCell::onSelect(Event& event) {
  mark(item() && event.data().tryAs<Ref<Role>>().value_or(nullptr) == item());
}

void RoleFateCell::mark(bool selected) {
  isMarked_ = selected;
  icon_->setEnabledImage(selected);
  if (!selected) {
    disposeAndReset(frame_);
    return;
  }
  if (frame_) return;
  frame_ = Common::gameImage("images/bag_selectItem");
  frame_->setTouchable(false);
  // The frame is 76 + 5 = 81 wide and starts at -2.5, so it overhangs the tile equally on each
  // side.
  frame_->place({.x = -frameMargin / 2,
                 .y = -frameMargin / 2,
                 .width = Size + frameMargin,
                 .height = Size + frameMargin});
  addChild(frame_);
}

void RoleFateCell::onDispose() {
  icon_ = nullptr;
  frame_ = nullptr;
  CellOf<Role>::onDispose();
}

}  // namespace pelor::ui::fate
