#pragma once

#include "game/rpc/LocalRequestHandler.h"

namespace pelor::sim {

class ProxyCombatManager;

/// Answers the bridge's combat requests for one fight, which owns it.
///
/// Requests come between frames, so one acts at whatever time the fight has reached by then. That
/// is why a fight that must repeat exactly refuses `CastSpell`.
class ProxyServerRpc : public LocalRequestHandler {
 public:
  explicit ProxyServerRpc(ProxyCombatManager& combat) : combat_(combat) {}

  int CastSpell(int roleId) override;
  int CombatStart() override;
  /// Refused if automatic play is in that state already.
  int CombatEscrow(int state) override;
  /// Refused unless the fighting has begun. `CombatStop` follows the reply.
  int CombatImmediatelyWin() override;
  int RequireCombatRoles(RecordList<CombatRole>& roles) override;

 private:
  ProxyCombatManager& combat_;
};

}  // namespace pelor::sim
