#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Quad.h"
#include "game/data/GameEvent.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "game/records/PushRechargeDB.h"
#include "game/records/PushRechargeInfoDB.h"
#include "tests/support/model/EventLog.h"
#include "tests/ui/hall/HallFixture.h"
#include "tests/ui/hall/overlay/TestWindow.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/bots/MovearoundController.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::ui::hall {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

std::vector<std::string> clipNames(const Ref<HallSceneUnit>& sprite) {
  std::vector<std::string> names;
  for (const auto& child : sprite->children()) {
    if (const auto clip = refCast<MovieClip>(child)) names.push_back(clip->symName());
  }
  return names;
}

class HallUnitsTest : public testing::Test, public HallFixture {
 protected:
  HallUnitsTest() {
    Common::seedRandom(7);
    director()->setHallPlayerPos(Point{300, 250});
  }

  Ref<HallSceneUnit> avatarOf(int entityId) const {
    for (const auto& each : avatars()) {
      if (each->unitData()->entityId == entityId) return each;
    }
    return nullptr;
  }
};

TEST_F(HallUnitsTest, AvatarsGrowAsTheyComeTowardTheViewerInTheMainCityOnly) {
  enterHall();
  const auto sprite = avatarSprite();
  for (const double y : {200.0, 300.0}) {
    avatar()->moveMgr()->moveTo({300, y});
    walk();
    EXPECT_DOUBLE_EQ(sprite->scaleX(), (y + 500) / 1000);
    // On foot the label stands 150 units of the body's size above the feet.
    EXPECT_DOUBLE_EQ(sprite->unitTitle()->pivotY(),
                     150 * sprite->scaleX() + sprite->unitTitle()->height());
  }
  EXPECT_DOUBLE_EQ(sprite->shadow()->scaleX(), 0.8 * 1.28);
  EXPECT_THAT(clipNames(sprite), ElementsAre("R_1008_Stand"));

  director()->handle_SceneInfoCity(2001);
  advance(0.1);
  avatar()->moveMgr()->moveTo({400, 300});
  walk();
  EXPECT_DOUBLE_EQ(avatarSprite()->scaleX(), 0.8);
}

TEST_F(HallUnitsTest, AMountedAvatarRidesWithItsOverlayAndCarriesItsLabelHigher) {
  player()->MountLevel = 5;
  enterHall();
  const auto sprite = avatarSprite();
  EXPECT_THAT(clipNames(sprite), ElementsAre("M_5_Stand", "R_1008_M_Stand", "M_5_Stand_Overlay"));
  EXPECT_EQ(avatar()->speed(), 2700);
  EXPECT_DOUBLE_EQ(sprite->nameLabelBasePos(), 190);

  avatar()->moveMgr()->moveTo({100, 250});
  advance(0.2);
  EXPECT_THAT(clipNames(sprite), ElementsAre("M_5_Walk", "R_1008_M_Walk", "M_5_Walk_Overlay"));
  EXPECT_EQ(sprite->mountOverlay()->scaleX(), -1);
  walk();
  // It stops facing the way it walked.
  EXPECT_TRUE(sprite->facesLeft());

  server.push().UpdateMountLevel(1, 0);
  advance(0.1);
  EXPECT_THAT(clipNames(sprite), ElementsAre("R_1008_Stand"));
  EXPECT_EQ(avatar()->speed(), 1800);
  EXPECT_DOUBLE_EQ(sprite->nameLabelBasePos(), 150);
}

// The label and badge stand at a height of each mount level, and the king's war shows riders at 1.2
// times their size in windows that leave them fixed room: in the final 270 units from the feet to
// the window's top, in the flower pane 345 to its top with the explanation line ending 80 units
// down. The art of the sample world draws every rider, wings and the mage's hat included, under its
// label and within that room, and just below the label where the room allows: neither covered by a
// title nor far under it. The highest labels stand higher than the room, so the fliers' riders sit
// as high as it lets them.
TEST_F(HallUnitsTest, EveryMountLevelSeatsItsRiderUnderItsLabelAndWithinTheKingsWarsRoom) {
  constexpr double kingsWarRoom = std::min(270.0, 345.0 - 80.0) / 1.2;
  for (int level = 2; level < static_cast<int>(HallSceneUnit::MOUNT_HEIGHT.size()); ++level)
    sheets.add(SheetMountData{.ID = level, .Speed = 2000 + 100 * level});
  enterHall();
  for (const int shape : {1007, 1008}) {
    for (int level = 0; level < static_cast<int>(HallSceneUnit::MOUNT_HEIGHT.size()); ++level) {
      SCOPED_TRACE(testing::Message() << "shape " << shape << ", mount level " << level);
      player()->MountLevel = level;
      const auto unit = CommonScene::getUnitData({100, 300});
      unit->shape = shape;
      unit->setJuggler(hall()->sceneJuggler());
      const auto figure = make<HallSceneUnit>();
      figure->attach(unit);
      advance(0.2);
      ASSERT_TRUE(figure->roleMC());
      EXPECT_EQ(static_cast<bool>(figure->mountRoleMC()), level > 1);
      double top = 0;
      for (const auto& clip : {figure->roleMC(), figure->mountRoleMC(), figure->mountOverlay()}) {
        if (clip) top = std::min(top, clip->boundsIn(*figure).y);
      }
      const double drawn = -top;
      const double label = figure->nameLabelBasePos();
      EXPECT_LE(drawn, label + 4);
      EXPECT_LE(drawn, kingsWarRoom);
      EXPECT_GE(drawn, std::min(label, kingsWarRoom) - 26);
      figure->dispose();
    }
  }
}

TEST_F(HallUnitsTest, ADesignationShowsAsABadgeOverTheLabel) {
  player()->DesignationId = 1;
  enterHall();
  const auto sprite = avatarSprite();
  ASSERT_TRUE(sprite->designationImg());
  EXPECT_EQ(sprite->designationImg()->symName(), "des1");
  EXPECT_EQ(sprite->childIndex(sprite->designationImg()), sprite->numChildren() - 1);
  ASSERT_GT(sprite->unitTitle()->height(), 0);
  EXPECT_DOUBLE_EQ(sprite->designationImg()->pivotY(), 150 + 50 + sprite->unitTitle()->height());

  data()->updateDesigationId(2);
  ASSERT_TRUE(sprite->designationImg());
  EXPECT_EQ(sprite->designationImg()->symName(), "des2");
  data()->updateDesigationId(0);
  EXPECT_FALSE(sprite->designationImg());
}

// The tower and the canyon show the player's figure without a label: its title stands just over
// the figure, on foot as on a mount, and not at the label's height, which would leave a flier's
// title floating high over its head.
TEST_F(HallUnitsTest, WithoutALabelTheBadgeStandsJustOverTheFigure) {
  player()->DesignationId = 1;
  enterHall();
  for (const int mountLevel : {0, 4, 13}) {
    player()->MountLevel = mountLevel;
    const auto unit = CommonScene::getUnitData({100, 300});
    unit->setJuggler(hall()->sceneJuggler());
    const auto figure = make<HallSceneUnit>();
    figure->attach(unit);
    advance(0.2);
    ASSERT_TRUE(figure->designationImg()) << mountLevel;
    EXPECT_FALSE(figure->unitTitle());
    const Rect badge = figure->designationImg()->boundsIn(*figure);
    double top = figure->roleMC()->boundsIn(*figure).y;
    if (figure->mountRoleMC()) top = std::min(top, figure->mountRoleMC()->boundsIn(*figure).y);
    EXPECT_NEAR(badge.bottom(), top - 2, 0.01) << mountLevel;
    EXPECT_GT(badge.height, 0);
    figure->dispose();
  }
}

TEST_F(HallUnitsTest, TheCitysPlayersWanderAsNumberedAvatarsWithoutThePlayer) {
  enterHall();
  answerCityPlayers({cityPlayer(EntityId{11}, 0), cityPlayer(playerId),
                     cityPlayer(EntityId{12}, 1, 5), cityPlayer(EntityId{13}, 1, 99)});
  const auto first = avatarOf(1);
  const auto second = avatarOf(2);
  const auto third = avatarOf(3);
  ASSERT_TRUE(first && second && third);
  EXPECT_FALSE(avatarOf(4));
  EXPECT_EQ(first->unitData()->shape, 1008);
  EXPECT_EQ(second->unitData()->shape, 1007);
  EXPECT_EQ(first->unitData()->speed(), 1800);
  EXPECT_EQ(second->unitData()->speed(), 2700);
  EXPECT_THAT(clipNames(second), ElementsAre("M_5_Stand", "R_1007_M_Stand", "M_5_Stand_Overlay"));
  // A mount level that the game does not know shows the avatar on foot.
  EXPECT_EQ(third->unitData()->speed(), 1800);
  EXPECT_THAT(clipNames(third), ElementsAre("R_1007_Stand"));
  for (const auto& sprite : {first, second, third}) {
    const Point at = sprite->unitData()->pos;
    EXPECT_TRUE(at.x >= 0 && at.x < 1990 && at.y >= 150 && at.y < 300);
    EXPECT_EQ(sprite->unitData()->roleLevel, 5);
    EXPECT_TRUE(sprite->unitTitle());
  }

  // Within ten seconds each one sets out, and within thirty more it sets out again.
  std::vector<Point> placed;
  for (const auto& sprite : {first, second, third}) placed.push_back(sprite->unitData()->pos);
  advance(40);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_NE(avatarOf(static_cast<int>(i) + 1)->unitData()->moveMgr()->position(), placed[i]);
  }
}

TEST_F(HallUnitsTest, AMountOfItsOwnPackRidesAndALevelBeyondTheHeightsWalks) {
  // The sheet knows level 16, but the heights stop at 15.
  sheets.add<SheetMountData>({{.ID = 6, .Speed = 2900}, {.ID = 16, .Speed = 3100}});
  struct Case {
    int level;
    std::vector<std::string> clips;
    double labelBase;
  };
  const std::vector<Case> cases = {
      {6, {"M_6_Stand", "R_1007_M_Stand", "M_6_Stand_Overlay"}, 206},
      {16, {"R_1007_Stand"}, 150},
  };
  enterHall();
  RecordList<CityPlayerDB> players;
  for (const auto& each : cases) {
    players.push_back(
        cityPlayer(EntityId{static_cast<std::uint64_t>(20 + each.level)}, 1, each.level));
  }
  answerCityPlayers(players);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].level);
    const auto sprite = avatarOf(static_cast<int>(i) + 1);
    ASSERT_TRUE(sprite);
    EXPECT_THAT(clipNames(sprite), ElementsAreArray(cases[i].clips));
    EXPECT_DOUBLE_EQ(sprite->unitTitle()->pivotY(),
                     cases[i].labelBase * sprite->scaleX() + sprite->unitTitle()->height());
  }
}

TEST_F(HallUnitsTest, AFreshListCreatesTheAvatarsAtOnceAndALateOneIsIgnored) {
  enterHall();
  answerCityPlayers({cityPlayer(EntityId{11})});
  hall()->enableBot();
  EXPECT_TRUE(avatarOf(1));
  EXPECT_EQ(hall()->bots()->controller()->bots().size(), 1U);

  advance(31);
  const auto manager = make<BotManager>();
  manager->init(director());
  manager->dispose();
  answerCityPlayers({cityPlayer(EntityId{11}), cityPlayer(EntityId{12})});
  EXPECT_EQ(avatars().size(), 2U);
}

TEST_F(HallUnitsTest, ARechargeOfferOpensItsWindowOnTheFirstVisitOfTheRunOnly) {
  WindowTable::provide<test::StandInWindow>(WindowIds::WINDOW_VIP_LAYER);
  server.push().UpdatePushRechargeInfo(test::record<PushRechargeDB>([this](PushRechargeDB& offer) {
    offer.StartTime = now() - 60;
    offer.EndTime = now() + 3600;
    offer.Info = {test::record<PushRechargeInfoDB>([](PushRechargeInfoDB& goods) {
      goods.GoodsId = 1;
      goods.MaxGold = -1;
      goods.LimitTimes = 1;
    })};
  }));
  ASSERT_TRUE(Global::activityMgr()->pushRecharge());
  enterHall();
  // The VIP window comes as a pop-up.
  ASSERT_EQ(PopUpManager::popUps().size(), 1U);
  PopUpManager::removePopUp(PopUpManager::popUps().back());
  settle();

  hall()->dispose();
  director()->removSceneCity();
  enterHall();
  EXPECT_TRUE(avatar());
  EXPECT_THAT(PopUpManager::popUps(), IsEmpty());
}

TEST_F(HallUnitsTest, NpcsShowAPlateOnlyWhenTheirFeatureOrShopIsOpen) {
  enterHall();
  EXPECT_TRUE(npc(9)->textName());
  EXPECT_EQ(npc(9)->textName()->symName(), "text");
  EXPECT_FALSE(npc(7)->textName());
  EXPECT_FALSE(npc(6)->textName());
  // A closed shop whose VIP level the player lacks shows none, until the level comes.
  EXPECT_FALSE(npc(11)->textName());
  server.push().VipLevelUpdated(8);
  ASSERT_TRUE(npc(11)->textName());
  EXPECT_EQ(npc(11)->textName()->symName(), "text_d");
  server.push().ChangeShopState(test::record<MarketStateDB>([](MarketStateDB& shop) {
    shop.Type = 2;
    shop.MarketState = MarketStateDB::open;
  }));
  ASSERT_TRUE(npc(11)->textName());
  EXPECT_EQ(npc(11)->textName()->symName(), "text");
  // An opening for a while whose time has already run out is a closed shop.
  server.push().ChangeShopState(test::record<MarketStateDB>([&](MarketStateDB& shop) {
    shop.Type = 2;
    shop.MarketState = MarketStateDB::openForATime;
    shop.MarketCloseTime = now() - 1;
  }));
  ASSERT_TRUE(npc(11)->textName());
  EXPECT_EQ(npc(11)->textName()->symName(), "text_d");
}

TEST_F(HallUnitsTest, AWalkToAnOpenNpcPlaysItsClickOnItAlone) {
  enterHall();
  hall()->playerMoveToNPC(9, {});
  EXPECT_TRUE(npc(9)->clickClip());
  EXPECT_FALSE(npc(13)->clickClip());
  advance(1);
  EXPECT_FALSE(npc(9)->clickClip());

  hall()->playerMoveToNPC(7, {});
  EXPECT_FALSE(npc(7)->clickClip());
}

// The player's own name and title keep off a quest mark by an unseen box that its figure keeps on
// the mark: the elder, whose pack bears one over her head, keeps it there, taking no touches; a
// figure whose pack bears none keeps no box, in either city, and a city's switch takes the boxes
// away with their figures. A gate keeps one on its sign, where a tap takes the road: Brightwater's
// beside the gate, right of where the player comes back through it, the harbour's at its foot.
TEST_F(HallUnitsTest, OnlyAFigureThatBearsAQuestMarkKeepsAnUnseenBoxOverIt) {
  enterHall();
  const auto strayBoxes = [](const NPCSceneUnit& figure) {
    return std::ranges::count_if(figure.children(), [](const auto& child) {
      return refCast<Quad>(child) && !child->visible();
    });
  };
  const auto signAt = [](const NPCSceneUnit& figure) {
    EXPECT_FALSE(figure.questMark());
    EXPECT_FALSE(figure.sign()->visible());
    EXPECT_FALSE(figure.sign()->touchable());
    const Rect board = figure.sign()->boundsIn(figure);
    EXPECT_NEAR(board.width, 103, 3) << "its board, from end to end";
    EXPECT_NEAR(board.y, -20, 1);
    EXPECT_NEAR(board.bottom(), 1, 1);
    return board.center().x;
  };
  for (const auto& figure : npcs()) {
    SCOPED_TRACE(figure->npcData()->ID);
    if (figure->npcData()->ID == 6) {
      ASSERT_TRUE(figure->sign());
      EXPECT_NEAR(signAt(*figure), 139, 1);
      EXPECT_EQ(strayBoxes(*figure), 1);
      continue;
    }
    EXPECT_FALSE(figure->sign());
    if (figure->npcData()->ID != 7) {
      EXPECT_FALSE(figure->questMark());
      EXPECT_EQ(strayBoxes(*figure), 0);
      continue;
    }
    const auto& mark = figure->questMark();
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->visible());
    EXPECT_FALSE(mark->touchable());
    EXPECT_EQ(strayBoxes(*figure), 1);
    const Rect box = mark->globalBounds();
    const Point feet = figure->localToGlobal({0, 0});
    EXPECT_NEAR(box.center().x, feet.x, 1) << "over her head";
    ASSERT_TRUE(figure->roleMC());
    EXPECT_LT(box.bottom(), figure->roleMC()->globalBounds().y + box.height) << "at its top";
  }
  EXPECT_EQ(questMarksIn(*hall()->unitLayer(), *hall()).size(), 1U);

  enterHall(2001);
  for (const auto& figure : npcs()) {
    EXPECT_FALSE(figure->questMark()) << figure->npcData()->ID;
    EXPECT_EQ(figure->sign() != nullptr, figure->npcData()->ID == 16) << figure->npcData()->ID;
    if (figure->sign()) {
      EXPECT_NEAR(signAt(*figure), 0, 1);
    }
  }
  EXPECT_THAT(questMarksIn(*hall()->unitLayer(), *hall()), IsEmpty());
}

}  // namespace
}  // namespace pelor::ui::hall
