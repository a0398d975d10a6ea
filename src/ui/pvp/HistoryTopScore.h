#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class GameButton;
}  // namespace pelor

namespace pelor::ui::pvp {

/// A new best arena rank, over the victory screen: the best rank before, the new one with how
/// far it rose, and the gold that comes by mail, as the server sent it. OK takes it away.
class HistoryTopScore : public SpritePane {
 public:
  static constexpr double Width = 318;
  static constexpr double Height = 344;

  HistoryTopScore(int newRank, int oldRank, int gold);
  ~HistoryTopScore() override;

  const Ref<GameButton>& okButton() const { return ok_; }

 protected:
  void onCreate() override;

 private:
  int newRank_;
  int oldRank_;
  int gold_;
  Ref<GameButton> ok_;
};

}  // namespace pelor::ui::pvp
