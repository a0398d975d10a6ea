#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/ItemDB.h"
#include "game/records/LevelStarDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "tests/tour/Tour.h"
#include "ui/guide/HelpManager.h"
#include "ui/level/LevelDescPane.h"
#include "ui/level/LevelLayer.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/OnHookPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::level::LevelDescPane;
using ui::level::LevelLayer;

Ref<LevelStarDB> stars(int id, int count) {
  return record<LevelStarDB>([&](auto& it) { it.Id = id, it.Star = count; });
}

Ref<EliteLevelDB> elite(int id, int combats) {
  return record<EliteLevelDB>([&](auto& it) { it.Id = id, it.CombatTimes = combats; });
}

Ref<ResourceDB> item(int id, int count = 1) {
  return ResourceDB::create(Enums::eResourceType_Item, count, id);
}

/// A player half way through the fen, who has won the first elite level and spent its tries.
void enterMidway(Tour& tour) {
  auto player = TestModel::newPlayer();
  player->MaxNormalDungeonId = 7;
  player->MaxEliteDungeonId = 10000;
  player->VipLevel = 4;
  player->Gold = 500;
  player->Power = 90;
  player->ItemList = {record<ItemDB>([](auto& it) { it.Id = 13, it.Num = 6; })};
  tour.enter(player);
  tour.server.push().InitLevelsInfo({stars(1, 3), stars(2, 3), stars(3, 2), stars(4, 3),
                                     stars(5, 1), stars(6, 3), stars(7, 3), stars(10000, 3)},
                                    {elite(10000, 3)}, {});
  WindowTable::provide<LevelLayer>(WindowIds::WINDOW_LEVELLAYER);
}

TEST_P(Tour, CampaignMap) {
  enterMidway(*this);
  windows()->open(WindowIds::WINDOW_LEVELLAYER);
  picture("campaign-fen");
  windows()->open(WindowIds::WINDOW_LEVELLAYER,
                  make<LevelWindowData>(3, LevelWindowData::PLAY_ANIMATION));
  picture("campaign-greenmarch");
  windows()->open(WindowIds::WINDOW_LEVELLAYER, make<LevelWindowData>(10000));
  advance(1);
  picture("campaign-elite-greenmarch");
  windows()->open(WindowIds::WINDOW_LEVELLAYER, make<LevelWindowData>(10003));
  advance(1);
  picture("campaign-elite-fen");
}

// The guide's step at the first flag of a new player's map, beside the map's own arrow.
TEST_P(Tour, CampaignGuide) {
  enter();
  player()->NewbieGuideStep = SheetHelpData::findByActionId(14)->ID - 1;
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  WindowTable::provide<LevelLayer>(WindowIds::WINDOW_LEVELLAYER);
  windows()->open(WindowIds::WINDOW_LEVELLAYER);
  advance(1);
  picture("campaign-guide");
}

// Back from the first fight, the guide points at the close button alone: the map's own mark over
// the next flag must not read as a second pointer.
TEST_P(Tour, CampaignGuideBackToTown) {
  auto record = TestModel::newPlayer();
  record->MaxNormalDungeonId = 1;
  record->NewbieGuideStep = SheetHelpData::findByActionId(23)->ID - 1;
  enter(record);
  server.push().InitLevelsInfo({stars(1, 3)}, {}, {});
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  WindowTable::provide<LevelLayer>(WindowIds::WINDOW_LEVELLAYER);
  windows()->open(WindowIds::WINDOW_LEVELLAYER);
  advance(1);
  picture("campaign-guide-back-to-town");
}

TEST_P(Tour, LevelPopUp) {
  enterMidway(*this);
  windows()->open(WindowIds::WINDOW_LEVELLAYER,
                  make<LevelWindowData>(5, LevelWindowData::OPEN_WINDOW_DESC));
  picture("level-boss");
  PopUpManager::removeAll();
  LevelDescPane::show(10000, nullptr);
  picture("level-elite-spent");
  // A level of the second chapter, whose words name its foes.
  PopUpManager::removeAll();
  LevelDescPane::show(8, nullptr);
  picture("level-fen");
  // An elite level of the fen, whose foes are of about the level of the band that takes it.
  PopUpManager::removeAll();
  LevelDescPane::show(10004, nullptr);
  picture("level-elite-fen");
}

TEST_P(Tour, SweepResult) {
  enterMidway(*this);
  windows()->open(WindowIds::WINDOW_LEVELLAYER,
                  make<LevelWindowData>(2, LevelWindowData::OPEN_WINDOW_DESC));
  settle();
  tap("Sweep 10");
  tap("OK");
  RecordList<SweepResource> runs;
  for (int i = 0; i < 10; ++i) {
    runs.push_back(record<SweepResource>([&](auto& it) {
      it.exp = 45, it.money = 240;
      if (i % 3 == 0) it.items = {item(1006), item(21, 2)};
    }));
  }
  server.take<request::SweepLevel>().reply(0, runs, {item(13), item(22)});
  advance(1.2);
  picture("sweep-runs");
  advance(10);
  picture("sweep-finished");
}

// A sweep of one run opens scrolled to its newest block; dragged back to its top, the run's title
// stands whole inside the pane, and OK is reached by dragging down again.
TEST_P(Tour, SweepOfOneRunDraggedBackToItsTop) {
  enterMidway(*this);
  windows()->open(WindowIds::WINDOW_LEVELLAYER,
                  make<LevelWindowData>(2, LevelWindowData::OPEN_WINDOW_DESC));
  settle();
  tap("Sweep");
  RecordList<SweepResource> runs{record<SweepResource>([&](auto& it) {
    it.exp = 150, it.money = 600;
    it.items = {item(1006), item(22)};
  })};
  server.take<request::SweepLevel>().reply(0, runs, {item(13)});
  advance(10);
  const auto blocks = findAll<ScrollContainer>(findAll<OnHookPane>(stage.get()).at(0)).at(0);
  for (int i = 0; i < 2; ++i) {
    stage.drag({400, 120}, {400, 420}, 0);
    advance(1);
  }
  EXPECT_GE(findText(Lang::GetReward())->globalBounds().y, blocks->globalBounds().y);
  picture("sweep-dragged-top");
}

}  // namespace
}  // namespace pelor::test
