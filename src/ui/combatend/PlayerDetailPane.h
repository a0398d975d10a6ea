#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {
class ArenaPlayerDB;
class CombatRoleDB;
class Image;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::combatend {

/// One side of a fight between players: portrait, level and name, the heroes fought with, and
/// whether the side won.
class PlayerDetailPane : public Sprite {
 public:
  static constexpr double Width = 330;
  static constexpr double Height = 145;

  /// Either may be absent: then that part stays empty.
  PlayerDetailPane(Ref<ArenaPlayerDB> player, RecordList<CombatRoleDB> roles);
  ~PlayerDetailPane() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  /// 1 shows the win mark, anything else the defeat mark.
  void setCombatResult(int result);
  int combatResult() const { return result_; }

  /// The heroes' icons, left to right: the roster from its last entry to its first.
  const std::vector<Ref<RoleIcon>>& icons() const { return icons_; }

 protected:
  void onCreate() override;

 private:
  Ref<ArenaPlayerDB> player_;
  RecordList<CombatRoleDB> roles_;
  int result_ = 0;
  std::vector<Ref<RoleIcon>> icons_;
  Ref<Image> mark_;
};

}  // namespace pelor::ui::combatend
