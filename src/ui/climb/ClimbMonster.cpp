#include "ui/climb/ClimbMonster.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/levels/NormalLevelManager.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::climb {
namespace {

constexpr double appearSeconds = 0.5;
constexpr double rewardScale = 1.2;
constexpr double labelWidth = 100;
constexpr double labelRise = 120;
constexpr int firstLevelGuideStep = 147;
constexpr double hitWidth = 90;
constexpr double hitHeight = 110;
constexpr double markRise = 24;
/// The mark over the next level, from its point up to the top of its bob.
constexpr double markHeight = 50;

}  // namespace

ClimbMonster::~ClimbMonster() = default;

bool ClimbMonster::isCurrentCombatMonster() const {
  return level_ - Global::normalMgr()->climbLevelId() == 1;
}

void ClimbMonster::updateInfo(int level, int place) {
  level_ = level;
  index_ = place;
  if (!playEffect_) return showLevel();
  const auto flash = playOnce("ui/climb_monster", "climb_monster");
  addChild(flash);
  juggler().delayCall({this, &ClimbMonster::showLevel}, appearSeconds);
}

void ClimbMonster::showLevel() {
  sheet_ = SheetClimbLevelData::findByPK(level_);
  const bool carriesReward = sheet_ && sheet_->ShowRewardId > 0;
  const double scale = carriesReward ? rewardScale : 1;
  if (carriesReward) {
    const auto ring =
        addChild({.touchable = false}, Res::getMovieClip("effect/hongquan", "hongquan"));
    juggler().add(ring);
  }
  const double top = -labelRise * scale;
  // The figure's own parts leave gaps: the monster takes a tap anywhere on its body, and on the
  // name and the mark over it, which a player takes for the monster's own.
  const double reach = std::max(hitHeight * scale,
                                isCurrentCombatMonster() ? markRise + markHeight - top : 20 - top);
  addChild({.x = -hitWidth / 2, .y = -reach, .alpha = 0}, make<Quad>(hitWidth, reach));
  if (sheet_) {
    figure_ =
        addChild({}, Res::getMovieClip("role/combat/" + std::to_string(sheet_->Shape), "Stand"));
    // The monsters face the player, who comes from the left.
    figure_->setScaleX(-scale);
    figure_->setScaleY(scale);
    juggler().add(figure_);
  }
  add<GameLabel>({.x = -labelWidth / 2, .y = top - 20, .width = labelWidth, .touchable = false},
                 Common::Substitute(Lang::Climb_LevelName(), level_),
                 LabelStyle{.color = AssetsPack::LABEL_WHITE,
                            .size = 16,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  if (isCurrentCombatMonster()) {
    mark_ = addChild({.y = top - markRise, .touchable = false},
                     Res::getMovieClip("ui/jiantou", "jiantou"));
    juggler().add(mark_);
  }
  if (level_ == 1) offerToGuide(Ref<DisplayObject>(this), {firstLevelGuideStep});
}

void ClimbMonster::onDispose() {
  figure_ = nullptr;
  mark_ = nullptr;
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::climb
