#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/tooltips/InfoCard.h"

namespace pelor {

class ResourceDB;

/// The card that shows what a box holds: a row of up to six rewards.
class RewardPane : public InfoCard {
 public:
  /// `highlight` has a light run around the first reward.
  explicit RewardPane(RecordList<ResourceDB> rewards, bool showCounts = false,
                      bool highlight = false);
  /// Of a bundle of `SheetRewardData`. Of several rows with one `RewardId`, the first counts.
  explicit RewardPane(int rewardId, bool showCounts = false, bool highlight = false);

 protected:
  void onCreate() override;

 private:
  RecordList<ResourceDB> rewards_;
  bool showCounts_;
  bool highlight_;
};

}  // namespace pelor
