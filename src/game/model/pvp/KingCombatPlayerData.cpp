/*
 * Works out how one knockout pair stands: the calendar tells whether its bouts have begun, and the
 * stages reached by the two players tell who won.
 */
#include "game/model/pvp/KingCombatPlayerData.h"

#include "game/data/Global.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingWarCalendar.h"
#include "game/records/KingsWarCombatPlayerDB.h"

namespace pelor {

void KingCombatPlayerData::setinfo(Ref<KingsWarCombatPlayerDB> p1, Ref<KingsWarCombatPlayerDB> p2,
                                   int stage) {
  player1_ = std::move(p1);
  player2_ = std::move(p2);
  stage_ = stage;
  if (!iscombated()) {
    player1_->isDead = player2_->isDead = false;
  } else if (const auto winner = winplayer()) {
    player1_->isDead = player1_ != winner;
    player2_->isDead = player2_ != winner;
  }
}

bool KingCombatPlayerData::iscombated() const {
  return KingWarCalendar::haveBoutsBegun(stage_);
}

// The lower stage wins, as it counts the players left: 16 beats 32. Equal stages mean that no
// winner is known yet.
Ref<KingsWarCombatPlayerDB> KingCombatPlayerData::winplayer() const {
  if (player1_->stage == player2_->stage) return nullptr;
  return player1_->stage < player2_->stage ? player1_ : player2_;
}

Ref<FlowerRecord> KingCombatPlayerData::flower() const {
  // Only a found flower is kept; otherwise each call looks again.
  if (!flower_) flower_ = Global::kingcombatMgr()->getMySuperFlower(*this);
  return flower_;
}

}  // namespace pelor
