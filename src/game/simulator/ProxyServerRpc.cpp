/*
 * Passes each request on to the fight and answers with a code: the fight's own result for a cast,
 * otherwise one of the two below.
 */
#include "game/simulator/ProxyServerRpc.h"

#include "game/simulator/ProxyCombatManager.h"

namespace pelor::sim {
namespace {

constexpr int done = 0;
constexpr int refused = 1;

}  // namespace

int ProxyServerRpc::CastSpell(int roleId) {
  return combat_.useRoleSpell(roleId);
}

int ProxyServerRpc::CombatStart() {
  combat_.startCombat();
  return done;
}

int ProxyServerRpc::CombatEscrow(int state) {
  // Every state but 0 means on, so 2 is refused just like 1 while automatic play is on.
  const bool isOn = state != 0;
  if (combat_.isCombatEscrow() == isOn) return refused;
  combat_.setCombatEscrow(isOn);
  return done;
}

int ProxyServerRpc::CombatImmediatelyWin() {
  if (!combat_.isCombating()) return refused;
  combat_.ImmediatelyWin();
  return done;
}

int ProxyServerRpc::RequireCombatRoles(RecordList<CombatRole>& roles) {
  roles = combat_.requireRoles();
  return done;
}

}  // namespace pelor::sim
