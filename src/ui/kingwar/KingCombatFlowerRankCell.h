/*
 * Declares the ranking's row, which keeps references to its widgets between being built and being
 * filled, and drops them on disposal.
 */
#pragma once

#include "game/records/KingsWarFlowerRankDB.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class PlayerIcon;
class RankBadge;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// A champion's place by the flowers received.
class KingCombatFlowerRankCell : public CellOf<KingsWarFlowerRankDB> {
 public:
  // KingCombatFlowerRank also takes this as the width of its list, so changing it resizes both.
  static constexpr double Width = 528;
  static constexpr double Height = 100;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<TitleLabel>& flowers() const { return flowers_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<RankBadge> badge_;
  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> flowers_;
};

}  // namespace pelor::ui::kingwar
