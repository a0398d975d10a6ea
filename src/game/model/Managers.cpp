#include "game/model/Managers.h"

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/items/LifeManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/MineralManager.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/Player.h"

namespace pelor {
namespace {

template <class Manager>
void renew(Global::Slot<Manager>& slot) {
  slot.clear();
  slot.set(make<Manager>());
}

}  // namespace

void createManagers() {
  renew(Global::dataMgr);
  renew(Global::activityMgr);
  renew(Global::normalMgr);
  renew(Global::bagMgr);
  renew(Global::roleMgr);
  renew(Global::zmgMgr);
  renew(Global::mineralMgr);
  renew(Global::lifeMgr);
  renew(Global::discountMgr);
  renew(Global::kingcombatMgr);
}

void initManagers() {
  Global::dataMgr()->init();
  Global::activityMgr()->init();
  Global::normalMgr()->init();
  Global::bagMgr()->init();
  Global::roleMgr()->init();
  Global::zmgMgr()->init();
  Global::mineralMgr()->init();
  Global::discountMgr()->init();
  Global::lifeMgr()->init();
  Global::kingcombatMgr()->init();
}

void installPlayer(const Ref<Player>& player, const RecordList<Role>& roles) {
  // All or nothing: what can refuse the entry, a missing player or a second hero list, refuses it
  // before anything is set, and nothing after that throws. A refused entry leaves the model as it
  // was, and the next one can still come.
  required(player);
  Global::roleMgr()->setRolesList(roles);
  Global::dataMgr()->setPlayer(player);
  Global::roleMgr()->updateRoles();
}

}  // namespace pelor
