#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
}

namespace pelor::ui::wonderful {

class WonderfulCell;
class WonderfulItem;

/// The detail of one timed event, its row of the list above. A daily quest of the server shows
/// its group's text and leads to the list of the group's quests; any other entry shows its body.
/// Built once from its argument, an entry of the merged list; without one it shows its frame.
class WonderfulPane : public GameWindows {
 public:
  static constexpr double Width = 700;
  static constexpr double Height = 425;

  WonderfulPane() : GameWindows(Width, Height) {}

  const Ref<WonderfulCell>& header() const { return header_; }
  /// Null for a daily quest.
  const Ref<WonderfulItem>& item() const { return item_; }
  /// Only for a daily quest.
  const Ref<GameButton>& particular() const { return particular_; }

 protected:
  void initialize() override;

 private:
  void openParticular();

  Ref<WonderfulCell> header_;
  Ref<WonderfulItem> item_;
  Ref<GameButton> particular_;
};

}  // namespace pelor::ui::wonderful
