#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class GameLabel;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::ranks {

/// What a rank of a cross-server board wins: the award title and the first rewards of the band
/// that covers the rank, as small icons whose tap shows the reward's card. Without a band it shows
/// the title alone. Shown again for another rank, it drops the icons it no longer needs.
class SpanRankRewards : public Sprite {
 public:
  static constexpr double IconScale = 0.6;
  static constexpr double IconStep = 64;

  /// `board` 0 reads the player bands, 1 the guild bands; at most `most` icons show.
  SpanRankRewards(int board, int most);
  ~SpanRankRewards() override;

  void setRank(int rank);
  const std::vector<Ref<TriggeredIcon>>& icons() const { return icons_; }

 protected:
  void onCreate() override;

 private:
  int board_;
  int most_;
  std::vector<Ref<TriggeredIcon>> icons_;
};

}  // namespace pelor::ui::ranks
