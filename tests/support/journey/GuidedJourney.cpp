/*
 * Plays the guide one tap at a time. Each call of follow looks at the screen afresh and takes the
 * first case that applies: a dialogue, no step at all, a step tapped anywhere, or a step with a
 * pointer. It never waits itself, so callers let time pass between calls. Subclasses join in
 * through goOn and onStep.
 */
#include "tests/support/journey/GuidedJourney.h"

#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetHelpData.h"
#include "ui/guide/DramaLayer.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpArrow.h"
#include "ui/guide/HelpLabel.h"
#include "ui/guide/HelpManager.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/lists/MoveSprite.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {

using ui::guide::DramaLayer;
using ui::guide::GuidePane;
using ui::guide::HelpManager;

GuidedJourney::GuidedJourney(int height) : Journey(height) {
  sandbox.game->world.introducesNewcomers = true;
}

Ref<HelpManager> GuidedJourney::guide() const {
  return refCast<HelpManager>(Global::helpMgr());
}

Ref<GuidePane> GuidedJourney::step() const {
  const auto manager = guide();
  const auto pane = manager ? manager->pane() : nullptr;
  // The manager may hold a pane that is not popped up; that counts as no step.
  return pane && PopUpManager::isPopUp(pane) ? pane : nullptr;
}

bool GuidedJourney::talks() const {
  return !findAll<DramaLayer>(stage.get()).empty();
}

bool GuidedJourney::windowIsOpen(int id) const {
  return Global::windowMgr()->windowIsOpen(id);
}

bool GuidedJourney::inTown() const {
  return Global::sceneMgr()->sceneType() == Enums::SceneType_City;
}

void GuidedJourney::follow() {
  if (talks()) {
    // Returns even when there is nothing to tap yet, so no guide step is tapped while a dialogue
    // is up.
    if (shows("Tap to continue")) stage.tap(Point{400, 120});
    return;
  }
  const auto pane = step();
  if (!pane) return goOn();
  const int action = pane->row()->ActionId;
  if (pane->tapTarget()) {
    // Follow runs many times while one step shows, so only a change of action is noted: 3, 3, 4, 3
    // becomes 3, 4, 3.
    if (seen.empty() || seen.back() != action) seen.push_back(action);
    return stage.tap(Point{700, 60});
  }
  // The steps that lead to a townsman are tapped on the bubble's own pointer.
  auto arrow = pane->arrow();
  if (!arrow && pane->label()) {
    const auto inBubble = findAll<ui::guide::HelpArrow>(pane->label());
    if (!inBubble.empty()) arrow = inBubble.front();
  }
  if (!arrow || !arrow->visible()) return;
  // A page of the summons takes no tap while it slides, the guide's neither: the player waits for
  // it to come to rest.
  if (std::ranges::any_of(findAll<MoveSprite>(stage.get()), &MoveSprite::isRuning)) return;
  // Noted only here, past the checks for a visible pointer and a resting page, so that a step
  // counts as seen just when it is about to be tapped.
  if (seen.empty() || seen.back() != action) seen.push_back(action);
  onStep(*pane);
  stage.tap(arrow->localToGlobal({0, 0}));
}

void GuidedJourney::goOn() {
  const auto scene = refCast<CombatScene>(Global::sceneMgr()->combatScene());
  // The button measures itself as it is drawn: its clip has the size.
  if (scene && scene->passButton() && scene->passButton()->isOnStage() &&
      scene->passButton()->numChildren() > 0) {
    // Aims at the first child's bounds, which is why a button without children is left for a later
    // call.
    stage.tap(scene->passButton()->childAt(0)->globalBounds().center());
  }
}

void GuidedJourney::followUntil(const std::function<bool()>& condition) {
  // The condition is tested before each move, so no further tap is made once it holds. The wait
  // throws after 600 pauses of 0.1 seconds, about a minute of virtual time.
  waitUntil([&] {
    if (condition()) return true;
    follow();
    return false;
  });
}

}  // namespace pelor::test
