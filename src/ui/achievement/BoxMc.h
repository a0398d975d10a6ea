#pragma once

#include "game/data/Row.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class Image;
struct SheetAchievementPointData;
}  // namespace pelor

namespace pelor::ui::achievement {

/// The next box of achievement points: open to take while the player has the points it needs.
/// Past the last box it stands for no row, and stays shut.
class BoxMc : public SpriteButton {
 public:
  static constexpr double Size = 80;

  int achievementPointID() const { return achievementPointID_; }
  /// Redraws, also for the same id.
  void setAchievementPointID(int id);
  /// Absent past the last box.
  Row<SheetAchievementPointData> sheet() const { return sheet_; }
  bool canGetReward() const;

 protected:
  void onCreate() override;

 private:
  void redraw();

  int achievementPointID_ = 0;
  Row<SheetAchievementPointData> sheet_;
  Ref<Image> picture_;
  bool isCreated_ = false;
};

}  // namespace pelor::ui::achievement
