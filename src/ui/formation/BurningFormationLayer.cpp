/*
 * Adapts the formation window to runs in which heroes keep their state between fights. The
 * constructor publishes the window's kind in a static field, and the static lookups use it to
 * choose between the tower's records and the expedition's. The overrides use those lookups to
 * empty the slots of fallen heroes and to offer a mercenary already hired; the rest goes through
 * the base class.
 */
#include "ui/formation/BurningFormationLayer.h"

#include "engine/base/Sort.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/CarriedStates.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "ui/formation/ExpeditionCell.h"
#include "ui/formation/ExpeditionGuildMercenaryCell.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/combat/FormationDate.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::formation {
namespace {

bool isTower() {
  return BurningFormationLayer::FormationCombatType == Enums::SceneType_Cilmb;
}

}  // namespace

BurningFormationLayer::BurningFormationLayer(Ref<EnterCombatBase> combatBase)
    : FormationLayer(std::move(combatBase)) {
  // The static lookups have no window to ask, so they follow this value; constructing a window of
  // another kind redirects them all.
  FormationCombatType = combatType_;
}

BurningFormationLayer::~BurningFormationLayer() = default;

Ref<RoleDyncDB> BurningFormationLayer::carriedStateOf(int roleId) {
  const auto levels = Global::normalMgr();
  return isTower() ? levels->getClimbRoleDyncDataById(roleId) : levels->getRoleDyncDataById(roleId);
}

Ref<GuildMercenaryDB> BurningFormationLayer::hiredMercenary() {
  const auto levels = Global::normalMgr();
  return isTower() ? levels->guildclimbMercenary() : levels->guildMercenary();
}

Ref<RoleDyncDB> BurningFormationLayer::mercenaryStateOf(const Ref<GuildMercenaryDB>& mercenary) {
  const auto levels = Global::normalMgr();
  // Once the run has a mercenary, its stored state is returned whichever mercenary is passed in.
  if (hiredMercenary()) {
    // The run's record of its mercenary's state may be absent.
    if (auto state = isTower() ? levels->guildclimbRoleDync() : levels->guildRoleDync())
      return state;
  }
  // A null mercenary is accepted here and gives id 0 and energy 0, still with full health.
  const auto fresh = make<RoleDyncDB>();
  fresh->RoleId = mercenary && mercenary->role ? mercenary->role->RoleId.value() : 0;
  fresh->HpRate = CarriedStates::FullHp;
  fresh->Mp = mercenary ? mercenary->initMp.value() : 0;
  return fresh;
}

void BurningFormationLayer::getSelectRole() {
  // Only the stored team: the mode's request names no heroes of its own.
  selectRoleList_ = roleToformationDateList(Global::roleMgr()->getRoleCombatTypeList(configType_));
  // Brings the team to the fixed number of slots: a shorter one is padded with null entries, which
  // the loop has to skip.
  selectRoleList_.resize(MAX_SELECT_COUNT);
  for (auto& slot : selectRoleList_) {
    // A fallen hero's slot is emptied rather than erased, so the others keep their places: A, B, C
    // with B fallen becomes A, empty, C.
    if (slot && slot->role() && carriedStateOf(slot->roleId())->HpRate <= 0) slot = nullptr;
  }
}

void BurningFormationLayer::changeIndex(int oldIndex, int nowIndex) {
  // Only a real switch to the mercenaries' tab is caught. Choosing it again, or having no hired
  // mercenary, takes the base's path.
  if (nowIndex == GuildMercenaryType && nowIndex != typeSelectIndex_) {
    if (const auto hired = hiredMercenary()) {
      // The run keeps the mercenary it hired: it is the only one to offer.
      typeSelectIndex_ = nowIndex;
      formationList_->setDataProvider(std::vector<Value>{});
      return showMercenaries({hired});
    }
  }
  FormationLayer::changeIndex(oldIndex, nowIndex);
}

void BurningFormationLayer::listOwnHeroes() {
  // Every hero, the fallen too, so that the player sees who is left.
  auto entries = roleToformationDateList(Global::roleMgr()->getRoleList(typeSelectIndex_));
  // `roleListSort` returns a signed number, so "less than 0" means a comes first; heroes that
  // compare equal keep the manager's order.
  stableSort(entries, [](const auto& a, const auto& b) { return roleListSort(a, b) < 0; });
  setHeroRows(entries);
}

void BurningFormationLayer::setHeroRows(const std::vector<Ref<FormationDate>>& entries) {
  // Both kinds of rows share one list, so each setter also sets its own layout; otherwise the
  // spacing of the previous tab would remain.
  formationList_->setLayout(TiledRowsLayout{.gap = 5, .padding = {5, 5, 5, 5}});
  formationList_->setRows<ExpeditionCell>(entries);
}

void BurningFormationLayer::setMercenaryRows(const std::vector<Ref<FormationDate>>& entries) {
  formationList_->setLayout(TiledRowsLayout{.gap = 5, .horizontalGap = 3, .padding = {5, 5, 5, 5}});
  formationList_->setRows<ExpeditionGuildMercenaryCell>(entries);
}

}  // namespace pelor::ui::formation
