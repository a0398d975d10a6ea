/*
 * Builds a framed list of rows beside the tapped point and takes it down again after a choice or a
 * tap elsewhere. The entries drive it: each non-empty set lays the menu out afresh, and the first
 * set that finds the menu on a stage starts the listening for touches there. A chosen row and a
 * tap elsewhere both end in `close`, which undoes that listening.
 */
#include "ui/toolkit/chat/PopFileMenu.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "ui/toolkit/chat/DownMenuCell.h"
#include "ui/toolkit/chat/IPopFileMenu.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor {
namespace {

constexpr double menuWidth = 140;
constexpr double rowsX = 20;
constexpr double rowsY = 10;

}  // namespace

void PopFileMenu::onCreate() {
  Sprite::onCreate();
  background_ = addChild({.width = menuWidth, .height = 2 * rowsY},
                         Res::getScale9Image("ui/ui", "challenge_level_bg"));
  list_ = add<GameList>({.x = rowsX, .y = rowsY, .width = DownMenuCell::cellWidth});
  list_->setSelectable(false);
  list_->setRows<DownMenuCell>(entries_);
  list_->on(GameEvent::CHAT_MENU_CHANGE, this, &PopFileMenu::onChoose);
  PopUpManager::addPopUp(Ref<PopFileMenu>(this), {.isModal = false, .isCentered = false});
}

void PopFileMenu::playerInfo(std::string name, EntityId id) {
  playerName_ = std::move(name);
  playerId_ = id;
}

void PopFileMenu::setDataList(std::vector<Ref<DownMenuData>> entries) {
  entries_ = std::move(entries);
  if (entries_.empty()) return close();
  layOut();
  // An owner may refill an open menu, so the flag keeps the handler from being added twice.
  // Without a stage it stays false, and the next set of entries tries again.
  if (hearsTouches_ || !stage()) return;
  hearsTouches_ = true;
  stage()->on(Event::Touch, this, &PopFileMenu::onStageTouch);
}

void PopFileMenu::layOut() {
  const double rowsHeight = DownMenuCell::cellHeight * std::ssize(entries_);
  background_->setHeight(rowsHeight + 2 * rowsY);
  list_->setHeight(rowsHeight);
  list_->setRows<DownMenuCell>(entries_);

  const Point p = parent() ? parent()->globalToLocal(targetPoint_) : targetPoint_;
  // The menu flips to the other side of the point when it would reach the edge. On an 800-wide
  // area, a tap at x 700 would end at 840, so the menu starts at 560.
  const double x = p.x + menuWidth >= Enums::fullWidth ? p.x - menuWidth : p.x;
  const double y = p.y + rowsHeight >= Enums::fullHeight ? p.y - rowsHeight : p.y;
  setPosition(x, y);
}

void PopFileMenu::onChoose(Event& event) {
  const auto entry = event.data().as<Ref<DownMenuData>>();
  if (!entry) return;
  // The entry is a shared object, so the action finds the player in it; both fields must be set
  // before the action runs.
  entry->playerName = playerName_;
  entry->playerId = playerId_;
  // The action may open a screen that replaces whatever holds this menu.
  const auto keep = Ref<PopFileMenu>(this);
  entry->clickFuntion(entry);
  close();
}

void PopFileMenu::onStageTouch(TouchEvent& event) {
  if (event.phase() != TouchPhase::Ended || !stage()) return;
  const Ref<DisplayObject> hit = stage()->hitTest(event.touch().position);
  if (!hit) return;
  // Climbs from the object hit to the root, so a tap on a part of an owner counts as a tap on the
  // owner.
  for (Ref<DisplayObject> at = hit; at; at = at->parent()) {
    const auto* owner = dynamic_cast<const IPopFileMenu*>(at.get());
    if (owner && owner->popFileType() == popFileType && owner->clickTrue()) return;
  }
  close();
}

void PopFileMenu::close() {
  // Being on the pop-up layer is the mark of an open menu, so a second call, as after an action
  // that already closed it, does nothing.
  if (!PopUpManager::isPopUp(Ref<PopFileMenu>(this))) return;
  // The handlers come off first, while the menu can still reach its stage and its list.
  if (const auto root = stage()) root->off(this);
  list_->off(this);
  PopUpManager::removePopUp(Ref<PopFileMenu>(this));
}

void PopFileMenu::onDispose() {
  background_ = nullptr;
  list_ = nullptr;
  entries_.clear();
  Sprite::onDispose();
}

}  // namespace pelor
