#include <algorithm>
#include <optional>

#include "assets/res/fle/MovieClip.h"
#include "engine/render/Geometry.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ClimbLevelRankDB.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/tour/Tour.h"
#include "ui/climb/ClimbFlyIconEffect.h"
#include "ui/climb/ClimbLayer.h"
#include "ui/climb/ClimbMonster.h"
#include "ui/climb/ClimbRankPane.h"
#include "ui/climb/ClimbRulePane.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::climb::ClimbLayer;
using ui::climb::ClimbRankPane;
using ui::climb::ClimbRulePane;

/// The climbing tower on a floor, at its top and with a floor's reward flying in, its rules and
/// its ranking.
class ClimbTour : public Tour {
 protected:
  ClimbTour() { WindowTable::provide<ClimbLayer>(WindowIds::WINDOW_CLIMBLAYER); }

  Ref<ClimbLayer> openAt(int passed, int best, std::optional<int> rewards = {},
                         RecordList<ResourceDB> prizes = {}) {
    const auto record = newPlayer();
    record->Name = "Ann";
    record->ClimbLevelTotalSerial = best;
    // A rider who bears a title, whose badge stands over the head.
    if (titled_) {
      record->DesignationId = 1;
      record->MountLevel = mountLevel_;
    }
    enter(record);
    server.push().UpdateOneBagItem(ItemDB::Item(Enums::ITEMID_SWEEP, 4), 0);
    if (!prizes.empty()) Global::normalMgr()->setClimbGlobReward(prizes);
    if (rewards) {
      RecordList<ResourceDB> list = {ResourceDB::create(Enums::eResourceType_Gold, 30),
                                     ResourceDB::create(Enums::eResourceType_Money, 6000)};
      for (int i = 2; i < *rewards; ++i)
        list.push_back(ResourceDB::create(Enums::eResourceType_Item, 1, Enums::ITEMID_SWEEP));
      Global::normalMgr()->setClimbGlobReward(list);
    }
    windows()->open(WindowIds::WINDOW_CLIMBLAYER);
    advance(0.5);
    server.take<request::RequestClimbInfo>().reply(passed, {}, nullptr, nullptr);
    advance(1.5);
    return findAll<ClimbLayer>(frame).front();
  }

  /// Opens the tower before the boss of a floor, and checks that his figure keeps clear of the
  /// figure of the level before his for two seconds of their stance.
  void expectBossClear(int floor) {
    const auto tower = openAt(floor * 5 - 2, floor * 5 - 2);
    const auto& monsters = tower->monsters();
    ASSERT_EQ(monsters.size(), 2u) << floor;
    for (int moment = 0; moment < 8; ++moment) {
      const Rect before = monsters[0]->figure()->globalBounds();
      const Rect boss = monsters[1]->figure()->globalBounds();
      EXPECT_TRUE(boss.intersection(before).isEmpty())
          << "floor " << floor << ", at " << moment * 0.25 << " s";
      advance(0.25);
    }
  }

  bool titled_ = false;
  int mountLevel_ = 4;
};

TEST_P(ClimbTour, FirstFloor) {
  openAt(0, 0);
  picture("climb-first-floor");
}

// The heading of a floor of two figures: "Floor 10", its 1 as close to the 0 as the word to the 1.
TEST_P(ClimbTour, TenthFloor) {
  openAt(45, 45);
  picture("climb-tenth-floor");
}

TEST_P(ClimbTour, FloorToSweep) {
  titled_ = true;
  openAt(7, 20);
  picture("climb-sweep");
}

// The highest mounts fly, their riders high over the floor, the title just over the figure and
// below the floor's band, on the highest stand point also at 16:9.
TEST_P(ClimbTour, OnAFlyingMount) {
  titled_ = true;
  mountLevel_ = 13;
  openAt(7, 20);
  const auto avatar = findAll<HallSceneUnit>(frame).at(0);
  const auto band = findAll<DrawThreeLine>(frame).at(0);
  ASSERT_TRUE(avatar->designationImg() && avatar->mountRoleMC());
  // Through two seconds of its hovering.
  for (int moment = 0; moment < 8; ++moment) {
    const Rect badge = avatar->designationImg()->globalBounds();
    EXPECT_GE(badge.y, band->globalBounds().bottom()) << moment;
    const double top =
        std::min(avatar->roleMC()->globalBounds().y, avatar->mountRoleMC()->globalBounds().y);
    EXPECT_LE(badge.bottom(), top) << moment;
    EXPECT_GT(badge.bottom(), top - 10) << "just over the figure, at " << moment;
    advance(0.25);
  }
  picture("climb-flying-mount");
}

// Old Tusk, the boss of floors 2, 6 and 10, drawn larger for the floor's reward, stands in front
// of the level before his and clear of it, through his stance.
TEST_P(ClimbTour, OldTuskOnTheLastFloor) {
  expectBossClear(10);
  picture("climb-last-boss");
}

TEST_P(ClimbTour, OldTuskOnTheSecondFloor) {
  expectBossClear(2);
}

TEST_P(ClimbTour, OldTuskOnTheSixthFloor) {
  expectBossClear(6);
}

TEST_P(ClimbTour, Climbed) {
  openAt(50, 50);
  picture("climb-climbed");
}

TEST_P(ClimbTour, FloorReward) {
  openAt(10, 10, 7);
  advance(8);
  picture("climb-floor-reward");
}

// The top floor's reward: counts of ones among other digits, each digit as close as the next.
TEST_P(ClimbTour, FinalReward) {
  openAt(50, 50, {},
         {ResourceDB::create(Enums::eResourceType_Gold, 110),
          ResourceDB::create(Enums::eResourceType_Money, 11010),
          ResourceDB::create(Enums::eResourceType_Item, 11, Enums::ITEMID_SWEEP)});
  advance(8);
  picture("climb-final-reward");
}

// The idle box's preview of the floor's reward: every prize of it, with its count.
TEST_P(ClimbTour, FloorPrizes) {
  const auto tower = openAt(0, 0);
  tap(tower->rewardBox()->box()->globalBounds().center());
  advance(0.5);
  picture("climb-floor-prizes");
  const auto cards = findAll<RewardPane>(stage.get());
  ASSERT_EQ(cards.size(), 1u);
  // Gold, silver and sweep tickets.
  EXPECT_EQ(findAll<IconBase>(cards.front()).size(), 3u);
}

TEST_P(ClimbTour, Rules) {
  openAt(3, 3);
  windows()->popUp(make<ClimbRulePane>());
  picture("climb-rules");
}

TEST_P(ClimbTour, Ranks) {
  openAt(3, 12);
  windows()->popUp(make<ClimbRankPane>());
  advance(0.3);
  RecordList<ClimbLevelRankDB> ranked;
  int best = 40;
  for (const char* name : {"Rowan", "Maelis", "Orrun", "Ysolt", "Tavi"}) {
    const auto entry = make<ClimbLevelRankDB>();
    entry->Name = name;
    entry->Level = best;
    entry->RoleId = best % 2;
    entry->SerialId = best;
    best -= 6;
    ranked.push_back(entry);
  }
  server.take<request::RequestClimbRanks>().reply(9, ranked);
  picture("climb-ranks");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, ClimbTour, testing::Values(450, 600));

}  // namespace pelor::test
