#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "ui/canyon/CanyonButtonCell.h"
#include "ui/canyon/CanyonLayer.h"
#include "ui/canyon/CanyonNode.h"
#include "ui/canyon/CanyonRandom.h"
#include "ui/combatend/CanyonCombatFail.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

using ui::canyon::CanyonLayer;
using ui::canyon::CanyonRandom;
using ui::combatend::CanyonCombatFail;

/// The veteran goes to the canyon by the challenge button and the challenge hub.
class Canyon : public testing::Test, public Journey {
 protected:
  template <class T>
  std::vector<Ref<T>> shown() const {
    return findAll<T>(stage.get());
  }

  void tapOn(const Ref<DisplayObject>& object) {
    stage.tap(object->globalBounds().center());
    wait(0.3);
  }

  Ref<CanyonLayer> reachCanyon() {
    wait(0.5);
    tapPicture("hall/103");
    wait(0.5);
    tapPicture("challenge/chanllenge_canyon");
    waitUntil([&] { return !shown<CanyonLayer>().empty(); });
    wait(1);
    return shown<CanyonLayer>().front();
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  void throwDice(const Ref<CanyonLayer>& layer, int type) {
    tapOn(layer->diceButton(type)->button());
  }

  void playOut(const Ref<CanyonLayer>& layer) {
    waitUntil([&] { return !layer->isBusy(); });
  }

  /// Lets the fight play itself out, within its time limit, to the canyon's defeat screen.
  Ref<CanyonCombatFail> loseTheFight() {
    for (int second = 0; second < 300 && shown<CanyonCombatFail>().empty(); ++second) wait(1);
    const auto found = shown<CanyonCombatFail>();
    return found.empty() ? nullptr : found.front();
  }

  /// Fills an empty line-up with the first five heroes and starts its fight.
  void startTheLineUp() {
    waitUntil([&] { return !shown<ui::formation::FormationLayer>().empty(); });
    wait(0.5);
    const auto formation = shown<ui::formation::FormationLayer>().front();
    if (std::ranges::none_of(formation->slots(), [](const auto& slot) { return bool(slot); })) {
      const auto heroes = findAll<ui::formation::RoleIconCell>(formation);
      ASSERT_GE(heroes.size(), 5u);
      for (std::size_t i = 0; i < 5; ++i) tapOn(heroes[i]);
    }
    tapOn(formation->startButton());
    waitUntil([&] { return refCast<CombatScene>(Global::sceneMgr()->combatScene()) != nullptr; });
  }

  /// The sample's canyon fight that nobody wins.
  static constexpr int lostLevel = 45003;
  /// The sample's ambush, of two waves.
  static constexpr int ambushLevel = 45002;
};

TEST_F(Canyon, TheVeteranThrowsOpensAMultipliedBoxLosesAFightAndResetsOnce) {
  enterAsVeteran();
  // Aldous, whom the veteran has raised to awaken, and the five of its ladder team, at the ladder's
  // level, would win it: the band fights without them.
  for (const char* hero : {"6", "111", "112", "113", "114", "115"})
    sandbox.game->act("heroes.set", {hero, "20", "2", "0", "1"});
  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  sandbox.game->act("canyon.set", {});
  auto layer = reachCanyon();
  EXPECT_EQ(CanyonLayer::currentStep(), 0);

  // A free throw of three onto a box whose silver is multiplied by three.
  sandbox.game->act("canyon.next", {"3", "3", "3", "1", "500", "0"});
  throwDice(layer, 0);
  waitUntil([&] { return !shown<CanyonRandom>().empty(); });
  waitFor("You got: Silver ×1500");
  playOut(layer);
  EXPECT_EQ(heard<server::request::RequestCanyonMove>(), 1);
  EXPECT_EQ(CanyonLayer::currentStep(), 3);
  EXPECT_EQ(layer->avatar()->x(), layer->nodes()[2]->x());

  // Short of gold, the long throw is not sent.
  sandbox.game->act("heroes.wealth", {"1000", "5"});
  waitUntil([&] { return player()->Gold == 5; });
  throwDice(layer, 1);
  waitFor("Not enough gold.");
  EXPECT_EQ(heard<server::request::RequestCanyonMove>(), 1);

  // Steps that name no square ahead bring the board back to rest.
  for (const char* step : {"0", "30"}) {
    sandbox.game->act("canyon.next", {step, "1", "0"});
    throwDice(layer, 0);
    wait(1);
    playOut(layer);
    EXPECT_EQ(CanyonLayer::currentStep(), 3);
    EXPECT_TRUE(layer->diceButton(0)->isEnabled());
  }

  // A monster: its fight's line-up, of the campaign's kind, and the canyon fight, here one that
  // the veteran loses.
  sandbox.game->act("canyon.next", {"4", "5", std::to_string(lostLevel)});
  throwDice(layer, 0);
  startTheLineUp();
  EXPECT_EQ(heard<server::request::RequestCanyonCombat>(), 1);
  const auto defeat = loseTheFight();
  ASSERT_TRUE(defeat);
  waitUntil([&] { return defeat->returnButton() != nullptr; });
  tapOn(defeat->returnButton());
  // Back in the canyon, whose board is read again from the record.
  waitUntil([&] { return !shown<CanyonLayer>().empty(); });
  layer = shown<CanyonLayer>().front();
  wait(1);
  EXPECT_TRUE(shown<CanyonCombatFail>().empty());
  EXPECT_EQ(CanyonLayer::currentStep(), 4);
  EXPECT_EQ(layer->avatar()->x(), layer->nodes()[3]->x());
  EXPECT_TRUE(layer->diceButton(0)->isEnabled());
  EXPECT_TRUE(layer->resetButton()->isEnabled());
  EXPECT_TRUE(layer->windowClose()->isEnabled());

  // The reset, confirmed twice in a hurry, goes once.
  tapOn(layer->resetButton());
  tapOn(layer->resetButton());
  tap("OK");
  waitUntil([&] { return CanyonLayer::currentStep() == 0; });
  EXPECT_EQ(heard<server::request::ResetCanyon>(), 1);
  EXPECT_EQ(player()->CanyonTimes, 1);
  waitUntil([&] { return layer->resetButton()->isEnabled(); });
  EXPECT_EQ(layer->avatar()->x(), CanyonLayer::StartX);
}

TEST_F(Canyon, AnAmbushOfTwoWavesIsFoughtToItsEndAndBackOnTheBoard) {
  enterAsVeteran();
  sandbox.game->act("canyon.set", {});
  const auto layer = reachCanyon();
  sandbox.game->act("canyon.next", {"2", "5", std::to_string(ambushLevel)});
  throwDice(layer, 0);
  startTheLineUp();

  // After the first wave the scene offers the way on, and the second wave comes.
  const auto director = Global::sceneMgr();
  EXPECT_EQ(director->CombatPassId(), 1);
  Ref<ui::combatend::CombatSuccess> victory;
  for (int second = 0; second < 300 && !victory; ++second) {
    wait(1);
    const auto scene = refCast<CombatScene>(director->combatScene());
    // The button measures itself by its clip.
    if (scene && scene->passButton() && scene->passButton()->isOnStage() &&
        scene->passButton()->numChildren() > 0) {
      tapOn(scene->passButton()->childAt(0));
    }
    if (const auto won = shown<ui::combatend::CombatSuccess>(); !won.empty()) victory = won.front();
  }
  ASSERT_TRUE(victory) << "the fight stopped at wave " << director->CombatPassId();
  EXPECT_EQ(director->CombatPassId(), 2);
  waitUntil([&] { return victory->returnButton() != nullptr; });
  tapOn(victory->returnButton());
  waitUntil([&] { return !shown<CanyonLayer>().empty(); });
  wait(1);
  EXPECT_EQ(CanyonLayer::currentStep(), 2);
  EXPECT_EQ(player()->CanyonLevelId, 0);
  EXPECT_TRUE(shown<CanyonLayer>().front()->diceButton(0)->isEnabled());
}

}  // namespace
}  // namespace pelor::test
