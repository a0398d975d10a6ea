#pragma once

#include "game/model/chat/DownMenuData.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {

class GameLabel;

/// A row of the menu of actions on a player, or of the chat's drop-down of channels. A tap on a
/// usable entry makes its list announce `GameEvent::CHAT_MENU_CHANGE` with the entry; a greyed
/// one does nothing.
class DownMenuCell : public CellOf<DownMenuData> {
 public:
  static constexpr double cellWidth = 100;
  static constexpr double cellHeight = 35;

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;
  void onDispose() override;

 private:
  void paint();

  Ref<GameLabel> label_;
  Ref<DisplayObject> highlight_;
};

}  // namespace pelor
