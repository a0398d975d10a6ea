/*
 * Fills in the steps that StageRunLayer leaves open: the extra bar controls, the buttons of the
 * chain, the pane before a fight and what follows an opened box. The base calls these while it
 * builds the window and answers taps.
 */
#include "ui/expedition/BurningExpeditionLayer.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "ui/expedition/ExpeditionButton.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::expedition {
namespace {

constexpr double gap = 8;
constexpr double currencyWidth = 110;

}  // namespace

BurningExpeditionLayer::BurningExpeditionLayer() : StageRunLayer(RunMode::expedition()) {}

BurningExpeditionLayer::~BurningExpeditionLayer() = default;

// Takes the left edge of the free space in the bar and returns that of the next control: from x
// 200 the currency stands at 200 and the shop button at 310, and a button 80 wide gives 398.
double BurningExpeditionLayer::addBarControls(double x, double y) {
  currency_ = add<ResIconLabel>({.x = x, .y = y + 6},
                                ResourceAmount{.type = Enums::eResourceType_ExpeditionMoney});
  currency_->addEventHandler();
  x += currencyWidth;
  shopButton_ = add<GameButton>({.x = x, .y = y}, Lang::BurningExpedition_Shop());
  shopButton_->on(Event::Triggered, this, &BurningExpeditionLayer::openShop);
  // The button must settle its size first, since the returned edge is computed from its width.
  shopButton_->validate();
  offerToGuide(shopButton_, {ShopGuideAction});
  return x + shopButton_->width() + gap;
}

Ref<ExpeditionButton> BurningExpeditionLayer::makeButton(int type) const {
  return make<ExpeditionButton>(RunMode::expedition(), type);
}

void BurningExpeditionLayer::startFight() {
  Global::windowMgr()->popUpFormation(make<EnterCombatBase>(Enums::SceneType_BurningExpedition, 0));
}

// There is no reveal in between: the base's reward pane comes up as soon as the clip has ended.
void BurningExpeditionLayer::showBox(ExpeditionButton& box, const RecordList<ResourceDB>& rewards) {
  showRewards(box, rewards);
}

void BurningExpeditionLayer::openShop() {
  Global::windowMgr()->openOrSayClosed(WindowIds::WINDOW_SHOPS, ShopType,
                                       {{WindowIds::WINDOW_BURNINGEXPEDITION}});
}

void BurningExpeditionLayer::onDispose() {
  currency_ = nullptr;
  shopButton_ = nullptr;
  StageRunLayer::onDispose();
}

}  // namespace pelor::ui::expedition
