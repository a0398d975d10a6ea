/*
 * Builds the war shop once, at initialization: two balance labels along the top and below them a
 * grid, filled from the goods list that the war's manager holds at that moment. The layer keeps a
 * reference to the grid alone, and its two accessors read through it without a check. They
 * therefore need a window that is initialized and not yet disposed.
 */
#include "ui/kingwar/KingCombatShopLayer.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/pvp/KingCombatManager.h"
#include "ui/kingwar/KingCombatShopCell.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr double listX = 23;

}  // namespace

KingCombatShopLayer::KingCombatShopLayer() = default;

KingCombatShopLayer::~KingCombatShopLayer() = default;

void KingCombatShopLayer::initialize() {
  // Gold's balance goes at x 40 and the war score's at 200, both on the row at y 10, clear of the
  // grid that starts at 52.
  for (const auto& [type, x] :
       {std::pair{Enums::eResourceType_Gold, 40.0}, {Enums::eResourceType_KingWarScore, 200.0}}) {
    const auto balance = add<ResIconLabel>({.x = x, .y = 10}, ResourceAmount{.type = type});
    balance->setIconScale(0.8);
    balance->addEventHandler();
  }
  // Without a gap, as in the other shops, four columns of two fill the view from side to side.
  grid_ = add<ShopGrid>({.x = listX, .y = 52});
  grid_->setGoods<KingCombatShopCell>(Global::kingcombatMgr()->kingShopItemList());
}

const Ref<GameList>& KingCombatShopLayer::list() const {
  return grid_->list();
}

const PageArrows& KingCombatShopLayer::arrows() const {
  return grid_->arrows();
}

void KingCombatShopLayer::close() {
  Global::windowMgr()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
}

void KingCombatShopLayer::onDispose() {
  grid_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::kingwar
