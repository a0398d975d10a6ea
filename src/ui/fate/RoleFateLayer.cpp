#include "ui/fate/RoleFateLayer.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/ReturnChain.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/fate/FateRecords.h"
#include "ui/fate/OtherFateToopTip.h"
#include "ui/fate/RoleFateCell.h"
#include "ui/fate/RoleFateFooterCell.h"
#include "ui/fate/RoleFateHeader.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::fate {
namespace {

constexpr double windowWidth = 790;
constexpr double windowHeight = 367;
constexpr double tileGap = 1;
constexpr int tilesInRow = 3;
constexpr double heroListWidth = tilesInRow * RoleFateCell::Size + (tilesInRow - 1) * tileGap;
constexpr double listTop = 12;
constexpr double listHeight = windowHeight - 2 * listTop;
constexpr double scrollSeconds = 0.2;
constexpr double rowPitch = RoleFateCell::Size + tileGap;

// The row comes to the top. Where the list ends too soon for that, the list stops on the last
// whole row at the top, so that the row stands as high as it can below it, and at its very end only
// for one of the last rows, which that whole row would leave cut at the bottom.
double scrollShowingRow(int row, double maxScroll) {
  const double top = row * rowPitch;
  if (top <= maxScroll) return top;
  const double lastWholeRowOnTop = std::floor(maxScroll / rowPitch) * rowPitch;
  return top + RoleFateCell::Size <= lastWholeRowOnTop + listHeight ? lastWholeRowOnTop : maxScroll;
}

}  // namespace

RoleFateLayer::RoleFateLayer() : GameWindows(windowWidth, windowHeight) {}
RoleFateLayer::~RoleFateLayer() = default;

void RoleFateLayer::setData(Value data) {
  composedate_ = data.tryAs<Ref<ComposeDate>>().value_or(nullptr);
}

bool RoleFateLayer::isShown() const {
  return !isDisposed() && stage() != nullptr;
}

Ref<Role> RoleFateLayer::selected() const {
  return roleList_ ? roleList_->arg().tryAs<Ref<Role>>().value_or(nullptr) : nullptr;
}

void RoleFateLayer::initialize() {
  addChild({.width = windowWidth, .height = windowHeight},
           Res::getScale9Image("ui/ui", "role_fate_bg"));
  const auto heroes = Global::roleMgr()->getRoleList(0);
  const Ref<Role> first = composedate_ ? composedate_->role : nullptr;

  roleList_ =
      add<GameList>({.x = 40, .y = listTop, .width = heroListWidth + 4, .height = listHeight});
  roleList_->setLayout(TiledRowsLayout{.gap = tileGap, .horizontalAlign = Align::Start});
  roleList_->setSelectable(false);
  roleList_->setArg(first);
  roleList_->setRows<RoleFateCell>(heroes);
  roleList_->on(GameEvent::UPDATE_SELECT_ROLE, this, [this] { buildCandidates(); });
  if (const auto at = std::ranges::find(heroes, first); at != heroes.end()) {
    const auto row = static_cast<int>(at - heroes.begin()) / tilesInRow;
    roleList_->validate();
    roleList_->scrollToVerticalPosition(
        scrollShowingRow(row, roleList_->maxVerticalScrollPosition()), scrollSeconds);
  }

  fateList_ = add<GameGroupedList>({.x = windowWidth - RoleFateFooterCell::Width - 40,
                                    .y = listTop,
                                    .width = RoleFateFooterCell::Width,
                                    .height = listHeight});
  fateList_->setLayout(VerticalLayout{.gap = 4});
  fateList_->setSelectable(false);
  fateList_->on(GameEvent::UPDATE_SELECT_ROLEFATE, this, &RoleFateLayer::onSelectFate);
  buildCandidates();
}

void RoleFateLayer::buildCandidates() {
  const auto hero = selected();
  fateList_->setArg(hero);
  if (!hero) return;
  fateList_->setGroups<RoleFateHeader, RoleFateFooterCell>(candidateGroups(hero->RoleId));
}

void RoleFateLayer::onSelectFate(Event& event) {
  const auto row = event.data().tryAs<Row<SheetRelationsFateData>>().value_or(nullptr);
  const auto hero = selected();
  if (!row || !hero) return;
  const int partnerId = row->NeedRoleId;
  if (hero->FateRoleId == partnerId) {
    Global::rpc()->FateRemoveRole(hero->RoleId).callback(this, [this, hero](int result) {
      if (result == 0) releaseFate(hero);
      onReleased(result, hero);
    });
  } else if (const auto holder = Global::roleMgr()->getFateById(partnerId)) {
    Global::windowMgr()->toopTip(make<OtherFateToopTip>(
        holder, StrongCallback<void(int, Ref<Role>)>(this, &RoleFateLayer::onReleased)));
  } else {
    // A bind replaces the partner that the hero has; it needs no confirmation.
    Global::rpc()
        ->FateBoundRole(hero->RoleId, partnerId)
        .callback(this, [this, hero, partnerId](int result) { onBound(hero, partnerId, result); });
  }
}

void RoleFateLayer::onBound(const Ref<Role>& hero, int partnerId, int result) {
  if (result != 0) return;
  bindFate(hero, partnerId);
  if (!isShown()) return;
  fateList_->dispatch(GameEvent::ROLEFATEREREASHDATA);
  Global::windowMgr()->showMsg(Lang::RoleFateBoundMsg2());
}

// The record has been written by then, by whoever sent the release.
void RoleFateLayer::onReleased(int result, Ref<Role> hero) {
  if (result != 0 || !isShown()) return;
  fateList_->dispatch(GameEvent::ROLEFATEREREASHDATA);
  Global::windowMgr()->showMsg(hero == selected() ? Lang::RoleFateBoundMsg1()
                                                  : Lang::RoleFateBoundMsg3());
}

void RoleFateLayer::close() {
  if (!composedate_) return GameWindows::close();
  // The window goes first: the record and the hero window's own way back, which it handed over as
  // this window's, are kept.
  const auto record = composedate_;
  const ReturnChain back = lastAction();
  Global::windowMgr()->closeWindow();
  // Back to the hero it was opened for, whichever is selected now, and from there the way that the
  // hero window came.
  record->openType = ComposeDate::PUBLIC_TYPE;
  Global::windowMgr()->open(WindowIds::WINDOW_PARTNER, record, back);
}

void RoleFateLayer::onDispose() {
  composedate_ = nullptr;
  roleList_ = nullptr;
  fateList_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::fate
