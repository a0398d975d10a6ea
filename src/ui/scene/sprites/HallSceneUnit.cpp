/*
 * Draws an avatar from up to three stacked clips, with a name label and a badge above them.
 * Loading and playback are separate: loadAnimations requests the packs, mcCompleteCB stores them,
 * and playAnim builds the clips for the pending action or else the current state. Changes of clip,
 * position, label or size all end in unitScale, which sets the scale, shadow and label offset and
 * then places the badge. Clips, shadow and label therefore share one scale and one base height,
 * nameLabelBasePos_.
 */
#include "ui/scene/sprites/HallSceneUnit.h"

#include <algorithm>
#include <string>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/render/Geometry.h"
#include "game/data/GameEvent.h"
#include "game/data/common/MountPacks.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetMountData.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

constexpr int kWalkSpeed = 1800;
constexpr double kOtherSize = 0.8;
/// A label that the atlas has yet to draw has no height; it will have about this much.
constexpr double kUsualLabelHeight = 23;
constexpr double kBadgeAboveLabel = 50;
constexpr double kBadgeOverHead = 2;
constexpr double kMountedShadow = 2.88;
constexpr double kOnFootShadow = 1.28;

// Mounts 9 and 10 have rider clips of their own and all other levels share one set: shape 12 in
// state "walk" gives "R_12_M9_walk" on mount 9 and "R_12_M_walk" on mount 5.
std::string riderClip(int mountLevel, int shape, const std::string& state) {
  const char* infix = mountLevel == 9 ? "_M9_" : mountLevel == 10 ? "_M10_" : "_M_";
  return "R_" + std::to_string(shape) + infix + state;
}

}  // namespace

int HallSceneUnit::roleHeight(int shape) {
  constexpr int kOtherShape = 150;
  const auto found = std::ranges::find(ROLE_HEIGHT, shape, &std::pair<int, int>::first);
  return found == ROLE_HEIGHT.end() ? kOtherShape : found->second;
}

// Levels 0 and 1 count as on foot. The upper bound keeps the level valid for MOUNT_HEIGHT.at in
// playAnim, and the row check lets speedOfMount read the row without testing it again.
bool HallSceneUnit::isMounted(int mountLevel) {
  return mountLevel > 1 && mountLevel < static_cast<int>(MOUNT_HEIGHT.size()) &&
         SheetMountData::findByPK(mountLevel);
}

int HallSceneUnit::speedOfMount(int mountLevel) {
  return isMounted(mountLevel) ? SheetMountData::findByPK(mountLevel)->Speed : kWalkSpeed;
}

HallSceneUnit::HallSceneUnit(const Ref<Juggler>& juggler) : SceneUnit(juggler) {}

void HallSceneUnit::attach(const Ref<UnitData>& unitData) {
  SceneUnit::attach(unitData);
  unitData->on(GameEvent::UNIT_MOUNT_LEVEL_CHANGE, this, &HallSceneUnit::onMountLevelChange);
  unitData->on(GameEvent::UNIT_DESIGNATIONID_CHANGE, this, &HallSceneUnit::refeashDesignationId);
}

void HallSceneUnit::onMountLevelChange() {
  // The state name stays the same when the mount changes, so without this flag playAnim would take
  // its early return and keep the old clips.
  updateShape_ = true;
  loadAnimations(unitData_->shape);
}

// Packs and clips.

void HallSceneUnit::loadAnimations(int shape, bool reload) {
  if (const auto previous = std::exchange(loadingGroup_, nullptr)) previous->cancel();
  roleTextureId_ = shape;
  const int level = unitData_ ? unitData_->mountLevel() : 0;
  const auto group = Res::createGroup();
  group->loadAnimPack("role/dlr", "mc");
  // A mount without its own pack is not an error: playAnim then looks for its clips in the role
  // pack.
  if (isMounted(level) && hasOwnMountPack(level)) {
    group->loadAnimPack(mountPackOf(level), "mountMC");
  }
  // Set before start, because the callback accepts only the group that is still current; a group
  // replaced by a later call is ignored.
  loadingGroup_ = group;
  group->start({this, [this, reload](const Ref<ResLoadingGroup>& loaded) {
                  if (loaded == loadingGroup_) mcCompleteCB(loaded, reload);
                }});
}

void HallSceneUnit::mcCompleteCB(const Ref<ResLoadingGroup>& group, bool /*reload*/) {
  // Must be cleared before playAnim, which changes no clips while a group is loading.
  loadingGroup_.reset();
  animationPack_ = group->getAnimationPack("mc");
  animationMountPack_ = group->getAnimationPack("mountMC");
  playAnim();
  unitScale();
}

void HallSceneUnit::playAnim() {
  if (!unitData_) return;
  // A pending action wins over the state. It is cleared once its clip is built, so the next call
  // falls back to stateName_.
  const bool isAction = !actionName_.empty();
  const std::string name = isAction ? actionName_ : stateName_;
  if (name == roleMCName_ && !updateShape_) {
    unitScale();
    return;
  }
  if (loadingGroup_ || !animationPack_ || !isReplaceable(roleMCName_, name)) return;

  const int level = unitData_->mountLevel();
  const int shape = unitData_->shape;
  const bool mounted = isMounted(level);
  const auto& mountPack = animationMountPack_ ? animationMountPack_ : animationPack_;
  const std::string mountClip = "M_" + std::to_string(level) + "_" + name;
  const auto main =
      mounted ? mountPack->createAnimation(mountClip)
              : animationPack_->createAnimation("R_" + std::to_string(shape) + "_" + name);
  // A clip that the pack lacks leaves the current ones on screen.
  if (!main) return;

  stopAnim();
  roleMCName_ = name;
  roleMC_ = main;
  if (isAction) {
    actionName_.clear();
    main->setCompleteCB({this, &HallSceneUnit::animationCompleteHandler});
  }
  // When mounted, the mount is the main clip and the rider is bound to its anchor. Rider and
  // overlay may both be missing; the loop below skips them.
  if (mounted) {
    mountRoleMC_ = animationPack_->createAnimation(riderClip(level, shape, name));
    mountOverlay_ = mountPack->createAnimation(mountClip + "_Overlay");
  }
  // Needed before updateScale, which positions the label and badge from this height.
  nameLabelBasePos_ = mounted ? MOUNT_HEIGHT.at(level) : roleHeight(shape);

  updateScale();
  main->bindToAnchor("MountPoint", mountRoleMC_);
  const auto juggler = clipJuggler();
  // The index advances only for clips that exist, so the order stays mount, rider, overlay from
  // back to front without gaps.
  int index = 0;
  for (const auto& clip : {main, mountRoleMC_, mountOverlay_}) {
    if (!clip) continue;
    clip->setColor(mcColor_);
    addChildAt(clip, index++);
    if (juggler) juggler->add(clip);
  }
  // Cleared only after the rebuild, so a call that returned early while loading leaves the request
  // standing.
  updateShape_ = false;
  joinJuggler();
  // The badge comes from the role pack, so one requested before the pack arrived is first created
  // here.
  refeashDesignationId();
  updateMoveState();
}

void HallSceneUnit::stopAnim() {
  SceneUnit::stopAnim();
  // unitScale picks the shadow factor by whether a rider exists, so a rider left here would keep
  // the large shadow after dismounting.
  if (const auto rider = std::exchange(mountRoleMC_, nullptr)) releaseObject(rider);
  if (const auto overlay = std::exchange(mountOverlay_, nullptr)) releaseObject(overlay);
}

void HallSceneUnit::refeashDesignationId() {
  if (const auto badge = std::exchange(designationImg_, nullptr)) releaseObject(badge);
  const int id = unitData_ ? unitData_->designationId() : 0;
  if (id <= 0 || !animationPack_) return;
  const auto row = SheetDesignationData::findByPK(id);
  if (!row) return;
  designationImg_ = animationPack_->createAnimation("des" + std::to_string(row->Icon));
  if (!designationImg_) return;
  addChild(designationImg_);
  unitScale();
}

// Moves, size and label.

void HallSceneUnit::stopMove() {
  // Unlike a fighter, an avatar keeps facing the way it walked.
  isMoving_ = false;
  // It stands where its unit stopped, also where the unit was placed anew without a walk.
  if (unitData_) updateMoveState();
  // A dead unit keeps its current clip instead of standing up again.
  if (deadState_ != 0) return;
  stateName_ = ANIMATION_NAME_STAND;
  playAnim();
}

void HallSceneUnit::updateMoveState() {
  SceneUnit::updateMoveState();
  unitScale();
}

void HallSceneUnit::updateScale() {
  SceneUnit::updateScale();
  unitScale();
}

void HallSceneUnit::setRoleTopTitleObj(const Ref<DisplayObject>& label) {
  SceneUnit::setRoleTopTitleObj(label);
  unitScale();
  if (unitData_) updateMoveState();
}

void HallSceneUnit::setRoleScale(double scale) {
  // Zero or less lifts the override and returns to the depth or fixed size.
  roleScaleOverride_ = scale;
  unitScale();
}

void HallSceneUnit::setGrowsWithDepth(bool grows) {
  growsWithDepth_ = grows;
  unitScale();
}

double HallSceneUnit::size() const {
  if (roleScaleOverride_ > 0) return roleScaleOverride_;
  // With depth, y 300 gives 0.8 and y 500 gives 1.0.
  return growsWithDepth_ ? (y() + 500) / 1000 : kOtherSize;
}

double HallSceneUnit::labelHeight() const {
  const double height = unitTitle_ ? unitTitle_->height() : 0;
  return height > 0 ? height : kUsualLabelHeight;
}

void HallSceneUnit::unitScale() {
  if (mountOverlay_) mountOverlay_->setScaleX(moveFromRightToLeft_ ? -1 : 1);
  const double scale = size();
  if (shadow_) shadow_->setScale(scale * (mountRoleMC_ ? kMountedShadow : kOnFootShadow));
  setScale(scale);
  // The base height is scaled here but not in placeBadge, since the badge is a child and already
  // shrinks with this object. Base 150 at scale 0.8 with a label 20 high gives 140.
  if (unitTitle_) unitTitle_->setPivotY(nameLabelBasePos_ * scale + labelHeight());
  placeBadge();
}

void HallSceneUnit::advanceTime(double seconds) {
  SceneUnit::advanceTime(seconds);
  // Without a label the badge rides on the figure, which its clips have just moved.
  if (!unitTitle_) placeBadge();
}

void HallSceneUnit::placeBadge() {
  // With a label, base 150 and label height 23 give 223. Without one, a badge bottom of 10 and a
  // figure top of -120 give 132, which puts the badge's lower edge at -122, just above the head.
  if (!designationImg_) return;
  // Over the label; where no label is shown (the tower, the canyon), just over the figure, so
  // that it stays with it: the label's height leaves room for the name over the tallest riders,
  // and a flier's badge there would float high over its head.
  designationImg_->setPivotY(unitTitle_ ? nameLabelBasePos_ + kBadgeAboveLabel + labelHeight()
                                        : designationImg_->localBounds().bottom() - figureTop() +
                                              kBadgeOverHead);
}

// Measured in this object's own coordinates, where y grows downwards, so the smaller value is the
// higher: tops of -120 and -180 give -180. The overlay is not counted.
double HallSceneUnit::figureTop() const {
  double top = 0;
  bool drawn = false;
  for (const auto& clip : {roleMC_, mountRoleMC_}) {
    if (!clip) continue;
    const Rect bounds = clip->boundsIn(*this);
    if (bounds.isEmpty()) continue;
    top = drawn ? std::min(top, bounds.y) : bounds.y;
    drawn = true;
  }
  // A figure not yet drawn stands as high as its label would.
  return drawn ? top : -nameLabelBasePos_;
}

}  // namespace pelor
