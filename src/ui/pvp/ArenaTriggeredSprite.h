#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class ArenaPlayerDB;
class FormationRoleData;
}  // namespace pelor

namespace pelor::ui::pvp {

/// The tappable head of another player, on the arena's cards and on the arena's and the ladder's
/// ranking rows. A tap asks the server once for the player's arena defence (or the ladder team
/// of index `arg`) and shows it in a `DefendDetailPane`; a robot (the empty id) is asked for by
/// rank. The holder adds the portrait itself.
///
/// The line-up is kept until another player is set. A reply that comes after the head has been
/// given another player shows the player that was tapped, and is not kept for the new one.
class ArenaTriggeredSprite : public SpriteButton {
 public:
  static constexpr int SHOW_ARENATEAM = 1;
  static constexpr int SHOW_LADDERTEAM = 2;

  explicit ArenaTriggeredSprite(int type = SHOW_ARENATEAM) : type_(type) {}
  ~ArenaTriggeredSprite() override;

  const Ref<ArenaPlayerDB>& arenaDB() const { return record_; }
  /// Forgets the line-up of the player before.
  void setArenaDB(Ref<ArenaPlayerDB> record);
  /// The line-up kept, or null.
  const std::optional<RecordList<FormationRoleData>>& lineUp() const { return lineUp_; }

 protected:
  void onCreate() override;

 private:
  void onTap();
  void show(const Ref<ArenaPlayerDB>& record, const RecordList<FormationRoleData>& lineUp) const;

  int type_;
  Ref<ArenaPlayerDB> record_;
  std::optional<RecordList<FormationRoleData>> lineUp_;
};

}  // namespace pelor::ui::pvp
