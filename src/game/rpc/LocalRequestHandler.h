#pragma once

#include "game/records/ObjBase.h"

namespace pelor {

class CombatRole;

/// The simulator's end of the local combat bridge. Each operation answers the request of its name
/// and returns the result code. One that throws is traced, and its request gets no reply.
class LocalRequestHandler : public Object {
 public:
  virtual int CastSpell(int roleId) = 0;
  virtual int CombatStart() = 0;
  virtual int CombatEscrow(int state) = 0;
  virtual int CombatImmediatelyWin() = 0;
  /// Fills `roles`, the second value of the reply.
  virtual int RequireCombatRoles(RecordList<CombatRole>& roles) = 0;
};

}  // namespace pelor
