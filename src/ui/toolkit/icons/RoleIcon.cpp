/*
 * Adds stars, a level badge and an awakening mark to the base icon. `readData` copies the figures
 * from the record and flags the marks if one has changed. `draw` then has the base draw itself and
 * rebuilds the stars and the badge, while an awakening mark that still applies is kept.
 */
#include "ui/toolkit/icons/RoleIcon.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "game/records/Role.h"
#include "ui/toolkit/labels/ImageNumbers.h"

namespace pelor {
namespace {

/// Beyond these, the row starts again with senior stars.
constexpr int plainStars = 5;
constexpr double starSize = 20;
constexpr double starOverlap = 3;
constexpr int levelGlyphSet = 100;
constexpr int levelGlyphGap = -3;

}  // namespace

void RoleIcon::readData(const Ref<IiconBaseData>& data) {
  IconBase::readData(data);
  const auto ranked = refCast<IRole>(data);
  const auto hero = refCast<Role>(data);
  change(starLevel_, ranked ? ranked->star() : 0, INVALIDATION_FLAG_MARKS);
  change(roleLevel_, ranked ? ranked->level() : 0, INVALIDATION_FLAG_MARKS);
  change(isAwakened_, hero && hero->isawaken(), INVALIDATION_FLAG_MARKS);
}

void RoleIcon::draw() {
  // The stars depend on scale and tint, whose setters raise `Invalid::Data`, so that flag rebuilds
  // them as well as a change of the marks.
  if (!isInvalid(Invalid::Data) && !isInvalid(INVALIDATION_FLAG_MARKS)) return IconBase::draw();

  // The badge goes first, as the new record may need its slot for a count.
  disposeAndReset(levelBadge_);
  IconBase::draw();
  refeachStarIcon();
  refeachRoleLevel();
  refeashAwaken();
}

void RoleIcon::refeachStarIcon() {
  // Disposing the old row also frees `StarSlot`, without which `addToSlot` would throw below.
  disposeAndReset(starRow_);
  if (!showStar_) return;

  // Level 5 still gives five plain stars; level 7 gives two senior ones.
  const bool isSenior = starLevel_ > plainStars;
  const double size = std::trunc(starSize * scaleOff());
  starRow_ = make<Sprite>();
  // At a scale of 0.9 a star is 18 wide and the next begins 15 further on, as 15.3 is cut to a
  // whole number: 0, 15, 30.
  double x = 0;
  // A row holds five stars at most, whatever level the server names.
  const int stars = std::min(isSenior ? starLevel_ - plainStars : starLevel_, plainStars);
  for (int i = 0; i < stars; ++i) {
    const auto star = Res::getImage(isSenior ? "roleIcon/senior_star" : "roleIcon/star");
    starRow_->addChild({.x = x, .width = size, .height = size}, star)->setColor(iconColor());
    x = std::trunc(x + size - starOverlap * scaleOff());
  }
  // By now `x` is where one more star would begin. Half of the row's height hangs below the icon's
  // edge.
  starRow_->setPosition((width() - x) / 2 - 2 * scaleOff(), height() - size / 2);
  addToSlot(starRow_, StarSlot);
}

void RoleIcon::refeachRoleLevel() {
  // `draw` has already disposed the old badge, so returning here leaves none.
  if (!showLevel_ || roleLevel_ == 0) return;

  levelBadge_ = make<Sprite>();
  levelBadge_->place({.y = height() - 30 * scaleOff(), .scale = scaleOff()});
  levelBadge_->addChild(Res::getImage("roleIcon/role_lv_bg"));
  const auto level =
      levelBadge_->add<ImageNumbers>({.y = 2, .width = 24}, levelGlyphSet, levelGlyphGap);
  level->center();
  level->setNum(roleLevel_);
  addToSlot(levelBadge_, LevelSlot);
}

void RoleIcon::refeashAwaken() {
  if (!isAwakened_ || !isShowAwaken_) return disposeAndReset(awakenMark_);
  // Its size and place do not depend on the scale, so an existing mark can stay as it is.
  if (awakenMark_) return;
  awakenMark_ = Res::getImage("roleIcon/awaken");
  awakenMark_->place({.x = -10, .y = -5, .width = 36, .height = 30});
  addToSlot(awakenMark_, AwakenSlot);
}

}  // namespace pelor
