#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class GameList;
}  // namespace pelor

namespace pelor::ui::wonderful {

/// The timed-event list: everything with a deadline that the player can act on now, one row for
/// each counter group of daily quests. The rows are built from the merged list at each opening and
/// do not follow it while the window shows. A tap marks the entry seen and opens its detail, or
/// the event's own window, with the way back here; the list built on the way back stands scrolled
/// where it was left.
class WonderfulLayer : public GameWindows {
 public:
  static constexpr double Width = 700;
  static constexpr double Height = 425;

  WonderfulLayer() : GameWindows(Width, Height) {}

  const Ref<GameList>& list() const { return list_; }

 protected:
  void initialize() override;

 private:
  void onTap(Event& event);

  Ref<GameList> list_;
};

}  // namespace pelor::ui::wonderful
