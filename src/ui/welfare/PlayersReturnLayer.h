#pragma once

#include "ui/welfare/TwoTabFace.h"

namespace pelor::ui::welfare {

/// The returning players' event: the player's own reward of each day, and the rewards of the whole
/// server by the number of players who came back, one tab each. Opened from the event's entry in
/// the timed-event detail, with no argument; before the server has told the event it shows empty
/// pages.
class PlayersReturnLayer : public TwoTabFace {
 public:
  enum Tab { Own = 0, Server = 1 };

  PlayersReturnLayer();

 protected:
  std::vector<std::string> tabLabels() const override;
  Ref<WelfarePage> makePage(int tab) override;
};

}  // namespace pelor::ui::welfare
