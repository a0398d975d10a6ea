/*
 * Walks a hero's talent tree by tapping its controls: from a node to its level-up tooltip, on to
 * the chain of materials beside it, and out to the pop-ups and the map that the materials lead to.
 * The fixture changes two sample sheets, enters a player with one hero of level 7 and hangs the
 * pane in an empty window, so each test starts from the same tree. Requests are answered by hand,
 * and time is advanced after a reply before the result is read.
 */
#include <gmock/gmock.h>

#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRoleTalentExpendData.h"
#include "game/data/sheets/SheetRoleTalentGroupData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/RoleTalent.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/roletalent/PartnerRoleTalentPane.h"
#include "ui/roletalent/RoleTalentGetItemPane.h"
#include "ui/roletalent/RoleTalentIcon.h"
#include "ui/roletalent/UpLevelRoleTalent.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/compose/CombatItemPane.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/compose/ComposeItemPane.h"
#include "ui/toolkit/compose/MaterialIcon.h"
#include "ui/toolkit/heroes/TooltipRoleTalent.h"
#include "ui/toolkit/icons/TalentIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::roletalent::PartnerRoleTalentPane;
using ui::roletalent::RoleTalentGetItemPane;
using ui::roletalent::RoleTalentIcon;
using ui::roletalent::UpLevelRoleTalent;

// The first three are item ids; wolfRun is a level id, the one the map is later asked to open.
constexpr int talentStone = 14;
constexpr int axe = 1011;
constexpr int axeFragment = 2011;
constexpr int wolfRun = 2;

// Builds nothing of its own, so the hero window and the map can be opened without the real ones,
// and the pane has a parent to hang on.
class StandIn : public GameWindows {
 public:
  StandIn() : GameWindows(600, 300) {}

 private:
  void initialize() override {}
};

/// Brannoc's tree in the sample world, but that its last node can never be learnt and that its
/// first level also takes a Warden's Axe, made of axe fragments that Wolf Run drops; the hero
/// window and the map stand in.
class RoleTalentTree : public testing::Test, public TestUi {
 protected:
  RoleTalentTree() {
    for (const int id : {WindowIds::WINDOW_PARTNER, WindowIds::WINDOW_LEVELLAYER}) {
      WindowTable::provide<StandIn>(id);
    }
    // A sheet given to the test replaces the sample's whole sheet.
    std::vector<SheetRoleTalentGroupData> tree;
    // Rows are copied by value, so the edits below touch only the copy until it is added.
    for (const auto row : SheetRoleTalentGroupData::getDatas()) tree.push_back(*row);
    // An OpenLevel of 0 means never, not open from the start: node 8 shows its lock for it.
    tree.at(8).OpenLevel = 0;
    sheets.add(tree);
    std::vector<SheetRoleTalentExpendData> costs;
    for (const auto row : SheetRoleTalentExpendData::getDatas()) costs.push_back(*row);
    // As the second cost, the axe becomes the second material icon of the chain; the tests tap
    // index 1 for it and index 0 for the talent stones.
    costs.at(0).ExpendId2 = axe;
    costs.at(0).Num2 = 1;
    sheets.add(costs);
    auto ann = newPlayer();
    ann->MaxNormalDungeonId = 5;
    ann->Money = 50'000;
    enter(ann, {sampleHero(brannoc, 7)});
    windows()->open(WindowIds::WINDOW_PARTNER);
    settle();
    pane = findAll<StandIn>(frame).at(0)->add<PartnerRoleTalentPane>({.x = 300, .y = 0});
    // Only counts the calls, so that a test can tell how often the pane asks its window to
    // refresh.
    pane->updateFun = {screen, [this] { ++refreshes; }};
    pane->setRole(hero());
    settle();
  }

  ~RoleTalentTree() override {
    for (const int id : {WindowIds::WINDOW_PARTNER, WindowIds::WINDOW_LEVELLAYER}) {
      WindowTable::setFactory(id, nullptr);
    }
  }

  Ref<Role> hero() const { return Global::roleMgr()->getRoleById(brannoc); }

  void give(int id, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
    settle();
  }

  const RoleTalentIcon& node(int index) const { return *pane->nodes().at(index); }

  // Positions count from 1 while node indices count from 0: node 0 is position 1.
  static Ref<IntInt> pair(int position, int level) {
    auto made = make<IntInt>();
    made->iVal1 = position;
    made->iVal2 = level;
    return made;
  }

  template <class T>
  Ref<T> shown() const {
    // Null when nothing of the type is up, which the tests also use to show that a pop-up is
    // absent.
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  /// Taps the node and asks for the chain of what its next level takes.
  Ref<RoleTalentGetItemPane> openChain(int index) {
    // Meant for a node that opens its tooltip; a locked one such as node 8 gives no tooltip to ask
    // for the chain. The waits let each pop-up arrive before the next step looks for it.
    tap(pane->nodes().at(index)->icon());
    advance(0.5);
    tap(Lang::RoleTalentUpLevel_Formula());
    advance(0.5);
    return shown<UpLevelRoleTalent>()->chainPane();
  }

  // Position 0 is the talent itself, the root of the chain.
  void tapHeader(const Ref<RoleTalentGetItemPane>& chain, int position) {
    tap(chain->crumbs().at(position));
  }

  Ref<PartnerRoleTalentPane> pane;
  int refreshes = 0;
};

TEST_F(RoleTalentTree, ANodeIsMarkedWhileTheHeroIsFarEnoughOnToRaiseIt) {
  struct Case {
    int heroLevel;
    int node;
    int level;
    // The level of the node before the tested one; it has no bearing on node 0. At hero level 30,
    // Might at 1 goes unmarked while Hardiness is at 1 and is marked once that is at 2.
    int frontLevel;
    bool marked;
  };
  // Hardiness opens at hero level 4, and each level needs 4 more; Might follows it from 20.
  for (const auto& [heroLevel, index, level, frontLevel, marked] : std::vector<Case>{
           {7, 0, 0, 0, true},
           {7, 0, 1, 0, false},
           {8, 0, 1, 0, true},
           {3, 0, 0, 0, false},
           {30, 1, 1, 1, false},
           {30, 1, 1, 2, true},
           {19, 1, 0, 1, false},
       }) {
    SCOPED_TRACE(testing::Message() << "hero " << heroLevel << " node " << index);
    // A separate hero, so the one who entered keeps his level and talents.
    const auto other = sampleHero(brannoc, heroLevel);
    // For node 0 the tested level goes to position 1 and Might stays at 0; for node 1 position 1
    // takes frontLevel and position 2 the tested level. With hero level 7, Hardiness at 1 needs 4
    // + 4 = 8 and is not marked.
    other->RoleTalentList = {pair(1, index == 0 ? level : frontLevel),
                             pair(2, index == 1 ? level : 0)};
    // The mark is read with no settling in between, so setRole has to redraw the nodes before it
    // returns.
    pane->setRole(other);
    EXPECT_EQ(node(index).showsMark(), marked);
  }
}

TEST_F(RoleTalentTree, ANodeOutOfReachIsGreyAndOpensALockedOneOnlyToasts) {
  EXPECT_EQ(node(0).connectorUrl(), "");
  EXPECT_FALSE(node(0).icon()->itemIcon()->isDisabled());
  // Might needs hero level 20.
  EXPECT_TRUE(node(1).icon()->itemIcon()->isDisabled());
  EXPECT_EQ(node(1).connectorUrl(), "roletalent/unopenallow");
  EXPECT_FALSE(node(1).showsMark());
  EXPECT_FALSE(node(1).showsLock());
  EXPECT_TRUE(node(8).showsLock());
  EXPECT_FALSE(node(8).icon()->data());

  tap(pane->nodes()[8]->icon());
  EXPECT_TRUE(shows(Lang::RoleTalentUpLevel_Error3()));
  EXPECT_FALSE(shown<UpLevelRoleTalent>());
  // Grey is not locked: a node that the hero may still reach opens its tooltip.
  tap(pane->nodes()[1]->icon());
  EXPECT_TRUE(shown<UpLevelRoleTalent>());

  // 20 is exactly where Might opens. The hero is the same object as before, so setRole has to
  // redraw even when handed the role it already shows.
  hero()->Level = 20;
  pane->setRole(hero());
  EXPECT_EQ(node(1).connectorUrl(), "roletalent/allow");
  EXPECT_FALSE(node(1).icon()->itemIcon()->isDisabled());
}

TEST_F(RoleTalentTree, TheChainDrillsIntoMaterialsAndComesBackWhenOneIsMade) {
  give(talentStone, 2);
  const auto chain = openChain(0);
  ASSERT_TRUE(chain);
  const auto popUp = shown<UpLevelRoleTalent>();
  // Side by side, where the tooltip stood.
  EXPECT_DOUBLE_EQ(chain->x(), popUp->width());
  EXPECT_DOUBLE_EQ(chain->alpha(), 1);
  ASSERT_EQ(chain->chain().size(), 1u);
  ASSERT_TRUE(refCast<ComposeItemPane>(chain->content()));

  // The talent, its axe, and the axe's fragments, which a level drops.
  tap(findAll<MaterialIcon>(chain).at(1));
  ASSERT_EQ(chain->chain().size(), 2u);
  EXPECT_TRUE(refCast<ComposeItemPane>(chain->content()));
  tap(findAll<MaterialIcon>(chain).at(0));
  ASSERT_EQ(chain->chain().size(), 3u);
  EXPECT_TRUE(refCast<CombatItemPane>(chain->content()));
  // A header leads straight back to its step, here from three steps to one.
  tapHeader(chain, 0);
  EXPECT_EQ(chain->chain().size(), 1u);

  // The axe once made, the chain is back on the talent.
  give(axeFragment, 5);
  tap(findAll<MaterialIcon>(chain).at(1));
  tap(Lang::Synthetic());
  auto compose = server.take<request::ComposeItem>();
  // The server's side of the making: the fragments are used up and one axe is in the bag before
  // the reply arrives.
  server.push().UpdateOneBagItem(ItemDB::Item(axeFragment, 0), 0);
  server.push().UpdateOneBagItem(ItemDB::Item(axe, 1), 0);
  compose.reply(0);
  advance(2);
  // The step back from the axe to the talent comes from the reply; no header was tapped for it.
  ASSERT_EQ(chain->chain().size(), 1u);

  // A level gained redraws the tooltip, the node and the window.
  tap(Lang::Life_Eat_btn());
  auto raise = server.take<request::PartnerUpgradeTalent>();
  EXPECT_EQ(raise.roleId, brannoc);
  EXPECT_EQ(raise.pos, 1);
  raise.reply(0, 1);
  advance(2);
  EXPECT_EQ(hero()->roleTalentLists()[0]->level(), 1);
  // One refresh in the whole test: neither the first drawing nor the making of the axe asked for
  // any.
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(refCast<TalentIcon>(node(0).icon()->itemIcon())->level(), "1");
  // The talent now stands at 1 and its next level needs hero level 8, so the mark goes at level 7.
  EXPECT_FALSE(node(0).showsMark());
  EXPECT_TRUE(shows(Common::Substitute(Lang::RoleTalentLive(), "1")));
}

TEST_F(RoleTalentTree, TalentStonesLeadToTheirPopUpAndReturnGoesBackAStep) {
  const auto chain = openChain(0);
  tap(findAll<MaterialIcon>(chain).at(0));
  ASSERT_EQ(chain->chain().size(), 2u);
  tap(Lang::Talent_GetTalentStone());
  EXPECT_TRUE(shown<TalentStoneGetPane>());
  // The tooltip stays up beneath the stones' pop-up, so the chain is still there once that is
  // removed.
  EXPECT_TRUE(shown<UpLevelRoleTalent>());
  windows()->removePopUp(shown<TalentStoneGetPane>(), true);
  settle();
  tap(Lang::Return());
  EXPECT_EQ(chain->chain().size(), 1u);
  EXPECT_TRUE(refCast<ComposeItemPane>(chain->content()));
}

TEST_F(RoleTalentTree, ADropLevelOpensTheMapWhichLeadsBackToTheTree) {
  const auto chain = openChain(0);
  tap(findAll<MaterialIcon>(chain).at(1));
  tap(findAll<MaterialIcon>(chain).at(0));
  // The line break belongs to the button's text and has to be matched with it.
  tap("1: Wolf Run\n");
  EXPECT_FALSE(shown<UpLevelRoleTalent>());
  // The test's own reference keeps the chain alive, so it can still be asked after its tooltip has
  // gone.
  EXPECT_TRUE(chain->isDisposed());
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_LEVELLAYER);
  const auto map = windows()->currentActionArg.as<Ref<LevelWindowData>>();
  EXPECT_EQ(map->levelId, wolfRun);
  EXPECT_EQ(map->openType, LevelWindowData::PLAY_ANIMATION);
  EXPECT_EQ(map->lastwindowId, WindowIds::WINDOW_PARTNER);
  // The way back has two stages: the hero window, and behind it the list it was opened from.
  ASSERT_EQ(map->lastArg.size(), 1u);
  EXPECT_EQ(map->lastArg[0].id, WindowIds::WINDOW_PARTNERLIST);
  // This travels with the map so that the tooltip can be opened again on the same hero and the
  // same talent, not on copies of them.
  const auto back = map->arg.as<Ref<ComposeDate>>();
  EXPECT_EQ(back->role, hero());
  EXPECT_EQ(back->openType, ComposeDate::ROLETALENTUPLEVEL_TYPE);
  EXPECT_EQ(back->upLevelRoleTalent, hero()->roleTalentLists()[0]);
}

}  // namespace
}  // namespace pelor::test
