#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Geometry.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ConfirmPopupPane;
class GameButton;
class HallSceneUnit;
class Image;
class ImageNumbers;
class ResIconLabel;
class ResourceDB;
class SweepResource;
class UnitData;
}  // namespace pelor

namespace pelor::ui::climb {

class ClimbFlyIconEffect;
class ClimbMonster;

/// The climbing tower: fifty levels in floors of five, climbed one at a time. The player's avatar
/// stands on the current floor among the monsters of the levels not yet passed; a tap on the next
/// one walks it there and opens the tower's line-up, whose fight reopens this window. A floor's
/// reward, won with its last level, flies in through the reward box before the next floor's
/// monsters appear. A floor passed once in any climb can be swept: one request, for a ticket or
/// for gold, passes what is left of it.
///
/// The server keeps the climb: the window asks for it as it opens, after a refused sweep and when
/// the sweep's outcome closes. A sweep is sent once until its reply; a reply that comes after the
/// window has closed shows nothing. The reward box lives as long as the window.
class ClimbLayer : public GameWindows {
 public:
  static constexpr int LevelsPerFloor = 5;
  /// Where the avatar stands at the start of a floor (0) and where each level's monster stands.
  static constexpr std::array<Point, 6> StandPoints = {
      {{80, 470}, {246, 440}, {359, 405}, {470, 505}, {575, 415}, {695, 490}}};
  static constexpr double FinishedY = 405;
  /// The scene's height; it stands on the bottom of the screen.
  static constexpr double SceneHeight = 605;

  ClimbLayer();
  ~ClimbLayer() override;

  // For tests and random play.
  /// The last level passed, once the server has said.
  std::optional<int> position() const { return position_; }
  const std::vector<Ref<ClimbMonster>>& monsters() const { return monsters_; }
  const Ref<HallSceneUnit>& avatar() const { return avatar_; }
  const Ref<UnitData>& avatarData() const { return unit_; }
  const Ref<ClimbFlyIconEffect>& rewardBox() const { return reward_; }
  /// Null while the floor cannot be swept.
  const Ref<GameButton>& sweepButton() const { return sweepButton_; }
  const Ref<ImageNumbers>& floorNumber() const { return floorNumber_; }
  bool isFinishedShown() const;

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void addHeader();
  void requestInfo();
  void refresh(int passed);
  bool rewardWaits() const;
  bool canSweep() const;
  bool isConfirming() const;
  void showSweepLine(bool shown);
  void clearMonsters();
  void addMonsters(bool withEffect);
  /// What the reward box calls when the player collects the reward.
  void showMonsters();
  void placeAvatar(Point point);
  void onMonsterTapped(const Ref<ClimbMonster>& monster);
  void onAvatarMoved();
  void openFormation();
  void removeRewardBox();

  void onSweep();
  void sendSweep();
  void onSwept(int result, const RecordList<SweepResource>& runs,
               const RecordList<ResourceDB>& rewards);

  Ref<Sprite> scene_;
  Ref<Image> title_;
  Ref<ImageNumbers> floorNumber_;
  Ref<Image> pass_;
  Ref<Sprite> sweepLine_;
  Ref<GameButton> sweepButton_;
  Ref<ClimbFlyIconEffect> reward_;
  std::vector<Ref<ClimbMonster>> monsters_;
  Ref<UnitData> unit_;
  Ref<HallSceneUnit> avatar_;
  std::optional<int> position_;
  /// The level whose monster the avatar walks to.
  int walkingTo_ = 0;
  bool hasSwept_ = false;
  /// The gold confirm of a sweep without tickets, while it waits for an answer.
  Ref<ConfirmPopupPane> confirm_;
  InFlight sweeping_;
};

}  // namespace pelor::ui::climb
