#pragma once

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameLabel;
}  // namespace pelor

namespace pelor::ui::pvp {

class RankRewardLine;

/// The arena's rules: the player's best rank ever, the band of the current rank with its daily
/// reward, and how the arena works. A rank that no band covers shows no band and no reward.
class ArenaRulePane : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 410;

  explicit ArenaRulePane(int rank);
  ~ArenaRulePane() override;

  /// The band's sentence, or null without a band.
  const Ref<GameLabel>& bandText() const { return band_; }
  const Ref<RankRewardLine>& reward() const { return reward_; }

  /// How the band of a rank is named, before it is coloured.
  static std::string bandName(int rank, int minRank, int maxRank);

 protected:
  void onCreate() override;

 private:
  int rank_;
  Ref<GameLabel> band_;
  Ref<RankRewardLine> reward_;
};

}  // namespace pelor::ui::pvp
