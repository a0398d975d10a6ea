#pragma once

#include "ui/welfare/WelfarePage.h"

namespace pelor {
class Event;
class GameLabel;
class GameTimeCtlSelf;
}  // namespace pelor

namespace pelor::ui::welfare {

/// The returning player's own page: the time left in the event, its description and a cell for the
/// reward of each day. A claim takes the day that is due, whichever cell reported it, and leaves no
/// day claimable until the server says that the next one is due.
class PlayerSelfContent : public WelfarePage {
 public:
  explicit PlayerSelfContent(const Ref<TwoTabFace>& face);
  ~PlayerSelfContent() override;

  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }
  const Ref<GameLabel>& describe() const { return describe_; }

 protected:
  void onCreate() override;

 private:
  void onClaim();

  Ref<GameTimeCtlSelf> countdown_;
  Ref<GameLabel> describe_;
};

}  // namespace pelor::ui::welfare
