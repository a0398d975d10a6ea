/*
 * Takes a journey from the map through one level and back out of its result screen. The flag opens
 * the level, the level's button opens the formation, and its start button begins the fight, which
 * is then played by tapping ready spells and the button to the next wave. Each stage waits for the
 * control that the next one taps, so the order matters. The amounts on the result screen can be
 * read only while that screen is still up, thus after playToTheResult and before the tap that
 * returns.
 */
#include "tests/support/journey/LevelWin.h"

#include <algorithm>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "tests/support/ui/Finder.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/ResIconRiseLab.h"

namespace pelor::test {
namespace {

constexpr int mapOfTheRealm = 13;

// The first flag on stage that can be fought, in the order of the cells; null while there is none,
// which callers use as their sign to wait.
Ref<DisplayObject> nextFlag(ClientJourney& journey) {
  for (const auto& cell : findAll<ui::level::LevelCell>(journey.stage.get())) {
    for (const auto& flag : cell->flags()) {
      if (flag->canCombat() && flag->isOnStage()) return flag;
    }
  }
  return nullptr;
}

bool showsPicture(ClientJourney& journey, std::string_view path) {
  return std::ranges::count(findAll<GameImageButton>(journey.stage.get()), path,
                            &GameImageButton::url) > 0;
}

Ref<ui::formation::FormationLayer> formation(ClientJourney& journey) {
  const auto found = findAll<ui::formation::FormationLayer>(journey.stage.get());
  return found.empty() ? nullptr : found.front();
}

}  // namespace

void winALevel(ClientJourney& journey) {
  Global::sceneMgr()->MoveToNpc(mapOfTheRealm);
  winALevelFromTheMap(journey);
}

void winALevelFromTheMap(ClientJourney& journey) {
  journey.waitUntil([&] { return nextFlag(journey) != nullptr; });
  // The map may still slide to its page: tap the flag again until its level opens.
  for (int tries = 0; tries < 10 && !showsPicture(journey, "combat/continue"); ++tries) {
    journey.wait(1);
    // Looked up anew after each second, since the flag found earlier may have left the stage; with
    // none there, this try passes without a tap.
    if (const auto flag = nextFlag(journey)) journey.stage.tap(flag);
  }
  // The loop may end after ten tries without the level open, and this wait then throws with what
  // is on screen.
  journey.waitUntil([&] { return showsPicture(journey, "combat/continue"); });
  journey.wait(0.5);
  journey.tapPicture("combat/continue");
  journey.waitUntil([&] { return formation(journey) != nullptr; });
  journey.wait(0.5);
  const auto lineUp = formation(journey);
  // A line-up with even one hero is fought as it stands. Only an empty one is filled, with the
  // first five heroes, or with all of them if there are fewer.
  if (std::ranges::none_of(lineUp->slots(), [](const auto& slot) { return bool(slot); })) {
    const auto heroes = findAll<ui::formation::RoleIconCell>(lineUp);
    for (std::size_t i = 0; i < 5 && i < heroes.size(); ++i)
      journey.tap(Ref<DisplayObject>(heroes[i]));
  }
  journey.tap(Ref<DisplayObject>(lineUp->startButton()));
  playToTheResult(journey);
  journey.waitFor(Lang::Return());
  journey.wait(0.5);
  journey.tap(Lang::Return());
}

void playToTheResult(ClientJourney& journey) {
  // Either text ends the fight, so this does not tell a win from another result. After 3000 steps,
  // 300 seconds of virtual time, it returns without an error, and the caller has to check what
  // shows.
  for (int step = 0; step < 3000 && !shows(Lang::Return()) && !shows(Lang::OK()); ++step) {
    journey.wait(0.1);
    for (const auto& icon : findAll<ui::combat::PlayerSpellIcon>(journey.stage.get())) {
      if (icon->isReady()) journey.stage.tap(icon->globalBounds().center());
    }
    // On to the next wave when it is offered. The button measures itself as it is drawn.
    const auto scene = refCast<CombatScene>(Global::sceneMgr()->combatScene());
    // The child count is checked because childAt(0) is tapped below, and the button may not have
    // been drawn yet.
    if (scene && scene->passButton() && scene->passButton()->isOnStage() &&
        scene->passButton()->numChildren() > 0) {
      journey.stage.tap(scene->passButton()->childAt(0));
    }
  }
}

std::map<int, std::int64_t> resultAmounts(ClientJourney& journey) {
  const auto screens = findAll<ui::combatend::CombatSuccess>(journey.stage.get());
  std::map<int, std::int64_t> amounts;
  // Without a success screen the map is empty rather than an error.
  if (screens.empty()) return amounts;
  // The buttons come once the counts have risen.
  journey.waitUntil([&] { return screens.front()->returnButton() != nullptr; });
  for (const auto& label : findAll<ResIconRiseLab>(screens.front())) {
    // Labels of one type add up: 20 and 5 of the same type give a single entry of 25.
    amounts[label->resType()] += label->count();
  }
  return amounts;
}

}  // namespace pelor::test
