/*
 * Works out a hero's suit level and shows it, as a clip on a button and as a pop-up that sets the
 * present level beside the next. Both go through `suitLevel()`, so they agree on the number. The
 * clip is rebuilt only when the level changes, while the pop-up reads the level once as it comes
 * on stage and fills two `ContentCell`s from the sheet.
 */
#include "ui/life/LifeSuit.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetLifeSuitData.h"
#include "game/records/Role.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::life {
namespace {

constexpr Rgb passed = 0x00FF00;
constexpr Rgb missed = 0xFF0000;
constexpr Rgb bonusColor = 0x00F6FF;

}  // namespace

int suitLevel(const Role& hero) {
  const auto suit = hero.getCurrentLifeSuit();
  return suit ? suit->Level : 0;
}

// `level_` starts at -1, so the first call builds a clip even for level 0, which also stands for
// no hero. Later calls with an equal level keep the running clip and only exchange the role.
void LifeSuit::setRole(Ref<Role> role) {
  role_ = std::move(role);
  const int level = role_ ? suitLevel(*role_) : 0;
  if (level == level_) return;
  level_ = level;
  if (clip_) {
    // The clip leaves the juggler before it is disposed of, so that the juggler doesn't go on
    // advancing a dead clip.
    juggler().remove(clip_);
    disposeAndReset(clip_);
  }
  clip_ = Res::getMovieClip("ui/life_suit", "mc" + std::to_string(level));
  // The clip takes the button's taps.
  clip_->setPosition(Side / 2, Side / 2);
  addChild(clip_);
  if (level > 0) juggler().add(clip_);
}

void LifeSuit::onDispose() {
  // Removal from the juggler is asked for at level 0 too, where the clip was not added.
  if (clip_) juggler().remove(clip_);
  clip_ = nullptr;
  role_ = nullptr;
  SpriteButton::onDispose();
}

void ContentCell::onCreate() {
  Sprite::onCreate();
  title_ = add<GameLabel>({.width = Width}, "",
                          LabelStyle{.color = 0xFFDE00, .size = 16, .filter = FilterType::Outline});
  name_ = add<GameLabel>({.y = 26, .width = Width}, "",
                         LabelStyle{.filter = FilterType::Outline, .html = true, .wrap = true});
  prop_ = add<GameLabel>({.y = 50, .width = Width}, "",
                         LabelStyle{.filter = FilterType::Outline, .html = true, .wrap = true});
}

void ContentCell::setContent(const std::string& title, int level, bool ispass) {
  const auto row = SheetLifeSuitData::findByPK(level);
  // Visibility is set both ways, so a cell hidden for a missing level comes back when it is given
  // one that exists.
  setVisible(row != nullptr);
  if (!row) return;
  const Rgb color = ispass ? passed : missed;
  title_->setText(title);
  name_->setColor(color);
  name_->setText(Common::Substitute(Lang::Life_Suit_name(), level,
                                    Common::getQualityColorName(row->NeedQuality), row->NeedLevel));
  prop_->setColor(color);
  // `PropValue` counts hundredths of a percent, and the whole-number division drops the rest: 1250
  // shows as 12%.
  const int percent = row->PropValue / 100;
  prop_->setText(Common::Substitute(
      Lang::Life_Suit_prop(), Common::setColorToString(std::to_string(percent) + "%", bonusColor)));
}

LifeSuitToopTip::LifeSuitToopTip(Ref<Role> role)
    : ScaleDisplayObjectAnimatable(420, 270), role_(std::move(role)) {}

LifeSuitToopTip::~LifeSuitToopTip() = default;

void LifeSuitToopTip::addToStageHandler() {
  addChild({.width = width(), .height = height()},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  add<GameLabel>({.y = 18, .width = width()}, Lang::Life_Suit_title(),
                 LabelStyle{.color = 0xFF0000,
                            .size = 18,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  const int level = role_ ? suitLevel(*role_) : 0;
  const bool hasSuit = level > 0;
  // A hero at level 3 sees level 3 in green and level 4 in red. Without a suit the first cell
  // shows level 1 in red, as the goal to reach, and the second level 2. Past the last row of the
  // sheet the second cell hides itself.
  const int shown = hasSuit ? level : 1;
  const double x = (width() - ContentCell::Width) / 2;
  current_ = add<ContentCell>({.x = x, .y = 56});
  current_->setContent(Lang::Life_Suit_Current(), shown, hasSuit);
  next_ = add<ContentCell>({.x = x, .y = 160});
  next_->setContent(Lang::Life_Suit_Next(), shown + 1, false);
  startOpen();
}

}  // namespace pelor::ui::life
