#pragma once

#include "game/records/IntInt.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameLabel;
class KingCombatPlayerData;
class PlayerIcon;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// One fight of the player's own bout, told from the player's side. It reads the pair from its
/// list's argument.
class KingCombatLogCell : public CellOf<IntInt> {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 105;

  const Ref<GameLabel>& number() const { return number_; }
  const Ref<GameLabel>& result() const { return result_; }
  const std::string& flag() const { return flag_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<KingCombatPlayerData> pair() const;

  Ref<GameLabel> number_;
  Ref<DisplayObject> flagImage_;
  std::string flag_;
  Ref<GameLabel> result_;
  Ref<PlayerIcon> head_;
  Ref<GameButton> watch_;
};

}  // namespace pelor::ui::kingwar
