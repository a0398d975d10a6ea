#pragma once

#include <vector>

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameTimeCtl;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::challenge {

class ChallengeDifficultyCell;
struct ChallengeState;

/// The choice of a challenge's difficulty, with the day's tries and, while they cool down, the
/// time to the next fight. A difficulty that a try or ticket can pay for, outside the cooldown,
/// closes the pane and opens the formation for its fight.
class ChallengeDifficultyPane : public DialogFrame {
 public:
  static constexpr double Width = 525;
  static constexpr double Height = 440;

  explicit ChallengeDifficultyPane(int type);
  ~ChallengeDifficultyPane() override;

  const std::vector<Ref<ChallengeDifficultyCell>>& cells() const { return cells_; }
  const Ref<TitleLabel>& tries() const { return tries_; }
  /// Absent unless the tries cool down.
  const Ref<GameTimeCtl>& cooldown() const { return cooldown_; }
  /// What a fight spends once the day's tries are used up; absent while a try pays, or nothing.
  const Ref<TitleLabel>& ticket() const { return ticket_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void addTries();
  void addTicketNote(const ChallengeState& state);
  void onChosen(const ChallengeDifficultyCell& cell, int levelId);

  int type_;
  std::vector<Ref<ChallengeDifficultyCell>> cells_;
  Ref<TitleLabel> tries_;
  Ref<GameTimeCtl> cooldown_;
  Ref<TitleLabel> ticket_;
};

}  // namespace pelor::ui::challenge
