#pragma once

#include "game/records/IntInt.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class KingCombatPlayerData;
class PlayerIcon;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// One fight of a pair's bout: its number and its winner.
class KingCombatPlayerCombatCell : public CellOf<IntInt> {
 public:
  static constexpr double Width = 550;
  static constexpr double Height = 105;

  const Ref<GameLabel>& winner() const { return name_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<KingCombatPlayerData> pair() const;

  Ref<GameLabel> number_;
  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
};

}  // namespace pelor::ui::kingwar
