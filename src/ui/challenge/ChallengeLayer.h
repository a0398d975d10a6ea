#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
}

namespace pelor::ui::challenge {

/// The challenges of one combat type as a row of cards, sorted once when the window opens: the
/// daily challenges (argument 1, or none) or the bosses (2).
class ChallengeLayer : public GameWindows {
 public:
  ChallengeLayer();
  ~ChallengeLayer() override;

  int combatType() const { return combatType_; }
  const Ref<GameList>& list() const { return list_; }

  void setData(Value data) override;

 protected:
  void initialize() override;

 private:
  int combatType_ = 1;
  Ref<GameList> list_;
};

}  // namespace pelor::ui::challenge
