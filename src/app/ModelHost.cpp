#include "app/ModelHost.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Trace.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/records/MarketStateDB.h"
#include "game/services/Setting.h"
#include "ui/market/BlackMarketOpenPane.h"
#include "ui/prompts/LevelUpTip.h"
#include "ui/pvp/HistoryTopScore.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/shop/ShopOpenPane.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/LoadingServer.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/SoundManager.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

/// How often a held level-up tip looks whether it may show.
constexpr double levelUpRetrySeconds = 0.25;

/// Puts up or takes down a label that blocks all touches. `current` is the one that is up.
void setWaitLabel(Weak<DisplayObject>& current, bool shown) {
  PopUpManager::removePopUp(current.lock());
  if (!shown) return;
  const auto label = Common::gameLabel("Loading...", 0, 0, 120);
  label->center();
  current = label;
  WayOut::keep(*label, KeptBy::Loading);
  PopUpManager::addPopUp(label, {.isForbidden = true});
}

}  // namespace

void ModelHost::showBusy(bool busy) {
  setWaitLabel(busyLabel_, busy);
}

void ModelHost::showMsg(const std::string& text, std::uint32_t color) {
  Global::windowMgr()->showMsg(text, color);
}

void ModelHost::worldNotic(const std::string& text) {
  Global::windowMgr()->worldNotic(text);
}

void ModelHost::globalworldNotic(const std::string& text) {
  Global::windowMgr()->globalworldNotic(text);
}

void ModelHost::showLevelUp(int oldLevel, int newLevel) {
  if (pendingLevelUp_) {
    pendingLevelUp_->second = newLevel;
  } else {
    pendingLevelUp_.emplace(oldLevel, newLevel);
  }
  showLevelUpWhenFree();
}

void ModelHost::showLevelUpWhenFree() {
  if (!pendingLevelUp_) return;
  // A fight, with its result, and a step of the guide, which would cover the tip and take its
  // taps, keep it back: it shows where the player lands after them. So does the notice of a shop
  // that the fight opened, which the tip would replace in the one tooltip slot unread, and a
  // rewards pop-up (a claim's experience), whose OK the tip would take and so close unread.
  const auto guide = Global::helpMgr();
  const auto notice = shopNotice_.lock();
  if (isCombat() || (guide && guide->showsStep()) || (notice && PopUpManager::isPopUp(notice)) ||
      showsRewards()) {
    if (!levelUpTimer_ || levelUpTimer_->isDisposed())
      levelUpTimer_ =
          juggler().repeatCall({this, &ModelHost::showLevelUpWhenFree}, levelUpRetrySeconds);
    return;
  }
  disposeAndReset(levelUpTimer_);
  const auto [oldLevel, newLevel] = *std::exchange(pendingLevelUp_, std::nullopt);
  if (const auto windows = Global::windowMgr())
    windows->toopTip(make<ui::prompts::LevelUpTip>(oldLevel, newLevel));
}

void ModelHost::onDispose() {
  disposeAndReset(levelUpTimer_);
  Object::onDispose();
}

bool ModelHost::showsRewards() {
  return std::ranges::any_of(PopUpManager::popUps(), [](const Ref<DisplayObject>& popUp) {
    return refCast<GetRewardPane>(popUp) != nullptr;
  });
}

bool ModelHost::isCombat() const {
  const auto fights = Global::combatMgr();
  return fights && fights->isCombat();
}

void ModelHost::showShopOpened(const Ref<MarketStateDB>& shop) {
  // A shop without a name for the notice is not announced; what follows the notice still runs.
  if (!shop || ui::shop::ShopOpenPane::nameOf(shop->Type).empty()) return;
  const auto windows = Global::windowMgr();
  if (!windows) return;
  const auto notice = make<ui::shop::ShopOpenPane>(shop);
  shopNotice_ = notice;
  windows->toopTip(notice);
}

void ModelHost::showBlackMarketOpened() {
  const auto windows = Global::windowMgr();
  if (!windows) return;
  const auto notice = make<ui::market::BlackMarketOpenPane>();
  shopNotice_ = notice;
  windows->toopTip(notice);
}

void ModelHost::showBestArenaRank(int newRank, int oldRank, int gold) {
  if (const auto windows = Global::windowMgr())
    windows->popUp(make<ui::pvp::HistoryTopScore>(newRank, oldRank, gold));
}

void ModelHost::showRewards(const std::string& text, const RecordList<ResourceDB>& rewards) {
  GetRewardPane::show(text, rewards);
}

void ModelHost::showText(const std::string& text) {
  Global::windowMgr()->textMsg(text);
}

void ModelHost::showHeroGained(const Ref<ResourceDB>& hero) {
  Global::windowMgr()->popUp(
      make<PartnerRewardEffect>(hero, StrongCallback<void()>(), centeredOnScreen(0, 0)));
}

void ModelHost::setMinesOverlay(bool shown) {
  // Requests that overlap share one overlay.
  const auto overlay = minesOverlay_.lock();
  if (shown && !overlay) minesOverlay_ = LoadingServer::show();
  if (!shown && overlay) overlay->remove();
}

void ModelHost::open(int windowId, const Value& data, const ReturnChain& lastAction) {
  Global::windowMgr()->open(windowId, data, lastAction);
}

void ModelHost::closeWindow() {
  Global::windowMgr()->closeWindow();
}

bool ModelHost::windowIsOpen(int windowId) const {
  // The frame's window: the flag of a window on the stage goes with any window popped up, such as
  // the VIP window, and stays during a fight with the id of the window left for it.
  return WindowManager::windowIsShown(windowId);
}

int ModelHost::currentAction() const {
  return Global::windowMgr()->currentAction;
}

void ModelHost::refreshGuide() {
  if (const auto guide = Global::helpMgr()) guide->changeMaxNormalDungeonId();
}

bool ModelHost::getActivityNew(const std::string& key) const {
  return Setting::getActivityNew(key);
}

void ModelHost::playSound(const std::string& path) {
  Res::playSound(path);
}

void ModelHost::setSoundEnabled(bool flag) {
  SoundManager::setSoundEnabled(flag);
}

}  // namespace pelor
