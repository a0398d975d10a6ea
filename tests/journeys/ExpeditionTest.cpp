#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/RoleDyncDB.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Runs.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/expedition/BurningExpeditionLayer.h"
#include "ui/expedition/ExpeditionButton.h"
#include "ui/expedition/ItemRandom.h"
#include "ui/expedition/NumberRunRandom.h"
#include "ui/expedition/TeamCell.h"
#include "ui/expedition/TimeRiftCreateTeam.h"
#include "ui/expedition/TimeRiftLayer.h"
#include "ui/expedition/TimeriftLife.h"
#include "ui/formation/ExpeditionCell.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/hall/HallScene.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/shop/ShopOpenPane.h"
#include "ui/shop/ShopsLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/reels/EffectNumberImage.h"
#include "ui/toolkit/reels/RunNumber.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::expedition::BurningExpeditionLayer;
using ui::expedition::NumberRunRandom;
using ui::expedition::TimeRiftCreateTeam;
using ui::expedition::TimeRiftLayer;

constexpr int harbourPortal = 6;
constexpr int caravanMaster = 17;
constexpr int fallenHero = 101;

/// The expedition and the time rift, reached from the caravan master in Lanternport.
class Expedition : public testing::Test, public Journey {
 protected:
  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }

  bool isWalking() const {
    const auto avatar = hall() ? hall()->playerRole() : nullptr;
    return avatar && avatar->moveMgr()->moveDirection() != MoveManager::MOVEDIRECTION_STOP;
  }

  void tapGround(Point at) {
    stage.tap(hall()->unitLayer()->localToGlobal(at));
    waitUntil([&] { return !isWalking(); });
    wait(0.2);
  }

  void tapNpc(int id) { tapGround(whereNpcShows(id)); }

  /// Over the harbour road to Lanternport, and on to the caravan master, who offers the choice.
  void visitTheCaravanMaster() {
    waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
    wait(1);
    tapGround({300, 220});
    tapNpc(harbourPortal);
    waitUntil([&] { return hall()->hallsceneId() == SceneManager::kOtherCity; });
    wait(1);
    tapNpc(caravanMaster);
    waitUntil(
        [] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_BURNINGEXPENTERLAYER); });
    wait(0.5);
  }

  template <class Screen>
  Ref<Screen> shown() const {
    const auto found = findAll<Screen>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  void tapOn(const Ref<DisplayObject>& object) {
    ASSERT_TRUE(object);
    stage.tap(object->globalBounds().center());
    wait(0.5);
  }

  Ref<ui::formation::FormationLayer> openedFormation() {
    waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
    wait(0.5);
    return shown<ui::formation::FormationLayer>();
  }

  /// Lets a fight run to its result screen.
  /// Waits for the fight, which must be of that kind (the expedition's or the rift's), and for
  /// its end.
  void fightToTheEnd(int kind) {
    waitUntil([&] { return Global::sceneMgr()->sceneType() == kind; });
    for (int second = 0; second < 300 && !shown<ui::combatend::CombatSuccess>(); ++second) wait(1);
    ASSERT_TRUE(shown<ui::combatend::CombatSuccess>());
  }
};

TEST_F(Expedition, AStageIsWonItsBoxTakenAndTheRunResetOnce) {
  enterAsVeteran();
  // A run just begun, but for a hero who fell on it; the veteran's has stages behind it.
  auto& run = sandbox.game->visit().character->runs.expedition;
  run = {};
  const auto fallen = make<RoleDyncDB>();
  fallen->RoleId = fallenHero;
  run.heroes[fallenHero] = fallen;
  visitTheCaravanMaster();
  tapPicture("expedition/burningexp");
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_BURNINGEXPEDITION); });
  wait(1);
  auto layer = shown<BurningExpeditionLayer>();
  ASSERT_TRUE(layer && layer->isBuilt());
  ASSERT_EQ(layer->buttons().size(), 2U);
  EXPECT_TRUE(layer->marker(1)->isEnabled());
  EXPECT_FALSE(layer->box(1)->isEnabled());

  tapOn(layer->marker(1));
  waitFor(" (1/15)");
  tapPicture("combatui/start_combat");
  auto formation = openedFormation();
  ASSERT_TRUE(formation);
  // The fallen hero, one of the saved five, is left out of the line-up; it is greyed, and a tap
  // leaves it out.
  const auto cells = findAll<ui::formation::ExpeditionCell>(formation);
  const auto dead = std::ranges::find_if(cells, [](const auto& cell) { return cell->isDead(); });
  ASSERT_NE(dead, cells.end());
  const auto filled = [&] {
    return std::ranges::count_if(formation->slots(), [](const auto& slot) { return bool(slot); });
  };
  const auto stands = [&](int roleId) {
    return std::ranges::any_of(formation->slots(),
                               [&](const auto& slot) { return slot && slot->roleId() == roleId; });
  };
  EXPECT_EQ(filled(), 4);
  EXPECT_FALSE(stands(fallenHero));
  tapOn(*dead);
  EXPECT_EQ(filled(), 4);
  EXPECT_FALSE(stands(fallenHero));
  for (std::size_t i = 0; i < cells.size() && filled() < 5; ++i) {
    if (!cells[i]->isDead() && !stands(cells[i]->item()->roleId())) tapOn(cells[i]);
  }
  tapOn(formation->startButton());
  fightToTheEnd(Enums::SceneType_BurningExpedition);
  tap("Return");
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_BURNINGEXPEDITION); });
  wait(1);

  // The won stage's box waits, and the reset with it.
  layer = shown<BurningExpeditionLayer>();
  ASSERT_TRUE(layer && layer->box(1));
  EXPECT_TRUE(layer->box(1)->isEnabled());
  EXPECT_FALSE(layer->marker(1)->isEnabled());
  tapOn(layer->resetButton());
  waitFor("Open the box of the stage you have won first.");

  tapOn(layer->box(1));
  waitFor("OK");
  tap("OK");
  waitUntil([&] { return layer->marker(2) && layer->marker(2)->isEnabled(); });
  EXPECT_EQ(Global::normalMgr()->expeditionSerial(), 1);

  tapOn(layer->resetButton());
  tap("OK");
  waitUntil([&] { return layer->buttons().size() == 2; });
  EXPECT_TRUE(layer->marker(1)->isEnabled());
  EXPECT_EQ(Global::normalMgr()->resetExpeditionTime(), 1);
  EXPECT_EQ(run.resetsUsed, 1);
  EXPECT_TRUE(run.heroes.empty());

  // The window came back after its fight with no town behind it: closing it builds Lanternport
  // again, where the caravan master stands, and not the main city.
  tap(layer->windowClose());
  waitUntil([&] { return hall() && hall()->playerRole() && !Global::windowMgr()->isOen; });
  EXPECT_EQ(hall()->hallsceneId(), SceneManager::kOtherCity);
}

TEST_F(Expedition, TheNoticeOfAShopThatItsFightOpenedLeadsToTheKeeperInTheOtherCity) {
  enterAsVeteran();
  sandbox.game->visit().character->runs.expedition = {};
  visitTheCaravanMaster();
  tapPicture("expedition/burningexp");
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_BURNINGEXPEDITION); });
  wait(1);
  const auto layer = shown<BurningExpeditionLayer>();
  ASSERT_TRUE(layer && layer->isBuilt());
  // The mystic shop opens for a while as the stage is fought; its notice comes with the window.
  sandbox.game->act("shops.open", {std::to_string(Enums::ShopType_Mystical), "7300"});
  tapOn(layer->marker(1));
  tapPicture("combatui/start_combat");
  const auto formation = openedFormation();
  ASSERT_TRUE(formation);
  if (std::ranges::none_of(formation->slots(), [](const auto& slot) { return bool(slot); })) {
    const auto cells = findAll<ui::formation::ExpeditionCell>(formation);
    for (std::size_t i = 0; i < cells.size() && i < 5; ++i) tapOn(cells[i]);
  }
  tapOn(formation->startButton());
  fightToTheEnd(Enums::SceneType_BurningExpedition);
  tap("Return");
  waitUntil([&] { return shown<ui::shop::ShopOpenPane>() != nullptr; });
  wait(0.5);

  // The town comes back in Lanternport, and Go now still leads to the keeper in Brightwater,
  // whose shop opens on arrival, not only to the road between the two.
  tap(Lang::Go_Now());
  waitUntil([&] { return shown<ui::shop::ShopsLayer>() && shown<ui::shop::ShopsLayer>()->grid(); });
  EXPECT_EQ(shown<ui::shop::ShopsLayer>()->shopType(), Enums::ShopType_Mystical);
  EXPECT_EQ(hall()->hallsceneId(), SceneManager::kMainCity);
}

TEST_F(Expedition, TheRiftWantsThreeFullTeamsAndRevealsItsFifthTenthAndLastBoxes) {
  enterAsVeteran();
  // A rift not yet begun, with two of the veteran's three teams made.
  auto& rift = sandbox.game->visit().character->runs.timeRift;
  rift.step = 0;
  rift.boxTaken = true;
  rift.heroes.clear();
  rift.teams.resize(2);
  visitTheCaravanMaster();
  tapPicture("expedition/time");
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TIMERIFT); });
  wait(1);
  auto layer = shown<TimeRiftLayer>();
  ASSERT_TRUE(layer && layer->isBuilt());
  EXPECT_EQ(Global::normalMgr()->timeRiftCount(), 2);

  // The third team is made of five of the heroes left, and not of four; the others' are not
  // offered.
  const std::size_t left = sandbox.game->visit().character->roles.size() - 10;
  ASSERT_GE(left, 5u);
  tapOn(layer->teamsButton());
  const auto teams = shown<TimeRiftCreateTeam>();
  ASSERT_TRUE(teams);
  tapOn(teams->rows()[2]->button());
  const auto formation = openedFormation();
  ASSERT_TRUE(formation);
  const auto cells = findAll<ui::formation::RoleIconCell>(formation);
  ASSERT_EQ(cells.size(), left);
  for (std::size_t i = 0; i < 4; ++i) tapOn(cells[i]);
  tapOn(formation->startButton());
  waitFor("A rift team needs five heroes.");
  EXPECT_EQ(Global::normalMgr()->timeRiftCount(), 2);
  tapOn(cells[4]);
  tapOn(formation->startButton());
  waitUntil([] { return Global::normalMgr()->timeRiftCount() == 3; });
  EXPECT_EQ(sandbox.game->visit().heard<server::request::CreateTimeRiftTeam>(), 1);
  ASSERT_EQ(rift.teams.size(), 3u);
  EXPECT_EQ(rift.teams[2]->EnabledRoles.size(), 5u);
  waitUntil([&] { return shown<ui::formation::FormationLayer>() == nullptr; });
  tapOn(teams->closeButton());

  // A stage won, as its fight's end would tell, and its box waiting; the window opened anew.
  const auto reopenAt = [&](int step) {
    rift.step = step;
    rift.boxTaken = false;
    sandbox.game->visit().push().UpdateTimeRiftInfo(step, 0, RecordList<RoleDyncDB>{},
                                                    RecordList<ExpeditionMonsterDB>{});
    tapOn(layer->windowClose());
    waitUntil([] { return !Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TIMERIFT); });
    tapNpc(caravanMaster);
    waitUntil(
        [] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_BURNINGEXPENTERLAYER); });
    wait(0.5);
    tapPicture("expedition/time");
    waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TIMERIFT); });
    wait(1);
  };
  reopenAt(5);
  layer = shown<TimeRiftLayer>();
  ASSERT_TRUE(layer && layer->box(5));
  // The box's silver rolls in; the overlay closes the reveal only once it stands.
  tapOn(layer->box(5));
  waitUntil([&] { return shown<NumberRunRandom>() != nullptr; });
  const auto reveal = shown<NumberRunRandom>();
  wait(0.5);
  EXPECT_FALSE(reveal->isCanRemove());
  stage.tap({20, 430});
  wait(0.2);
  EXPECT_TRUE(shown<NumberRunRandom>());
  waitUntil([&] { return reveal->isCanRemove(); });
  std::string digits;
  for (const auto& column : reveal->odometer()->columns()) {
    digits += std::to_string(column->middleEntry());
  }
  EXPECT_EQ(digits, "008000");
  stage.tap({20, 430});
  waitUntil([&] { return shown<NumberRunRandom>() == nullptr; });
  EXPECT_TRUE(Global::normalMgr()->timeRiftGetReward());

  // The tenth box fills the life board, the last spins in its item; each closes once it stands.
  const auto revealAndClose = [&]<class Reveal>(int box) {
    reopenAt(box);
    layer = shown<TimeRiftLayer>();
    ASSERT_TRUE(layer && layer->box(box));
    tapOn(layer->box(box));
    waitUntil([&] { return shown<Reveal>() != nullptr; });
    const auto shownReveal = shown<Reveal>();
    waitUntil([&] { return shownReveal->isCanRemove(); });
    stage.tap({20, 430});
    waitUntil([&] { return shown<Reveal>() == nullptr; });
    EXPECT_TRUE(Global::normalMgr()->timeRiftGetReward());
  };
  revealAndClose.operator()<ui::expedition::TimeriftLife>(10);
  revealAndClose.operator()<ui::expedition::ItemRandom>(15);
}

TEST_F(Expedition, ARiftStageIsFoughtByATeamAndItsBoxOpened) {
  enterAsVeteran();
  // A rift not yet begun; the veteran's band makes its three teams.
  auto& rift = sandbox.game->visit().character->runs.timeRift;
  rift.step = 0;
  rift.boxTaken = true;
  rift.heroes.clear();
  visitTheCaravanMaster();
  tapPicture("expedition/time");
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TIMERIFT); });
  wait(1);
  auto layer = shown<TimeRiftLayer>();
  ASSERT_TRUE(layer && layer->isBuilt());
  EXPECT_EQ(Global::normalMgr()->timeRiftCount(), 3);
  EXPECT_TRUE(layer->teamsButton()->isEnabled());

  // The stage's start offers the teams to fight; the first fights and wins.
  tapOn(layer->marker(1));
  waitFor(" (1/15)");
  tapPicture("combatui/start_combat");
  waitUntil([&] { return shown<TimeRiftCreateTeam>() != nullptr; });
  const auto teams = shown<TimeRiftCreateTeam>();
  EXPECT_TRUE(teams->isFight());
  tapOn(teams->rows()[0]->button());
  fightToTheEnd(Enums::SceneType_TimeLife);
  EXPECT_EQ(sandbox.game->visit().heard<server::request::RequestTimeRiftCombat>(), 1);
  tap("Return");
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_TIMERIFT); });
  wait(1);

  // Begun, the run's teams stay as they are; the won stage's box waits.
  layer = shown<TimeRiftLayer>();
  ASSERT_TRUE(layer && layer->box(1));
  EXPECT_EQ(rift.step, 1);
  EXPECT_FALSE(layer->teamsButton()->isEnabled());
  EXPECT_TRUE(layer->box(1)->isEnabled());
  tapOn(layer->box(1));
  waitFor("OK");
  tap("OK");
  waitUntil([&] { return layer->marker(2) && layer->marker(2)->isEnabled(); });
  EXPECT_TRUE(rift.boxTaken);
  EXPECT_EQ(sandbox.game->visit().heard<server::request::OpenTimeRiftBox>(), 1);
}

}  // namespace
}  // namespace pelor::test
