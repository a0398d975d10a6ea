#pragma once

#include "game/records/GuildMercenaryDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::guild {

/// A hero that a member has stationed, in the camp's view of the whole guild: the owner's name
/// over the hero. A tap shows the mercenary's card.
class GuildMercenaryAllCell : public CellOf<GuildMercenaryDB> {
 public:
  static constexpr double Width = 150;
  static constexpr double Height = 150;

  GuildMercenaryAllCell();
  ~GuildMercenaryAllCell() override;

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<GameLabel> owner_;
  Ref<RoleIcon> icon_;
};

}  // namespace pelor::ui::guild
