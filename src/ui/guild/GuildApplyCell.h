#pragma once

#include "game/records/GuildApplyDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameLabel;
class PlayerIcon;
}  // namespace pelor

namespace pelor::ui::guild {

/// One application: the player's head and name, with buttons that accept and refuse, greyed while
/// an answer to it is under way. The pane that owns the list sends the answer.
class GuildApplyCell : public CellOf<GuildApplyDB> {
 public:
  static constexpr double Width = 370;
  static constexpr double Height = 65;

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override {}

 private:
  void answer(int answer);

  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
  Ref<GameButton> pass_;
  Ref<GameButton> refuse_;
};

}  // namespace pelor::ui::guild
