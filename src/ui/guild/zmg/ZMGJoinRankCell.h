#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ZMGGuildRankDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class RankBadge;
}  // namespace pelor

namespace pelor::ui::guild {

/// A guild of the race ranking, 528 by 64: its place, its name with its server, level and score.
class ZMGJoinRankCell : public CellOf<ZMGGuildRankDB> {
 public:
  static constexpr double Width = 528;
  static constexpr double Height = 64;

  ~ZMGJoinRankCell() override;

  const Ref<RankBadge>& badge() const { return badge_; }
  const Ref<GameLabel>& name() const { return name_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<RankBadge> badge_;
  Ref<GameLabel> name_;
  Ref<GameLabel> level_;
  Ref<GameLabel> score_;
};

/// What the race ranking rewards, under its list: 528 by 85.
class ZMGRankInstructions : public Sprite {
 public:
  static constexpr double Width = 528;
  static constexpr double Height = 85;

  double width() const override { return Width; }
  double height() const override { return Height; }

 protected:
  void onCreate() override;
};

}  // namespace pelor::ui::guild
