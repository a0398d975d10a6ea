#pragma once

#include "game/records/GuildMemberDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class Scale9Image;
}  // namespace pelor

namespace pelor::ui::guild {

/// A member's display name in the hand-out's member list, green on its plate while chosen.
class PlayerNameCell : public CellOf<GuildMemberDB> {
 public:
  static constexpr double Width = 164;
  static constexpr double Height = 46;

  PlayerNameCell();
  ~PlayerNameCell() override;

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;

 private:
  Ref<DisplayObject> plate_;
  Ref<GameLabel> name_;
};

}  // namespace pelor::ui::guild
