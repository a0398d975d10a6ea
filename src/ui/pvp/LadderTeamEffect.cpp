/*
 * Plays the arrival of a new ladder team as a chain of tweens and clips. `onCreate` loads the
 * pack, `onLoaded` makes the icons and bursts them out, and `step` runs at the end of the burst
 * and of each flight and flash, until `close` plays the last flash and `finish` removes the
 * pop-up. The flags `closing_`, `told_` and `ended_` make each closing stage run once, however
 * many callbacks still arrive.
 */
#include "ui/pvp/LadderTeamEffect.h"

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/LadderTeam.h"
#include "game/records/Role.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::pvp {
namespace {

constexpr const char* kPack = "ui/ladderteam";
constexpr double burstSeconds = 0.1;
constexpr double burstDelay = 0.06;
constexpr double burstScale = 1.9;
constexpr double flightSeconds = 0.1;
constexpr double overAfter = 1;
constexpr double longestSeconds = 10;
constexpr std::size_t mostIcons = 5;

/// A clip that plays once, leaves the clock when it ends and then calls `done`.
Ref<MovieClip> playClip(Sprite& parent, const std::string& name, Point at, Callback<void()> done) {
  const auto clip =
      parent.addChild({.x = at.x, .y = at.y, .touchable = false}, Res::getMovieClip(kPack, name));
  // `done` comes last, so whatever it starts finds the old clip already off the clock and
  // disposed.
  clip->setCompleteCB({clip, [self = clip.get(), done] {
                         juggler().remove(Ref<MovieClip>(self));
                         self->dispose();
                         done();
                       }});
  juggler().add(clip);
  return clip;
}

}  // namespace

LadderTeamEffect::LadderTeamEffect(Ref<LadderTeam> team, Callback<void()> effectOver)
    : SpritePane(Width, designArea().height),
      team_(std::move(team)),
      effectOver_(std::move(effectOver)) {}

LadderTeamEffect::~LadderTeamEffect() = default;

void LadderTeamEffect::onCreate() {
  SpritePane::onCreate();
  WayOut::keep(*this, KeptBy::Reveal);
  // Counts from creation, loading included, so the effect ends even if the pack never arrives or a
  // clip never completes.
  juggler().delayCall({this, &LadderTeamEffect::finish}, longestSeconds);
  const auto group = Res::createGroup();
  group->loadAnimPack(kPack, "ladderteam");
  group->start({this, [this](const Ref<ResLoadingGroup>&) { onLoaded(); }});
}

void LadderTeamEffect::onLoaded() {
  // The pack can arrive after the time limit has already ended the effect.
  if (closing_ || ended_) return;
  Res::playSound("sound/ui/uplevelladderteam");
  const Size area = designArea();
  std::size_t i = 0;
  // Without a team there are no icons, and the chain goes from the first clip straight to `close`.
  // An id without a hero still gets an icon, left without data.
  for (const auto& id : team_ ? team_->Roles : std::vector<WireInt>{}) {
    if (i == mostIcons) break;
    const auto icon = add<RoleIcon>({.x = area.width / 2, .y = area.height / 2, .scale = 0});
    if (const auto hero = Global::roleMgr()->getRoleById(id)) icon->setData(hero);
    icons_.push_back(icon);
    flying_.push_back(false);
    // The bursts start 0.06 seconds apart: the fifth begins at 0.24, ends at 0.34 and stops at x
    // 640.
    juggler()
        .tween(icon, burstSeconds)
        .delay(burstDelay * static_cast<double>(i))
        .moveTo(40 + 150 * static_cast<double>(i), 80)
        .scaleTo(burstScale);
    ++i;
  }
  playClip(*this, "bombout", {area.width / 2, area.height / 2}, {this, &LadderTeamEffect::step});
}

// With two heroes, step 0 sends off hero 0, step 1 sends off hero 1 and flashes hero 0, and step 2
// flashes hero 1 and closes. Flights and flashes both call this, so whichever ends first moves the
// chain on; calls after closing are dropped.
void LadderTeamEffect::step() {
  if (closing_) return;
  const std::size_t n = icons_.size();
  const std::size_t t = stepIndex_;
  if (t < n) land(t);
  if (t > 0 && t - 1 < n) {
    const auto& icon = icons_[t - 1];
    playClip(*icon, "roleover", {35, 23}, {this, &LadderTeamEffect::step});
  }
  if (t >= n) return close();
  ++stepIndex_;
}

void LadderTeamEffect::land(std::size_t index) {
  if (flying_[index]) return;
  flying_[index] = true;
  const auto& icon = icons_[index];
  // `targetY_` is read as the flight starts, so a hero already under way keeps the old line when
  // the row scrolls. The landing places are x 223, 305 and on to 551.
  juggler()
      .tween(icon, flightSeconds)
      .moveTo(223 + 82 * static_cast<double>(index), targetY_)
      .scaleTo(1)
      .onComplete({this, [this, index] {
                     flying_[index] = false;
                     step();
                   }});
}

void LadderTeamEffect::close() {
  if (closing_) return;
  closing_ = true;
  playClip(*this, "effectover", {0, targetY_ - 267}, {this, &LadderTeamEffect::finish});
  juggler().delayCall({this, &LadderTeamEffect::tellOver}, overAfter);
}

// Called by the one-second timer and by `finish`; the first call wins. The callback leaves the
// member before it runs.
void LadderTeamEffect::tellOver() {
  if (told_) return;
  told_ = true;
  if (effectOver_) std::exchange(effectOver_, {})();
}

// Reached from the end of the last flash or from the time limit. The callback runs before the
// removal, so the row is told even when the limit cuts the effect short.
void LadderTeamEffect::finish() {
  if (ended_) return;
  ended_ = true;
  tellOver();
  // Through the window manager, which popped it up: so the screen beneath comes back to life.
  Global::windowMgr()->removePopUp(Ref<LadderTeamEffect>(this), true);
}

// Disposal without `finish` drops the callback untold.
void LadderTeamEffect::onDispose() {
  effectOver_ = {};
  icons_.clear();
  SpritePane::onDispose();
}

}  // namespace pelor::ui::pvp
