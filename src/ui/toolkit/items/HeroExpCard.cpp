/*
 * Draws a hero's tile from a private copy of the hero, so that foreseen experience can be shown
 * while the hero's own record stays as it is. The constructor fills the copy, onCreate builds the
 * children from it, and showExperience then moves the copy, icon and bar on together. flashCount
 * leaves the copy alone. Both need the children that onCreate makes.
 */
#include "ui/toolkit/items/HeroExpCard.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/Role.h"
#include "ui/toolkit/bars/GameProgressBarMask.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/items/HeroExperience.h"
#include "ui/toolkit/labels/NameLable.h"

namespace pelor {
namespace {

constexpr double countSeconds = 0.5;

}  // namespace

HeroExpCard::HeroExpCard(const Role& hero)
    : SpritePane(Width, Height),
      shown_(Role::RoleDB(hero.RoleId, 1, hero.Level, hero.star(), hero.QualityLevel)) {
  shown_->SpellLevels = hero.SpellLevels;
  shown_->Exp = hero.Exp;
}

HeroExpCard::~HeroExpCard() = default;

void HeroExpCard::onCreate() {
  SpritePane::onCreate();
  addChild(AssetsPack::getScale9("zmg_cell", Width, Height));
  icon_ = add<RoleIcon>({.x = 16, .y = 13});
  addChild({.x = 92, .y = 14},
           Res::getImage("roleIcon/outputtype/" + std::to_string(shown_->Model->OutputType)));
  add<NameLable>({.x = 122, .y = 18}, 116)->setRole(*shown_);
  bar_ = add<GameProgressBarMask>({.x = 92, .y = 58});
  bar_->setSkin("images/addexp_bg", "images/addexp");
  count_ = add<GameLabel>({.x = 92, .y = 38, .width = 144}, "",
                          LabelStyle{.color = AssetsPack::LABEL_GREEN,
                                     .size = 16,
                                     .filter = FilterType::Outline,
                                     .align = TextAlign::Right});
  // Comes last, as it fills the icon and bar made above. The level equals the copy's, so nothing
  // is celebrated.
  showExperience(HeroExperience::of(*shown_));
}

void HeroExpCard::showExperience(const HeroExperience& experience) {
  // Compared before the copy is overwritten below, or no rise would be seen. A jump from 5 to 7
  // plays the clip once; a return from 7 to 5 plays nothing.
  if (shown_->Level < experience.level)
    addChild({.x = 160, .y = 90}, playOnce("ui/shengji", "shengji"));
  shown_->Level = experience.level;
  shown_->Exp = experience.exp;
  icon_->setData(shown_);
  bar_->setPercent(experience.fraction());
}

int HeroExpCard::shownLevel() const {
  return shown_->Level;
}

void HeroExpCard::flashCount(int count) {
  count_->setText("×" + std::to_string(count));
  addChild({.x = 47, .y = 45, .scale = 0.5}, playOnce("ui/level", "level"));
  // Without this, a flash at 0.3 s would be blanked at 0.5 s by the timer of one at 0 s; now it
  // stays until 0.8 s.
  disposeAndReset(countTimer_);
  countTimer_ = juggler().delayCall({this, [this] { count_->setText(""); }}, countSeconds);
}

}  // namespace pelor
