#pragma once

#include "game/simulator/core/Measures.h"
#include "game/simulator/core/Position.h"
#include "game/simulator/timer/TimerQueueItem.h"

namespace pelor::sim {

class ProxyBuffDB;
struct ProxyBuffEffect;

/// A fixed object that a spell leaves where its caster stands. It either carries a scene aura, or
/// pays out a buff's pools of HP and MP in equal ticks, past all defence and immunity.
class ProxyTotem : public Object {
 public:
  /// Totem column `effectWay`.
  enum TotemEffectWay { TotemEffectWay_Aura = 1, TotemEffectWay_Buff = 2 };

  /// Takes the fight's next unit id and starts the aura or the ticks. `effectTarget` is a
  /// `SpellTargetType`. Throws `Error` if the totem or its buff is not in the sheets.
  ProxyTotem(int dataId, Creature& caster, int level, int effectTarget);

  int Id() const { return id_; }
  int DataId() const { return dataId_; }
  Camp CombatCamp() const;
  int PosX() const { return position_.x; }
  int PosY() const { return position_.y; }

 private:
  void onCreate() override;
  void onDispose() override;

  void scheduleTick();
  void tick();
  void payHp(const ProxyBuffEffect& effect, const UnitList& targets);
  void payMp(const ProxyBuffEffect& effect, const UnitList& targets);

  Creature& caster_;
  const int id_;
  const int dataId_;
  const int level_;
  const int effectTarget_;
  Position position_;
  Ref<ProxyBuffDB> buff_;  // Only for a totem that ticks.
};

}  // namespace pelor::sim
