#pragma once

#include <vector>

#include "engine/base/EventType.h"
#include "game/model/achievements/AchievementInfo.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Button;
class GameLabel;
class IconBaseLab;
class Image;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::achievement {

/// The rewards of an achievement's bundle, in bundle order.
RecordList<ResourceDB> rewardsOf(const AchievementInfo& achievement);

/// One achievement of the window: what to do, how far the player has come, what it gives, and a
/// button that claims it once complete or else leads to where it is pursued. A claim goes to the
/// list as `Claimed`, with the `AchievementInfo`.
class AchievementCell : public CellOf<AchievementInfo> {
 public:
  static constexpr EventType Claimed = "achievementClaimed";
  static constexpr double Width = 710;
  static constexpr double Height = 108;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showRewards(const AchievementInfo& achievement);
  void showDesignation(const AchievementInfo& achievement);
  void makeButton(bool complete);
  void onButton();

  Ref<Image> icon_;
  Ref<GameLabel> name_;
  Ref<GameLabel> description_;
  Ref<GameLabel> state_;
  Ref<GameLabel> designation_;
  std::vector<Ref<IconBaseLab>> rewardIcons_;
  Ref<Button> button_;
  bool isClaimButton_ = false;
};

}  // namespace pelor::ui::achievement
