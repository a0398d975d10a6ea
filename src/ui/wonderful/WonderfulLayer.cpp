#include "ui/wonderful/WonderfulLayer.h"

#include <optional>
#include <utility>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "game/data/Config.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulEntries.h"
#include "ui/wonderful/WonderfulFrame.h"

namespace pelor::ui::wonderful {
namespace {

using Ids = WindowIds;

/// The window that a tapped entry leads to: an event's own, or the detail.
int windowFor(const Ref<Object>& entry) {
  if (const auto event = refCast<WonderfulGuideDB>(entry)) {
    if (event->type == Config::TradingGachaActivity) return Ids::WINDOW_TRADINGGACHAPANE;
    if (event->type == Config::RechargeGetRewardActivity) return Ids::WINDOW_VIPREWARDLAYER;
  }
  return Ids::WINDOW_WONDERFUL_PANE;
}

/// Where the list stood when a row led away from it, for the list that the way back builds in the
/// same entry into the game.
struct LeftAt {
  Weak<ActivityManager> entry;
  double position = 0;
};

std::optional<LeftAt>& leftAt() {
  static std::optional<LeftAt> left;
  return left;
}

}  // namespace

void WonderfulLayer::initialize() {
  addWonderfulFrame(*this, Width, Height, Lang::WonderfulActivity());
  list_ = add<GameList>({.x = 25, .y = 60, .width = 650, .height = 337});
  list_->setLayout(VerticalLayout{.gap = 10});
  list_->setSelectable(false);
  list_->setRows<WonderfulCell>(listedEntries());
  // Back from a window that a row opened, the list stands where the player left it; rows gone
  // meanwhile bring it no further than its end.
  const auto left = std::exchange(leftAt(), std::nullopt);
  if (left && left->entry.lock() == Global::activityMgr())
    list_->setVerticalScrollPosition(left->position);
  list_->on(Event::Triggered, this, &WonderfulLayer::onTap);
}

void WonderfulLayer::onTap(Event& event) {
  Res::playSound("sound/ui/button");
  const Ref<Object> entry(event.data().object());
  if (!entry) return;
  markSeen(entry);
  Global::activityMgr()->dispatch(GameEvent::ActivityNewActivate);
  const int window = windowFor(entry);
  const Value argument = window == Ids::WINDOW_VIPREWARDLAYER ? Value() : Value(entry);
  leftAt() = LeftAt{Global::activityMgr(), list_->verticalScrollPosition()};
  // A way that ends in the town forgets the place: the list opened from there starts at its top.
  const auto windows = Global::windowMgr();
  windows->off(GameEvent::WINDOW_CLOSE, windows.get());
  windows->on(GameEvent::WINDOW_CLOSE, windows.get(), [] { leftAt().reset(); });
  Global::windowMgr()->open(window, argument, {{Ids::WINDOW_WONDERFUL}});
}

}  // namespace pelor::ui::wonderful
