#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {

class RankRewardDB;
class TriggeredIcon;

/// What a rank of a board wins: the award title and the first rewards of the band that covers the
/// rank, as small icons whose tap shows the reward's card. The band is looked up at each `setRank`;
/// without one only the title shows. Shown again for another rank, it drops the icons it no longer
/// needs.
class RankBandRewards : public Sprite {
 public:
  /// The band of `board` that covers `rank`, or null.
  using BandLookup = Ref<RankRewardDB> (*)(int board, int rank);

  static constexpr double IconScale = 0.6;
  static constexpr double IconStep = 64;

  /// At most `most` icons show.
  RankBandRewards(BandLookup lookup, int board, int most);
  ~RankBandRewards() override;

  void setRank(int rank);
  const std::vector<Ref<TriggeredIcon>>& icons() const { return icons_; }

 protected:
  void onCreate() override;

 private:
  BandLookup lookup_;
  int board_;
  int most_;
  std::vector<Ref<TriggeredIcon>> icons_;
};

}  // namespace pelor
