#pragma once

#include <array>
#include <utility>

#include "ui/scene/sprites/SceneUnit.h"

namespace pelor {

/// A player's avatar in the town, the own one and every wandering one: a body on foot, or a rider
/// on a mount whose clips depend on the mount level, with a name label at the height of the mount
/// or body, an optional designation badge, and a size that grows as it walks toward the viewer.
/// The tower, canyon and king-war screens show it too.
///
/// Children: 0 the main clip (the mount while mounted, else the body), 1 the rider, 2 the mount's
/// overlay, then the badge. A mount level outside the table of heights, or without a row of the
/// mount sheet, shows the avatar on foot.
class HallSceneUnit : public SceneUnit {
 public:
  /// Height of the label above the feet, by mount level.
  static constexpr std::array<int, 16> MOUNT_HEIGHT = {0,   0,   193, 192, 188, 190, 206, 194,
                                                       196, 190, 160, 200, 216, 280, 280, 280};
  /// Height of the label above a body on foot, by shape; any other shape has 150.
  static constexpr std::array<std::pair<int, int>, 6> ROLE_HEIGHT = {
      {{10, 120}, {11, 140}, {18, 150}, {128, 170}, {129, 170}, {130, 150}}};
  /// The label's height above a body on foot of that shape.
  static int roleHeight(int shape);
  /// Whether the level has a mount to show.
  static bool isMounted(int mountLevel);
  /// Pixels per 10 s: the mount's speed, else the speed on foot.
  static int speedOfMount(int mountLevel);

  explicit HallSceneUnit(const Ref<Juggler>& juggler = nullptr);

  void attach(const Ref<UnitData>& unitData) override;
  void setRoleTopTitleObj(const Ref<DisplayObject>& label) override;
  void updateScale() override;
  bool isHallAvatar() const override { return true; }

  /// An explicit size; when positive it replaces the size from depth.
  void setRoleScale(double scale);
  /// In the main city the avatar grows as it comes toward the viewer; elsewhere it has one size.
  void setGrowsWithDepth(bool grows);
  /// Sizes the sprite by its depth, and places the label and badge over it.
  void unitScale();

  const Ref<MovieClip>& mountRoleMC() const { return mountRoleMC_; }
  const Ref<MovieClip>& mountOverlay() const { return mountOverlay_; }
  const Ref<MovieClip>& designationImg() const { return designationImg_; }
  double nameLabelBasePos() const { return nameLabelBasePos_; }

 protected:
  void loadAnimations(int shape, bool reload = false) override;
  void mcCompleteCB(const Ref<ResLoadingGroup>& group, bool reload) override;
  void playAnim() override;
  void stopAnim() override;
  void stopMove() override;
  void updateMoveState() override;
  void advanceTime(double seconds) override;

 private:
  void onMountLevelChange();
  void refeashDesignationId();
  /// The name label's height, or its usual one until its text is drawn.
  double labelHeight() const;
  double size() const;
  /// The top of the drawn figure, its mount and rider, in its own units above the feet.
  double figureTop() const;
  void placeBadge();

  Ref<AnimationPack> animationMountPack_;
  Ref<MovieClip> mountRoleMC_;
  Ref<MovieClip> mountOverlay_;
  Ref<MovieClip> designationImg_;
  bool updateShape_ = false;
  double nameLabelBasePos_ = 150;
  double roleScaleOverride_ = 0;
  bool growsWithDepth_ = false;
};

}  // namespace pelor
