#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combat/PlayerSpellPane.h"
#include "ui/combat/SettingsPane.h"
#include "ui/combatend/CombatFail.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/combatend/ExperienceReel.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/level/LevelLayer.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::combat::CombatUILayer;
using ui::combat::PlayerSpellIcon;
using ui::combatend::CombatFail;
using ui::combatend::CombatSuccess;

/// The veteran's campaign fights, from their start to the way out of them.
class Veteran : public testing::Test, public Journey {
 protected:
  /// The level of the first chapter's boss, passed with three stars.
  static constexpr int kBossLevel = 5;
  /// The campaign's last level, which the veteran loses.
  static constexpr int kLostLevel = 10;
  /// The townsman whose map opens the campaign.
  static constexpr int kMapOfTheRealm = 13;

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  void tapOn(const Ref<DisplayObject>& object) {
    ASSERT_TRUE(object);
    stage.tap(object->globalBounds().center());
    wait(0.4);
  }

  bool isFighting(int level) const {
    const auto scenes = Global::sceneMgr();
    return scenes->sceneType() == Enums::SceneType_Dungeon && scenes->levelId() == level &&
           scenes->combatScene() && shown<CombatUILayer>();
  }

  /// The flag of a level on the map's page in view.
  Ref<ui::level::LevelFlagPane> flagOf(int level) const {
    for (const auto& cell : findAll<ui::level::LevelCell>(stage.get())) {
      for (const auto& flag : cell->flags()) {
        if (flag->level() == level && flag->isOnStage()) return flag;
      }
    }
    return {};
  }

  /// From the town, as a player goes: the map of the realm, the level's chapter, its flag, the
  /// level's pop-up, the line-up window, and into the fight with the veteran's saved line-up of
  /// levels, or without one the heroes listed first.
  void fightLevel(int level) {
    ASSERT_TRUE(visitNpc(*this, kMapOfTheRealm));
    waitUntil([&] { return shown<ui::level::LevelLayer>() != nullptr; });
    wait(1);
    // The map opens on the chapter of the next level to play; earlier ones lie to the left.
    for (int page = 0; page < 10 && !flagOf(level); ++page) {
      tapOn(shown<ui::level::LevelLayer>()->leftArrow());
      wait(0.6);
    }
    ASSERT_TRUE(flagOf(level));
    // The page may still slide into place: tap the flag again until its level opens.
    for (int tries = 0; tries < 10 && !hasPicture("combat/continue"); ++tries) {
      if (const auto flag = flagOf(level)) tapOn(flag);
      wait(0.6);
    }
    tapPicture("combat/continue");
    waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
    wait(0.5);
    const auto formation = shown<ui::formation::FormationLayer>();
    if (std::ranges::none_of(formation->slots(), [](const auto& slot) { return bool(slot); })) {
      const auto heroes = findAll<ui::formation::RoleIconCell>(formation);
      for (std::size_t i = 0; i < 5 && i < heroes.size(); ++i) tapOn(heroes[i]);
    }
    tapOn(formation->startButton());
    waitUntil([&] { return isFighting(level); });
    wait(1);
  }

  bool hasPicture(std::string_view path) const {
    return std::ranges::count(findAll<GameImageButton>(stage.get()), path, &GameImageButton::url) >
           0;
  }

  /// Lets the fight go on until the condition holds, going on to the next wave when it is offered.
  void fightUntil(const std::function<bool()>& condition) {
    for (int step = 0; step < 3000 && !condition(); ++step) {
      wait(0.1);
      const auto scene = refCast<CombatScene>(Global::sceneMgr()->combatScene());
      // The button measures itself as it is drawn: its clip has the size.
      if (scene && scene->passButton() && scene->passButton()->isOnStage() &&
          scene->passButton()->numChildren() > 0) {
        tapOn(scene->passButton()->childAt(0));
      }
    }
    waitUntil(condition);
  }

  template <class Screen>
  Ref<Screen> waitForScreen() {
    fightUntil([&] { return shown<Screen>() != nullptr; });
    return shown<Screen>();
  }

  bool isInHall() const { return Global::sceneMgr()->sceneType() == Enums::SceneType_City; }
};

TEST_F(Veteran, WinsAPassedBossLevelWithAnUltimateAndSeesStarsExperienceAndDrops) {
  enterAsVeteran();
  const auto experience = std::pair(player()->Level, player()->Exp);
  fightLevel(kBossLevel);
  EXPECT_FALSE(Global::localCombatMgr()->isCombatEscrow());

  // The first hero whose ultimate lights up casts it at a tap.
  Ref<PlayerSpellIcon> ready;
  fightUntil([&] {
    const auto pane = shown<CombatUILayer>()->spellPane();
    if (!pane) return false;
    for (const auto& button : pane->buttons()) {
      if (button->isReady() && button->isArmed()) ready = button;
    }
    return ready != nullptr;
  });
  const auto caster = ready->ud();
  const int mpBefore = caster->mp();
  tapOn(ready);
  wait(1);
  EXPECT_LT(caster->mp(), mpBefore);
  EXPECT_FALSE(ready->isReady());

  const auto victory = waitForScreen<CombatSuccess>();
  EXPECT_TRUE(victory->hasStars());
  waitUntil([&] { return victory->returnButton() != nullptr; });
  // The heroes' experience and the level's drops are on the reel, and the player's is in.
  ASSERT_TRUE(victory->reel());
  EXPECT_FALSE(victory->reel()->panes().empty());
  EXPECT_FALSE(victory->reel()->dropIcons().empty());
  EXPECT_GT(std::pair(player()->Level, player()->Exp), experience);
  EXPECT_THAT(visibleTexts(), testing::Contains(testing::HasSubstr("Lv.")));
  tapOn(victory->returnButton());
  waitUntil([&] { return shown<ui::level::LevelLayer>() != nullptr; });
}

TEST_F(Veteran, FightsAgainWithSpeedAndAutoCastStillOn) {
  enterAsVeteran();
  fightLevel(kBossLevel);
  const auto overlay = shown<CombatUILayer>();
  ASSERT_TRUE(overlay->speedButton());
  ASSERT_TRUE(overlay->escrowButton());
  tapOn(overlay->speedButton());
  tapOn(overlay->escrowButton());
  EXPECT_EQ(Global::vornCombatMgr()->speed(), 2);
  EXPECT_TRUE(Global::localCombatMgr()->isCombatEscrow());

  const auto victory = waitForScreen<CombatSuccess>();
  waitUntil([&] { return victory->againButton() != nullptr; });
  tapOn(victory->againButton());
  waitUntil([&] { return !shown<CombatSuccess>() && isFighting(kBossLevel); });
  wait(1);
  const auto again = shown<CombatUILayer>();
  EXPECT_NE(again, overlay);
  EXPECT_EQ(again->speedButton()->url(), "combat/x2");
  EXPECT_EQ(again->escrowButton()->url(), "combat/trusteeship_d");
  EXPECT_EQ(Global::vornCombatMgr()->speed(), 2);
  EXPECT_TRUE(Global::localCombatMgr()->isCombatEscrow());
}

TEST_F(Veteran, LosesTheLastLevelFightsItAgainAndLeavesThroughTheDefeatScreen) {
  enterAsVeteran();
  // Aldous, whom the veteran has raised to awaken, and the five of its ladder team, at the ladder's
  // level, would win it: the band fights without them, whatever its line-up.
  for (const char* hero : {"6", "111", "112", "113", "114", "115"})
    sandbox.game->act("heroes.set", {hero, "20", "2", "0", "1"});
  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  const auto experience = std::pair(player()->Level, player()->Exp);
  fightLevel(kLostLevel);
  tapOn(shown<CombatUILayer>()->speedButton());
  waitForScreen<CombatFail>();
  EXPECT_FALSE(shown<CombatSuccess>());
  EXPECT_EQ(std::pair(player()->Level, player()->Exp), experience);

  // Again from the defeat screen, at the speed chosen before.
  tap(Lang::CombatAgain());
  waitUntil([&] { return !shown<CombatFail>() && isFighting(kLostLevel); });
  wait(1);
  EXPECT_EQ(Global::vornCombatMgr()->speed(), 2);
  waitForScreen<CombatFail>();

  // The Warden not laid to rest, the veteran's last task is still to do: OK goes back to the
  // map, on the level's chapter, from which the fight began, and not to the town to hand a task
  // in.
  tap(Lang::OK());
  waitUntil([&] { return !shown<CombatFail>() && shown<ui::level::LevelLayer>(); });
  wait(1);
  EXPECT_FALSE(shown<CombatUILayer>());
  EXPECT_FALSE(Global::sceneMgr()->combatScene());
  EXPECT_FALSE(Global::localCombatMgr());
  EXPECT_FALSE(isInHall());
  EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_LEVELLAYER));
  EXPECT_TRUE(flagOf(kLostLevel));
}

TEST_F(Veteran, PausesAndQuitsBackToTheMapWhereTheFightBegan) {
  enterAsVeteran();
  fightLevel(kBossLevel);
  wait(2);

  tapOn(shown<CombatUILayer>()->pauseButton());
  waitUntil([&] { return shown<ui::combat::SettingsPane>() != nullptr; });
  const double paused = Global::vornCombatMgr()->mainJuggler()->elapsedTime();
  wait(2);
  EXPECT_EQ(Global::vornCombatMgr()->mainJuggler()->elapsedTime(), paused);
  tapOn(shown<ui::combat::SettingsPane>()->exitButton());

  waitUntil([&] { return shown<ui::level::LevelLayer>() != nullptr; });
  wait(2);
  EXPECT_FALSE(shown<CombatUILayer>());
  EXPECT_FALSE(shown<CombatSuccess>());
  EXPECT_FALSE(shown<CombatFail>());
  EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_LEVELLAYER));
}

TEST_F(Veteran, LosesTheLinkInMidFightAndComesBackToTheHallWithNothingOfTheFight) {
  enterAsVeteran();
  fightLevel(kBossLevel);
  wait(3);
  const Weak<CommonScene> fight = Global::sceneMgr()->combatScene();

  sandbox.game->dropConnections();
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  waitUntil([&] { return isInHall(); });
  // Long enough for any fight's end, result or delayed call to show up if it were left over.
  wait(60);
  EXPECT_TRUE(isInHall());
  EXPECT_TRUE(fight.expired());
  EXPECT_FALSE(shown<CombatUILayer>());
  EXPECT_FALSE(shown<CombatSuccess>());
  EXPECT_FALSE(shown<CombatFail>());
  EXPECT_FALSE(Global::localCombatMgr());
  EXPECT_FALSE(shows(Lang::ReconnectOnLoss()));
}

TEST_F(Veteran, LosesTheLinkAsTheFightEndsAndSeesNoResultOverTheNewGame) {
  enterAsVeteran();
  fightLevel(kBossLevel);
  tapOn(shown<CombatUILayer>()->escrowButton());
  // The result screen waits a moment after the end: the link goes in that moment.
  bool ended = false;
  const auto owner = make<Object>();
  Global::combatMgr()->on(GameEvent::COMBAT_END, owner, [&] { ended = true; });
  fightUntil([&] { return ended; });
  ASSERT_FALSE(shown<CombatSuccess>());
  sandbox.game->dropConnections();
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  waitUntil([&] { return isInHall(); });
  wait(30);
  EXPECT_TRUE(isInHall());
  EXPECT_FALSE(shown<CombatSuccess>());
  EXPECT_FALSE(shown<CombatUILayer>());
}

}  // namespace
}  // namespace pelor::test
