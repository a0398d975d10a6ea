#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// What a rank of the trading gacha's boards wins: the award title and the first rewards of the
/// band that covers the rank, as small icons whose tap shows the reward's card. The bands are read
/// from the event record at each `setRank`; without a record or a band only the title shows. Shown
/// again for another rank, it drops the icons it no longer needs.
class TradingRankRewards : public Sprite {
 public:
  static constexpr double IconScale = 0.6;
  static constexpr double IconStep = 64;

  /// `board` 0 reads the player bands, 1 the guild bands; at most `most` icons show.
  TradingRankRewards(int board, int most);
  ~TradingRankRewards() override;

  void setRank(int rank);
  const std::vector<Ref<TriggeredIcon>>& icons() const { return icons_; }

 protected:
  void onCreate() override;

 private:
  int board_;
  int most_;
  std::vector<Ref<TriggeredIcon>> icons_;
};

}  // namespace pelor::ui::tradinggacha
