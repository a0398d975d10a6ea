#pragma once

#include <vector>

#include "game/records/ActivityDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DisplayObject;
class GameButton;
class GameLabel;
class Sprite;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::activitygroup {

class ActivityClaims;

/// The yellow band under the even rows of a group's lists: laid under `row` as it shows an even
/// row, and taken away as it shows an odd one. `band` holds it while it lies there.
void showRowBand(Sprite& row, Ref<DisplayObject>& band, bool even, double width, double height);

/// An activity of a group: its goals with the progress, its rewards, and a claim button while it
/// is not taken (enabled once every goal is reached). A goal or a bundle that the sheets lack shows
/// nothing.
///
/// A claim writes its answer to the activity that was tapped, whatever the row shows by then, and
/// has the manager announce the groups again.
class ActivityContentCell : public CellOf<ActivityDB> {
 public:
  static constexpr double Width = 608;
  static constexpr double Height = 75;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showRewards();
  void showState();
  void onClaim();
  static void onClaimed(const ActivityClaims& claims, const Ref<ActivityDB>& activity, int result);

  Ref<DisplayObject> background_;
  Ref<GameLabel> goals_;
  std::vector<Ref<TriggeredIcon>> rewardIcons_;
  Ref<GameLabel> received_;
  Ref<GameButton> claim_;
};

}  // namespace pelor::ui::activitygroup
