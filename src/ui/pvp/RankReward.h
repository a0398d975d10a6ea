#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
struct SheetArenaRankRewardData;
}  // namespace pelor

namespace pelor::ui::pvp {

/// The gold of a rank's daily reward as it is paid: the sheet's gold times the server's reward
/// factor, cut toward zero.
int rankRewardGold(const SheetArenaRankRewardData& row);

/// The daily reward of a rank's band in a row: gold, silver and arena medals, each with its icon.
/// Without a band it shows nothing.
class RankRewardLine : public Sprite {
 public:
  explicit RankRewardLine(double scale = 1) : scale_(scale) {}
  ~RankRewardLine() override;

  /// The band of this rank; none where no band covers it.
  void setRank(int rank);
  /// The amounts shown, gold first; empty without a band.
  const std::vector<std::int64_t>& amounts() const { return amounts_; }

 private:
  double scale_;
  std::vector<std::int64_t> amounts_;
};

}  // namespace pelor::ui::pvp
