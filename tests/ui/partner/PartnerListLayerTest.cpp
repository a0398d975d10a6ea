#include <gmock/gmock.h>

#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/PartnerDropPane.h"
#include "ui/partner/PartnerListLayer.h"
#include "ui/partner/RoleContent.h"
#include "ui/partner/RoleIconCell.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using ui::partner::PartnerListLayer;
using ui::partner::RoleContent;

// Heroes of the sample world that a newcomer lacks, with their factions and the soul stones that
// summon them: 30 for two stars, 10 for one.
constexpr int orrun = 104;  // Horde, 30
constexpr int ysolt = 105;  // Alliance, 10
constexpr int skerry = 106;
constexpr int hesk = 107;   // Horde, 30
constexpr int dagna = 110;  // Horde, 10

int soulOf(int roleId) {
  return SheetPartnerInfoData::findByPK(roleId)->SoulStoneID;
}

/// Stands in for the hero window, to see what it is opened with.
class HeroWindow : public GameWindows {
 public:
  static inline Value shownWith;
  static inline ReturnChain chain;
  void setData(Value data) override { shownWith = data; }

 protected:
  void initialize() override { chain = lastAction(); }
};

/// Stands in for the campaign map and the gamble, to see what they are opened with.
class OtherWindow : public GameWindows {
 public:
  static inline Value shownWith;
  static inline ReturnChain chain;
  void setData(Value data) override { shownWith = data; }

 protected:
  void initialize() override { chain = lastAction(); }
};

class HeroList : public testing::Test, public TestUi {
 protected:
  HeroList() {
    WindowTable::provide<PartnerListLayer>(WindowIds::WINDOW_PARTNERLIST);
    WindowTable::provide<HeroWindow>(WindowIds::WINDOW_PARTNER);
    WindowTable::provide<OtherWindow>(WindowIds::WINDOW_LEVELLAYER);
    WindowTable::provide<OtherWindow>(WindowIds::WINDOW_GAMEBLEPARTNER);
    OtherWindow::shownWith = {};
    PartnerListLayer::LastPostion = 0;
    HeroWindow::shownWith = {};
    const auto player = newPlayer();
    player->Money = 50'000;
    enter(player, {sampleHero(brannoc, 10, 1, 3), sampleHero(maelis, 12, 2, 1),
                   sampleHero(tavi, 10, 1, 4)});
  }

  void give(int itemId, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(itemId, count), 0);
    settle();
  }

  void open(ReturnChain chain = {}) {
    windows()->open(WindowIds::WINDOW_PARTNERLIST, {}, std::move(chain));
    settle();
  }

  Ref<PartnerListLayer> window() const { return findAll<PartnerListLayer>(frame).at(0); }

  static std::vector<int> idsOf(const Ref<RoleContent>& grid) {
    std::vector<int> ids;
    for (const auto& cell : grid->cells()) ids.push_back(cell->role()->RoleId);
    return ids;
  }

  Ref<ui::partner::RoleIconCell> cellOf(int roleId) const {
    for (const auto& grid : {window()->playerList(), window()->notOwnedList()}) {
      for (const auto& cell : grid->cells()) {
        if (cell->role()->RoleId == roleId) return cell;
      }
    }
    return {};
  }

  bool revealShown() const { return !findAll<PartnerRewardEffect>(stage.get()).empty(); }
};

TEST_F(HeroList, SummonableHeroesLeadTheOwnedOnesAndTheRestFollowByProgress) {
  give(soulOf(ysolt), 10);
  give(soulOf(dagna), 12);
  give(soulOf(orrun), 15);
  give(soulOf(hesk), 15);
  give(soulOf(skerry), 1);
  open();
  // Summonable in sheet order; then owned by level, quality and score.
  EXPECT_THAT(idsOf(window()->playerList()), ElementsAre(ysolt, dagna, maelis, tavi, brannoc));
  // Half of 30 for Orrun and Hesk, the lower id first; the rest with nothing held by id.
  EXPECT_THAT(idsOf(window()->notOwnedList()),
              ElementsAre(orrun, hesk, skerry, 6, 9, 10, 17, 108, 109, 111, 112, 113, 114, 115));
  EXPECT_TRUE(cellOf(ysolt)->hasRedDot());
  EXPECT_FALSE(cellOf(orrun)->hasRedDot());
  EXPECT_TRUE(shows("15/30"));
  EXPECT_TRUE(shows("Summon now"));

  tap("Horde");
  EXPECT_THAT(idsOf(window()->playerList()), ElementsAre(dagna));
  EXPECT_THAT(idsOf(window()->notOwnedList()), ElementsAre(orrun, hesk, skerry, 17, 113));
  // Tavi is neither of the Alliance nor of the Horde.
  tap("Alliance");
  EXPECT_THAT(idsOf(window()->playerList()), ElementsAre(ysolt, maelis, brannoc));
}

TEST_F(HeroList, TheFirstRowsRedDotShowsWholeInTheList) {
  give(soulOf(ysolt), 10);
  open();
  const auto first = window()->playerList()->cells().at(0);
  ASSERT_EQ(first->role()->RoleId, ysolt);
  ASSERT_TRUE(first->redDot());
  const Rect dot = first->redDot()->globalBounds();
  ASSERT_FALSE(dot.isEmpty());
  const auto lists = findAll<ScrollContainer>(window().get());
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(dot.intersection(lists[0]->globalBounds()), dot);
}

TEST_F(HeroList, AHeroThatNeedsNoSoulStonesCanBeSummonedWithoutADotOrANaN) {
  auto free = *SheetPartnerInfoData::findByPK(skerry);
  free.SummonNeedsSoulStone = 0;
  sheets.add(free);
  open();
  EXPECT_EQ(idsOf(window()->playerList()).front(), skerry);
  EXPECT_FALSE(cellOf(skerry)->hasRedDot());
  EXPECT_EQ(ui::partner::summonProgress(*cellOf(skerry)->role()), 0);
  tap(cellOf(skerry));
  EXPECT_TRUE(shows("Summoning this hero costs 30000 silver"));
}

TEST_F(HeroList, ASummonIsSentOnceAndItsRevealWaitsForTheReply) {
  give(soulOf(ysolt), 10);
  open();
  tap(cellOf(ysolt));
  tap("OK");
  // Asked again while the first is on its way, and confirmed.
  tap(cellOf(ysolt));
  tap("OK");
  server.flush();
  EXPECT_THAT(server.requests(), ElementsAre("SummonPartner"));
  auto summon = server.take<request::SummonPartner>();
  EXPECT_EQ(summon.RoleID, ysolt);
  // The new hero comes by push before the reply, and rebuilds the grids.
  server.push().AddPartner(sampleHero(ysolt));
  settle();
  EXPECT_THAT(idsOf(window()->playerList()), testing::Contains(ysolt));
  EXPECT_FALSE(revealShown());
  summon.reply(0);
  settle();
  EXPECT_TRUE(revealShown());
}

TEST_F(HeroList, ASummonAnsweredAfterTheListHasClosedRevealsNothing) {
  give(soulOf(ysolt), 10);
  open();
  tap(cellOf(ysolt));
  tap("OK");
  auto summon = server.take<request::SummonPartner>();
  windows()->closeWindow();
  settle();
  server.push().AddPartner(sampleHero(ysolt));
  summon.reply(0);
  settle();
  EXPECT_FALSE(revealShown());
}

TEST_F(HeroList, ARefusedOrUnaffordableSummonChangesNothing) {
  give(soulOf(ysolt), 10);
  open();
  tap(cellOf(ysolt));
  tap("OK");
  server.take<request::SummonPartner>().reply(-2);
  settle();
  EXPECT_TRUE(shows("Not enough soul stones to summon this hero."));
  EXPECT_FALSE(revealShown());

  player()->Money = 9'999;
  tap(cellOf(ysolt));
  tap("OK");
  server.flush();
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  EXPECT_TRUE(shows("Not enough silver"));
}

TEST_F(HeroList, AnOwnedHeroOpensTheHeroWindowWithTheListBehindIt) {
  open({{WindowIds::WINDOW_TASK, Value(7)}});
  tap(cellOf(maelis));
  const auto record = HeroWindow::shownWith.as<Ref<ComposeDate>>();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->role, Global::roleMgr()->getRoleById(maelis));
  ASSERT_EQ(HeroWindow::chain.size(), 2u);
  EXPECT_EQ(HeroWindow::chain[0].id, WindowIds::WINDOW_PARTNERLIST);
  EXPECT_EQ(HeroWindow::chain[1].id, WindowIds::WINDOW_TASK);
  EXPECT_TRUE(HeroWindow::chain[1].data.isAbsent());
}

TEST_F(HeroList, ASlotThatTheBagCanFillGivesARedDotUnlessTheHeroIsTooLow) {
  // At quality 1 the first slot takes the Militia Dagger of level 1; from quality 3 on the Moonlit
  // Blades of level 20, which Brannoc at level 10 cannot wear yet.
  give(1005, 1);
  give(1017, 1);
  open();
  EXPECT_TRUE(cellOf(maelis)->hasRedDot());
  EXPECT_FALSE(cellOf(brannoc)->hasRedDot());
  // An open list does not follow the bag.
  give(1005, -1);
  EXPECT_TRUE(cellOf(maelis)->hasRedDot());
  windows()->closeWindow();
  settle();
  open();
  EXPECT_FALSE(cellOf(maelis)->hasRedDot());
}

TEST_F(HeroList, AHeroShortOfStonesShowsWhereTheyComeFromAndLeadsThere) {
  // Dagna's stones come from Boar Thicket, level 4, which is not passed yet.
  open();
  tap("Horde");
  tap(cellOf(dagna));
  EXPECT_TRUE(shows("You have 0"));
  const auto level = [&] {
    for (const auto& label : findAll<GameLabel>(stage.get())) {
      if (label->text().find("Boar Thicket") != std::string::npos) return label;
    }
    throw Error("Boar Thicket is not shown");
  };
  tap(level());
  EXPECT_TRUE(shows("Pass this level first."));
  EXPECT_TRUE(OtherWindow::shownWith.isAbsent());

  player()->MaxNormalDungeonId = 5;
  tap(level());
  const auto map = OtherWindow::shownWith.as<Ref<LevelWindowData>>();
  EXPECT_EQ(map->levelId, 4);
  EXPECT_EQ(map->lastwindowId, WindowIds::WINDOW_PARTNERLIST);
  EXPECT_TRUE(map->lastArg.empty());
  const auto record = map->arg.as<Ref<ComposeDate>>();
  EXPECT_EQ(record->openType, ComposeDate::ITEMLIST_TYPE);
  EXPECT_EQ(record->role->RoleId, dagna);
  EXPECT_TRUE(findAll<ui::partner::PartnerDropPane>(stage.get()).empty());

  // The gamble leads back to the list.
  open();
  tap("Horde");
  tap(cellOf(dagna));
  tap("Summon");
  ASSERT_EQ(OtherWindow::chain.size(), 1u);
  EXPECT_EQ(OtherWindow::chain[0].id, WindowIds::WINDOW_PARTNERLIST);
}

}  // namespace
}  // namespace pelor::test
