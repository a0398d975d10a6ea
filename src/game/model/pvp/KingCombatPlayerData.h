#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class FlowerRecord;
class KingsWarCombatPlayerDB;

/// One pair of one knockout stage of the king war.
class KingCombatPlayerData : public Object {
 public:
  /// Also marks the loser as dead once the stage's bouts have begun. Both players must be present.
  void setinfo(Ref<KingsWarCombatPlayerDB> p1, Ref<KingsWarCombatPlayerDB> p2, int stage);

  /// The upper slot.
  const Ref<KingsWarCombatPlayerDB>& player1() const { return player1_; }
  const Ref<KingsWarCombatPlayerDB>& player2() const { return player2_; }
  /// The stage: 32, 16, 8, 4 or 2.
  int type() const { return stage_; }
  /// Whether the stage's bouts have begun.
  bool iscombated() const;
  /// Absent while it is not known.
  Ref<KingsWarCombatPlayerDB> winplayer() const;
  /// The flower that the player has sent to one of the two in this stage, if any.
  Ref<FlowerRecord> flower() const;
  bool isSendFlower() const { return static_cast<bool>(flower()); }

 private:
  Ref<KingsWarCombatPlayerDB> player1_;
  Ref<KingsWarCombatPlayerDB> player2_;
  int stage_ = 0;
  mutable Ref<FlowerRecord> flower_;
};

}  // namespace pelor
