#pragma once

#include "game/records/ObjBase.h"
#include "ui/activitygroup/ActivityGroupTypePane.h"

namespace pelor {
class GameButton;
class GameLabel;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::activitygroup {

/// The pane of the VIP's daily rewards: a block for the player's VIP level and, below it, one for
/// the next level that leads to the recharge window. Level 0 and the highest level have the one
/// block. Each block lists the purse of its level; the player's own is claimed once a day.
///
/// A level's purse is the reward of the group's activity whose goal (`TargetNum` of its target
/// row) is that level; a level without one lists nothing and cannot be claimed. Once today's purse
/// is taken (the group's `iVal1` is `ActivityManager::VipPurseTaken`), the claim gives way to the
/// word that it was received; the server's day begins it again. One claim is out at a time for the
/// player, also from a window closed and opened again; its answer writes the group that was shown
/// at the send, and every pane that shows that group draws it again.
class ActivityGroupTypeVipLevelReward : public ActivityGroupTypePane {
 public:
  void init(const Ref<ActivityGroupDB>& db) override;

  /// The purse of a level in the group's sheet rows; empty without one.
  static RecordList<ResourceDB> purseOf(int groupId, int level);

  /// The claim of the player's level; null for the other blocks, and once it is taken.
  const Ref<GameButton>& claimButton() const { return claim_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  enum class Block { Next, LevelZero, Own };

  /// Draws the claim again, or the whole pane when the player's VIP level has changed.
  void onGroups();
  void addBlock(double y, int level, Block block);
  /// The claim, or the word that it was received, from the group as it stands.
  void drawClaim();
  void claim();

  Ref<ActivityGroupDB> group_;
  int level_ = 0;
  double claimY_ = 0;
  Ref<GameButton> claim_;
  Ref<GameLabel> received_;
};

}  // namespace pelor::ui::activitygroup
