#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class GameLabel;
}

namespace pelor::ui::formation {

/// The combat score of the line-up, on a dark strip.
class CombatLable : public SpritePane {
 public:
  CombatLable();
  ~CombatLable() override;

  int score() const { return score_; }
  void setScore(int score);

  const Ref<GameLabel>& label() const { return label_; }

 protected:
  void onCreate() override;

 private:
  int score_ = 0;
  Ref<GameLabel> label_;
};

}  // namespace pelor::ui::formation
