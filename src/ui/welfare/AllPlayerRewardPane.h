#pragma once

#include "ui/welfare/WelfarePage.h"

namespace pelor {
class Event;
class GameImageButton;
}  // namespace pelor

namespace pelor::ui::welfare {

/// The all-player welfare page: the number of fund buyers on the server in large digits, a way to
/// the fund's tab while the player lacks the fund, and a cell for each tier. Every tier shows as
/// not yet reached until the server has told the count.
class AllPlayerRewardPane : public WelfarePage {
 public:
  explicit AllPlayerRewardPane(const Ref<TwoTabFace>& face);
  ~AllPlayerRewardPane() override;

  const Ref<GameImageButton>& wantToBuy() const { return wantToBuy_; }

 protected:
  void onCreate() override;

 private:
  void onBuyers(int result, int number);
  void onClaim(Event& event);

  Ref<GameImageButton> wantToBuy_;
};

}  // namespace pelor::ui::welfare
