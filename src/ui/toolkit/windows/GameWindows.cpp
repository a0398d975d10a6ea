#include "ui/toolkit/windows/GameWindows.h"

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {

void GameWindows::close() {
  Global::windowMgr()->returnAlong(lastAction_);
}

void GameWindows::keepWayBackOverFights(int id) {
  if (const auto chain = data_.tryAs<ReturnChain>(); chain && lastAction_.empty())
    lastAction_ = *chain;
  const auto windows = Global::windowMgr();
  if (!lastAction_.empty() && windows->currentAction == id) windows->currentActionArg = lastAction_;
}

void GameWindows::setWindowClose(const Ref<Button>& button) {
  closeButton_ = button;
  if (button) WayOut::mark(*button);
}

void GameWindows::setCloseButtonVisible(bool visible) {
  if (!closeButton_) return;
  closeButton_->setVisible(visible);
}

bool GameWindows::closeButtonVisible() const {
  return closeButton_ && !closeButton_->isDisposed() && closeButton_->visible();
}

void GameWindows::hideCloseUnder(const Ref<DisplayObject>& popUp) {
  if (!closeButton_ || !popUp || !popUp->isOnStage()) return;
  closeHiddenUnder_.emplace_back(popUp);
  closeButton_->setVisible(false);
  // One may come over another (a reply's pop-up over one the player opened): the close shows
  // again only once the last of them has gone.
  popUp->on(Event::RemovedFromStage, this, [this, gone = popUp.get()] {
    std::erase_if(closeHiddenUnder_, [gone](const Weak<DisplayObject>& over) {
      const auto shown = over.lock();
      return !shown || shown.get() == gone || !shown->isOnStage();
    });
    if (closeHiddenUnder_.empty() && closeButton_ && !closeButton_->isDisposed()) {
      closeButton_->setVisible(true);
    }
  });
}

void GameWindows::hideCloseUnder(const DisplayObject& part, const Ref<DisplayObject>& popUp) {
  for (auto holder = part.parent(); holder; holder = holder->parent()) {
    if (const auto window = refCast<GameWindows>(holder)) {
      return window->hideCloseUnder(popUp);
    }
  }
}

void GameWindows::setCloseButtonEnable(bool enabled) {
  if (!closeButton_) return;
  closeButton_->setEnabled(enabled);
}

bool GameWindows::hasWayOut() const {
  if (closeButton_ && !closeButton_->isDisposed() && closeButton_->visible() &&
      closeButton_->isEnabled()) {
    return true;
  }
  for (const auto& hiding : closeHiddenUnder_) {
    if (const auto over = hiding.lock(); over && over->isOnStage()) return true;
  }
  return WayOut::find(*this) || WayOut::keptBy(*this) || keptFor();
}

void GameWindows::initialize() {
  titalTabs_ = add<GameTabBar>({.x = 29, .y = 21}, this);
}

void GameWindows::onAddedToStage() {
  SpritePane::onAddedToStage();
  if (std::exchange(isBuilt_, true)) return;
  WindowManager::isOen = true;
  hasFailedToBuild_ = !guarded("Building a window", [this] {
    initialize();
    draw();
  });
}

void GameWindows::onDispose() {
  WindowManager::isOen = false;
  data_ = {};
  lastAction_.clear();
  closeButton_.reset();
  SpritePane::onDispose();
}

}  // namespace pelor
