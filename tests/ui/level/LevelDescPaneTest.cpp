/*
 * Drives the level pop-up from a fake player and a fake server, and checks what it shows, which
 * buttons answer and which requests leave. A test first enters the game with a chosen wallet, bag
 * and elite record, then opens the pane, taps, and takes requests from the server double to reply
 * to them or to prove that none was sent. The player's data must be in place before the pane
 * opens. Refused sweeps are checked twice over, by the message on screen and by an empty request
 * list. SweepChecks runs the same steps over a table of wallets.
 */
#include <cstdint>
#include <limits>
#include <utility>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "tests/ui/level/LevelWorld.h"
#include "ui/formation/FormationLayer.h"
#include "ui/level/LevelDescPane.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/OnHookPane.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::level::LevelDescPane;

// The pane's texts call this item Raid Banners.
constexpr int ticketId = 13;
constexpr int resetItemId = 269;

// The comma makes both assignments one statement: Id is set first, then Num.
Ref<ItemDB> stack(int id, int count) {
  return record<ItemDB>([&](auto& item) { item.Id = id, item.Num = count; });
}

class LevelPopUp : public testing::Test, public LevelWorld {
 public:
  // Public, unlike the helpers below, because SweepCase names it from outside the fixture. The
  // defaults pay for a batch of ten on a three-star level, so a test names just the field that
  // should get in the way.
  struct Wallet {
    int vip = 4;
    int gold = 100;
    int power = 100;
    int tickets = 10;
  };

 protected:
  LevelPopUp() {
    // Levels 2 and 3 allow the same number of resets, so a player at 2 who has used both gains
    // nothing before level 4. The reset price test relies on that gap.
    sheets.add<SheetVipLevelData>({{.Level = 0, .ResetEliteLevelTimes = 0},
                                   {.Level = 1, .ResetEliteLevelTimes = 0},
                                   {.Level = 2, .ResetEliteLevelTimes = 2},
                                   {.Level = 3, .ResetEliteLevelTimes = 2},
                                   {.Level = 4, .ResetEliteLevelTimes = 3}});
  }

  /// Enters having passed chapter 1 and the first elite level, with three stars on 2 and 10000.
  void enterWith(const Wallet& wallet, RecordList<ItemDB> bag = {},
                 RecordList<EliteLevelDB> elites = {}) {
    auto ann = newPlayer();
    ann->MaxNormalDungeonId = 3;
    ann->MaxEliteDungeonId = 10000;
    ann->VipLevel = wallet.vip;
    ann->Gold = wallet.gold;
    ann->Power = wallet.power;
    // Zero tickets add no stack at all. That also lets a test put its own ticket stack in the bag
    // without a second one beside it.
    if (wallet.tickets > 0) bag.push_back(stack(ticketId, wallet.tickets));
    ann->ItemList = bag;
    enter(ann);
    // Level 3 gets two stars, so it counts as passed and yet may not be swept. Level 4 has no
    // entry and lies one past the highest passed level.
    server.push().InitLevelsInfo({stars(2, 3), stars(3, 2), stars(10000, 3)}, elites, {});
  }

  Ref<LevelDescPane> show(int levelId) {
    const auto pane = LevelDescPane::show(levelId, make<LevelWindowData>(levelId));
    settle();
    return pane;
  }

  // Both sweep buttons are expected to share one state, since a sweep under way from either blocks
  // the other.
  void expectSweepsEnabled(const Ref<LevelDescPane>& pane, bool enabled) {
    EXPECT_EQ(pane->batchButton()->isEnabled(), enabled);
    EXPECT_EQ(pane->singleButton()->isEnabled(), enabled);
  }

  // Looks through the whole pop-up layer and not inside the level pane, because the results come
  // up as a pop-up of their own.
  std::vector<Ref<OnHookPane>> results() const { return findAll<OnHookPane>(Global::propUpSp()); }
};

TEST_F(LevelPopUp, APassedLevelShowsItsMonstersDropsAndSweepsAndAnUnpassedOneNoSweeps) {
  enterWith({});
  const auto pane = show(2);
  EXPECT_TRUE(shows("Greenmarch · Level 2"));
  EXPECT_TRUE(shows("Slimes in the ditches."));
  ASSERT_TRUE(pane->batchButton());
  EXPECT_EQ(pane->batchButton()->label(), "Sweep 10");
  EXPECT_FALSE(shows("Tries today"));
  EXPECT_FALSE(pane->resetButton());
  EXPECT_EQ(findAll<RoleIcon>(pane).size(), 3u);
  // The bundle's items, each once: not its silver.
  std::vector<int> drops;
  for (const auto& icon : findAll<TriggeredIcon>(pane)) {
    // The cast gives null for an icon whose data is not an ItemDB, which keeps the silver out of
    // the list.
    if (const auto item = refCast<ItemDB>(icon->data())) drops.push_back(item->Id);
  }
  EXPECT_THAT(drops, ElementsAre(21, ticketId));

  PopUpManager::removeAll();
  settle();
  // Level 4 follows the last passed level, 3, so it can be entered but has no stars to sweep with.
  const auto unpassed = show(4);
  EXPECT_FALSE(unpassed->batchButton());
  EXPECT_FALSE(unpassed->singleButton());
  EXPECT_TRUE(unpassed->enterButton());
}

// The stamina is what a run costs, the banners what the player holds: each caption says which, and
// each figure stands after its own caption, clear of it, so that neither reads as the other's.
TEST_F(LevelPopUp, TheCostAndTheBannersHeldEachStandAfterACaptionThatSaysWhichItIs) {
  enterWith({.tickets = 2});
  const auto pane = show(2);
  for (const auto& [caption, type] :
       {std::pair{"Stamina cost:", Enums::eResourceType_Power},
        std::pair{"Raid Banners owned:", Enums::eResourceType_Item}}) {
    SCOPED_TRACE(caption);
    const auto label = findText(caption);
    ASSERT_TRUE(label);
    // Global bounds put caption and figure in one coordinate space, whatever their parents are.
    const Rect said = label->globalBounds();
    Ref<ResIconLabel> figure;
    for (const auto& shown : findAll<ResIconLabel>(pane)) {
      if (shown->resType() == type) figure = shown;
    }
    ASSERT_TRUE(figure);
    const Rect drawn = figure->globalBounds();
    // The figure must start right of the caption's end and less than 20 beyond it. A caption at x
    // 100 that is 80 wide wants its figure between 180 and 200, both ends excluded.
    EXPECT_GT(drawn.x, said.x + said.width);
    EXPECT_LT(drawn.x, said.x + said.width + 20) << "beside its caption";
  }
}

TEST_F(LevelPopUp, AnEliteLevelWithoutTriesOffersAResetAndRefusesSweepsAndTheFight) {
  // The second number is the tries used today: 3 used of 3 leaves 0, which gives both "Sweep 0"
  // and "0/3".
  enterWith({}, {}, {elite(10000, 3)});
  const auto pane = show(10000);
  EXPECT_EQ(pane->maxSweepCount(), 0);
  EXPECT_EQ(pane->batchButton()->label(), "Sweep 0");
  EXPECT_TRUE(shows("Tries today: 0/3"));
  EXPECT_TRUE(pane->resetButton());

  tap(pane->singleButton());
  EXPECT_TRUE(shows("No elite attempts left today."));
  // A refusal must hand the buttons back, as no reply will come to do it.
  expectSweepsEnabled(pane, true);
  tap(pane->enterButton());
  // The pane is still there, so the tap did not go on to the formation.
  EXPECT_EQ(findAll<LevelDescPane>(Global::propUpSp()).size(), 1u);
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(LevelPopUp, EnterLeadsToTheFormationForTheLevelsFightWhichCarriesTheMapsArgument) {
  // No power at all: entering leads to the formation without asking for any. The elite level has 3
  // - 2 = 1 try left, enough for its fight.
  enterWith({.power = 0}, {}, {elite(10000, 2)});
  for (const int levelId : {4, 10000}) {
    // Made here and not through show(), which builds its own argument and would leave nothing to
    // compare windowArg() with.
    const auto argument = make<LevelWindowData>(levelId);
    const auto pane = LevelDescPane::show(levelId, argument);
    settle();
    tap(pane->enterButton());
    EXPECT_THAT(findAll<LevelDescPane>(Global::propUpSp()), IsEmpty());
    const auto formations = findAll<ui::formation::FormationLayer>(Global::propUpSp());
    ASSERT_EQ(formations.size(), 1u);
    const auto request = formations.front()->combatBase();
    // Ids from 10000 up are elite levels and give combat type 2, those below give 1.
    EXPECT_EQ(request->combatType(), levelId < 10000 ? 1 : 2);
    EXPECT_EQ(request->level(), levelId);
    EXPECT_EQ(request->configType(), 0);
    EXPECT_EQ(request->windowArg().valueOr(Ref<LevelWindowData>()), argument);
    // Clears the formation, so that the next round's count of one sees just its own.
    PopUpManager::removeAll();
    settle();
  }
}

TEST_F(LevelPopUp, AnEliteLevelWithOneTryLeftSweepsItWithoutAskingForVipFour) {
  // One try left shrinks the batch from ten to one, and a batch of one goes through at VIP 0
  // although a batch of ten needs VIP 4.
  enterWith({.vip = 0}, {}, {elite(10000, 2)});
  const auto pane = show(10000);
  EXPECT_EQ(pane->batchButton()->label(), "Sweep 1");
  tap(pane->batchButton());
  const auto sweep = server.take<request::SweepLevel>();
  EXPECT_EQ(sweep.levelId, 10000);
  EXPECT_EQ(sweep.times, 1);
}

struct SweepCase {
  std::string name;
  LevelPopUp::Wallet wallet;
  int level;
  bool batch;
  /// What the player is told, or empty when the sweep goes at once.
  std::string says;
};

// LevelPopUp already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class SweepChecks : public LevelPopUp, public testing::WithParamInterface<SweepCase> {};

TEST_P(SweepChecks, StopWithTheirMessageAndGiveTheButtonsBack) {
  const SweepCase& sweep = GetParam();
  enterWith(sweep.wallet);
  const auto pane = show(sweep.level);
  tap(sweep.batch ? pane->batchButton() : pane->singleButton());
  if (sweep.says.empty()) {
    EXPECT_EQ(server.take<request::SweepLevel>().times, sweep.batch ? 10 : 1);
    // No reply has been given yet, so the buttons must still be off.
    expectSweepsEnabled(pane, false);
    return;
  }
  // On failure the texts on screen are printed, which tells a wrong message from a missing one.
  EXPECT_TRUE(shows(sweep.says)) << testing::PrintToString(visibleTexts());
  EXPECT_THAT(server.requests(), IsEmpty());
}

// The cases also fix the order of the checks. Without banners, VIP 0 is refused first, then an
// empty purse, and only then comes the offer to pay. The price is one gold for each missing
// banner: 4 held for 10 sweeps asks 10 - 4 = 6, none held for a single sweep asks 1. A single
// sweep at VIP 3 gets past the VIP 4 rule and stops at the stars. The names become test name
// suffixes, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    LevelPopUp, SweepChecks,
    testing::Values(SweepCase{"BatchBelowVipFour", {.vip = 3}, 2, true, "needs VIP level 4"},
                    SweepCase{"TwoStarsAfterTheVipCheck",
                              {.vip = 3},
                              3,
                              false,
                              "Win this level with three stars to sweep it."},
                    SweepCase{"NoTicketAtVipZero",
                              {.vip = 0, .tickets = 0},
                              2,
                              false,
                              "Sweeping without Raid Banners needs VIP level 1."},
                    SweepCase{"NoTicketAndNoGold",
                              {.vip = 1, .gold = 0, .tickets = 0},
                              2,
                              false,
                              "You do not have enough gold."},
                    SweepCase{"NoTicketPaysWithGold",
                              {.vip = 1, .tickets = 0},
                              2,
                              false,
                              "You have no Raid Banners. Pay 1 gold, one for each sweep?"},
                    SweepCase{"FourTicketsForTen",
                              {.tickets = 4},
                              2,
                              true,
                              "You are short of Raid Banners. Pay 6 gold for the rest?"},
                    SweepCase{"TenTicketsForTen", {}, 2, true, ""},
                    SweepCase{"OneTicket", {.vip = 0, .tickets = 1}, 2, false, ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(LevelPopUp, APaidSweepWaitsForTheAnswerWithItsButtonsDisabled) {
  enterWith({.tickets = 4});
  const auto pane = show(2);
  tap(pane->batchButton());
  // The buttons are off from the moment the question is asked, before anything is sent, so a
  // second sweep cannot start behind it.
  expectSweepsEnabled(pane, false);
  tap("Cancel");
  expectSweepsEnabled(pane, true);
  EXPECT_THAT(server.requests(), IsEmpty());

  tap(pane->batchButton());
  tap("OK");
  // The request carries all ten sweeps, not just the six that gold pays for.
  EXPECT_EQ(server.take<request::SweepLevel>().times, 10);
}

TEST_F(LevelPopUp, TriesFromTheServerFarBelowNoneAreComparedWithThePowerWithoutOverflowing) {
  // With 3 tries a day and lowest + 4 used, 3 - (-2147483648 + 4) leaves 2147483647, exactly the
  // highest int. At six power each that is 12884901882, which needs a type wider than 32 bits to
  // compare with the purse.
  constexpr int lowest = std::numeric_limits<std::int32_t>::min();
  constexpr int highest = std::numeric_limits<std::int32_t>::max();
  // Tries far below none leave the most tries there are: their power is six times any purse.
  enterWith({.power = highest}, {}, {elite(10000, lowest + 4)});
  tap(show(10000)->batchButton());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(LevelPopUp, BannersFromTheServerFarBelowNoneAreComparedWithTheGoldWithoutOverflowing) {
  // One sweep with this many banners is short by 1 - (-2147483648) = 2147483649, two more than the
  // fullest purse holds. Wrapped to 32 bits the price would turn negative and seem affordable.
  constexpr int lowest = std::numeric_limits<std::int32_t>::min();
  constexpr int highest = std::numeric_limits<std::int32_t>::max();
  // Banners far below none are bought for with gold, and no purse covers them.
  enterWith({.vip = 1, .gold = highest, .tickets = 0}, {stack(ticketId, lowest)});
  tap(show(2)->singleButton());
  // The offer to pay still appears, and the gold is compared after it is accepted.
  tap("OK");
  EXPECT_TRUE(shows("Not enough gold.")) << testing::PrintToString(visibleTexts());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(LevelPopUp, ASweepShowsItsRunsAndTheCountsOfTheBagOnceTheirPaneHasGone) {
  enterWith({});
  const auto pane = show(2);
  tap(pane->singleButton());
  // A code other than 0 is a failure: no result pane opens and the buttons come back at once.
  server.take<request::SweepLevel>().reply(3, {}, {});
  settle();
  EXPECT_THAT(results(), IsEmpty());
  expectSweepsEnabled(pane, true);

  tap(pane->singleButton());
  const auto run = record<SweepResource>([](auto& it) { it.exp = 30, it.money = 200; });
  server.take<request::SweepLevel>().reply(0, {run}, {});
  // The server's new count, 10 - 1 = 9, arrives while the results are open. The pane must hold it
  // back until they close.
  server.push().UpdateOneBagItem(stack(ticketId, 9), 0);
  settle();
  ASSERT_EQ(results().size(), 1u);
  expectSweepsEnabled(pane, false);
  EXPECT_FALSE(shows("9"));

  PopUpManager::removePopUp(results().front(), true);
  settle();
  expectSweepsEnabled(pane, true);
  EXPECT_TRUE(shows("9"));
}

TEST_F(LevelPopUp, TheResetItemResetsAtOnceAndTheButtonIgnoresTapsUntilTheReply) {
  // VIP 0 allows no resets, so it is the item in the bag that makes this one possible.
  enterWith({.vip = 0}, {stack(resetItemId, 1)}, {elite(10000, 3)});
  const auto pane = show(10000);
  const auto reset = pane->resetButton();
  tap(reset);
  tap(reset);
  const auto first = server.take<request::ResetEliteLevel>();
  EXPECT_EQ(first.levelId, 10000);
  // The first request has been taken, so an empty list proves that the second tap sent nothing.
  EXPECT_THAT(server.requests(), IsEmpty());

  first.reply(0);
  settle();
  EXPECT_FALSE(pane->resetButton());
  // The reply alone does not carry the new tries. This push sets them to 0 used, and the sweep
  // below is no longer refused.
  server.push().UpdateEliteLevelInfo(elite(10000, 0, 1));
  tap(pane->singleButton());
  EXPECT_EQ(server.take<request::SweepLevel>().levelId, 10000);
}

TEST_F(LevelPopUp, AResetIsPricedByTheResetsUsedOrOfferedWithAHigherVipLevel) {
  // One reset used of the two that VIP 2 allows, so a second is offered for gold.
  enterWith({.vip = 2}, {}, {elite(10000, 3, 1)});
  tap(show(10000)->resetButton());
  EXPECT_TRUE(shows("Reset this level's tries for 50 gold?"));
  tap("OK");
  // A failed reset must leave the button in place and enabled for another attempt.
  server.take<request::ResetEliteLevel>().reply(7);
  settle();
  EXPECT_TRUE(findAll<LevelDescPane>(Global::propUpSp()).front()->resetButton()->isEnabled());

  PopUpManager::removeAll();
  settle();
  // Now both resets are used. VIP 3 allows two as well, so the message must skip it and name 4,
  // the first level that allows more.
  server.push().UpdateEliteLevelInfo(elite(10000, 3, 2));
  tap(show(10000)->resetButton());
  EXPECT_TRUE(shows("VIP level 4 resets each elite level 3 times a day."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace pelor::test
