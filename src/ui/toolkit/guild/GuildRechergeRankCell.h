#pragma once

#include "game/records/GuildRechargePlayerDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {

class GameLabel;
class PlayerIcon;
class RankBadge;
class ResIconLabel;
class TitleLabel;

/// A member in the ranking of a guild's recharge: place, head, name (green for the player),
/// position, the gold recharged and the share of the target, which the list's `arg` holds.
class GuildRechergeRankCell : public CellOf<GuildRechargePlayerDB> {
 public:
  static constexpr double Width = 528;
  static constexpr double Height = 87;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<TitleLabel>& share() const { return share_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<RankBadge> badge_;
  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
  Ref<GameLabel> position_;
  Ref<ResIconLabel> gold_;
  Ref<TitleLabel> share_;
};

}  // namespace pelor
