/*
 * Plays the screen of a lost canyon fight as a chain in which each step starts the next: the title
 * clip, the summary with its experience reel, then the return button. The line-up is read before
 * the clip starts, because the reel is built from it. The button appears only when the reel
 * reports that it is complete.
 */
#include "ui/combatend/CanyonCombatFail.h"

#include "assets/res/Res.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "ui/combatend/ExperienceReel.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::combatend {
namespace {

constexpr double centreX = ResultScreen::Width / 2;
constexpr double titleY = 95;
constexpr double summaryY = 160;
constexpr double reelY = 200;
constexpr double buttonsY = 392;

}  // namespace

CanyonCombatFail::~CanyonCombatFail() = default;

// Takes the last entry of the passed levels, not the highest, and gives 0 for a player who has
// passed none.
int CanyonCombatFail::currentNode() {
  const auto& passed = Global::dataMgr()->player()->CanyonPassLevel;
  return passed.empty() ? 0 : passed.back().value();
}

void CanyonCombatFail::build() {
  if (const auto team = Global::roleMgr()->getRoleCombatConfigDB(0))
    roles_.assign(team->EnabledRoles.begin(), team->EnabledRoles.end());
  Res::playSound("sound/ui/fail");
  loop("ui/slguang", "slguang", centreX, titleY);
  playOnceAndStay("ui/zdshibai", "zdshibai", centreX, titleY,
                  {this, &CanyonCombatFail::showSummary});
}

void CanyonCombatFail::showSummary() {
  if (currentNode() < kLastEncouragedNode) {
    add<GameLabel>({.y = summaryY, .width = Width}, Lang::Canyon_conbatFileMsg(),
                   LabelStyle{.color = 0xFF0000, .size = 24, .align = TextAlign::Center});
  }
  reel_ = addChild({.y = reelY}, make<ExperienceReel>(roles_, rewards_, Width));
  // Listening starts before the delayed start, so even a reel that completes at once brings up the
  // button.
  reel_->on(Event::Complete, this, &CanyonCombatFail::showReturn);
  juggler().delayCall({this, [this] { reel_->start(); }}, 0.2);
}

void CanyonCombatFail::showReturn() {
  return_ = addButton(Lang::Return(), centreX, buttonsY);
  return_->on(Event::Triggered, this, &CanyonCombatFail::onReturn);
}

void CanyonCombatFail::onReturn() {
  // The leave is requested first and the screen closes last, after the pending notices have been
  // raised.
  Global::sceneMgr()->RequestLeaveScene(0);
  showPendingNotices();
  close();
}

}  // namespace pelor::ui::combatend
