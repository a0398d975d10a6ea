#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "engine/render/Bitmap.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/records/DailyActCombatData.h"
#include "game/records/ItemDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/challenge/BossChallengeLayer.h"
#include "ui/challenge/BossIcon.h"
#include "ui/challenge/ChallengeCell.h"
#include "ui/challenge/ChallengeClassificationLayer.h"
#include "ui/challenge/ChallengeDetailPane.h"
#include "ui/challenge/ChallengeDifficultyCell.h"
#include "ui/challenge/ChallengeDifficultyPane.h"
#include "ui/challenge/ChallengeLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/NameLable.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using namespace ui::challenge;

Ref<DailyActCombatData> counter(int type, int times = 0, int cooldownEnd = 0) {
  return record<DailyActCombatData>([&](auto& c) {
    c.Type = type;
    c.Times = times;
    c.CDTime = cooldownEnd;
  });
}

class Challenges : public testing::Test, public TestUi {
 protected:
  Challenges() {
    WindowTable::provide<ChallengeClassificationLayer>(WindowIds::WINDOW_CHALLENGE_CLASSIFICATION);
    WindowTable::provide<ChallengeLayer>(WindowIds::WINDOW_CHALLENGE);
    WindowTable::provide<BossChallengeLayer>(WindowIds::WINDOW_BOSSCHALLENGE);
    WindowManager::formationFactory =
        [](const Ref<EnterCombatBase>& request) -> Ref<DisplayObject> {
      started = request;
      return make<DialogFrame>(200, 100, "Line-up");
    };
    enter();
  }
  ~Challenges() override {
    WindowManager::formationFactory = nullptr;
    started = nullptr;
  }

  void counters(const RecordList<DailyActCombatData>& all) {
    server.push().InitDailyActivityCombatTimes(all);
    settle();
  }
  void give(int itemId, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(itemId, count), 0);
    settle();
  }

  template <class Window>
  Ref<Window> open(int id, Value arg = {}) {
    windows()->open(id, std::move(arg));
    settle();
    const auto found = findAll<Window>(frame);
    return found.empty() ? nullptr : found.front();
  }

  /// Brings the card into view; rows are reused for others as the list scrolls.
  Ref<ChallengeCell> card(const Ref<ChallengeLayer>& layer, int index) {
    layer->list()->scrollToDisplayIndex(index);
    settle();
    return refCast<ChallengeCell>(layer->list()->rowAt(index));
  }
  int count(const Ref<ChallengeLayer>& layer) { return layer->list()->dataProvider().length(); }

  template <class T>
  Ref<T> popped() {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  static inline Ref<EnterCombatBase> started;
};

// The skulls of each difficulty, four at the most, stand clear of its shield's rims: between the
// shield's sides, which run upright from 12 to 104 of its picture at the skulls' height, with room
// to spare. Measured in the columns that the skulls' white fills, four times as large.
TEST_F(Challenges, EachDifficultysSkullsStandClearOfItsShieldsRims) {
  constexpr double scale = 4;
  for (int difficulty = 1; difficulty <= 4; ++difficulty) {
    SCOPED_TRACE(difficulty);
    const auto shield = screen->addChild(
        {.x = 10, .y = 10}, Res::getImage("challenge/difficulty" + std::to_string(difficulty)));
    shield->setSize(116 * scale, 128 * scale);
    settle();
    const Bitmap shown = stage.picture();
    // The picture's pixels to a unit of the stage, which is 450 high.
    const double pixels = shown.height() / 450.0;
    const auto at = [&](double local) { return static_cast<int>((10 + local * scale) * pixels); };
    int left = shown.width();
    int right = 0;
    for (int y = at(52); y < at(76); ++y) {
      for (int x = at(0); x < at(116); ++x) {
        const Rgba pixel = shown.pixel(x, y);
        if (pixel.red > 190 && pixel.green > 190 && pixel.blue > 190) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    ASSERT_LT(left, right) << "no skull drawn";
    EXPECT_GE(left, at(18)) << "the left rim";
    EXPECT_LE(right, at(98)) << "the right rim";
    shield->removeFromParent();
  }
}

TEST_F(Challenges, TheHubShowsOnlyTheModesThatAreOpenAndSizesItselfByThem) {
  auto hub = open<ChallengeClassificationLayer>(WindowIds::WINDOW_CHALLENGE_CLASSIFICATION);
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->entries().size(), 5u);
  EXPECT_EQ(hub->width(), 634);
  EXPECT_EQ(hub->height(), 370);
  EXPECT_EQ(hub->entries()[3]->url(), "challenge/challenge_boss");
  EXPECT_EQ(hub->entries()[4]->y(), hub->entries()[3]->y());
  EXPECT_GT(hub->entries()[3]->y(), hub->entries()[2]->y());

  for (const int id : {WindowIds::WINDOW_CLIMBLAYER, WindowIds::WINDOW_CHALLENGE_CLASSIFICATION,
                       WindowIds::WINDOW_CANYON})
    sheets.add(SheetOpenActionData{.ID = id, .OpenLevel = 99});
  hub = open<ChallengeClassificationLayer>(WindowIds::WINDOW_CHALLENGE_CLASSIFICATION);
  ASSERT_TRUE(hub);
  ASSERT_EQ(hub->entries().size(), 2u);
  EXPECT_EQ(hub->width(), 420);
  EXPECT_EQ(hub->height(), 210);

  tap(hub->entries()[0]);
  const auto list = findAll<ChallengeLayer>(frame);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front()->combatType(), 1);
}

TEST_F(Challenges, TheListSortsOnceByWhatCanBeFoughtAndEachCardSaysWhy) {
  const int soon = now() + 100;
  // 1 is used up, 2 cools down, 3 is free, 4 is closed, 5 was fought more often than allowed and
  // 6 asks for level 12.
  counters({counter(1, 2), counter(2, 0, soon), counter(3), counter(5, 9), counter(6)});
  const auto layer = open<ChallengeLayer>(WindowIds::WINDOW_CHALLENGE);
  ASSERT_TRUE(layer);
  std::vector<int> order;
  for (int i = 0; i < count(layer); ++i)
    order.push_back(layer->list()->dataProvider().itemAt(i).as<ChallengeRow>()->ID);
  EXPECT_THAT(order, ElementsAre(3, 2, 6, 1, 5, 4));

  struct Case {
    int type;
    const char* status;
    bool enterEnabled;
  };
  const Case cases[] = {{3, "Tries today: 2", true},
                        {2, "", true},
                        {6, "Opens at player level 12", false},
                        {1, "No tries left today", true},
                        {5, "No tries left today", true},
                        {4, "Open Tue, Thu and Sat", false}};
  for (int i = 0; i < count(layer); ++i) {
    SCOPED_TRACE(cases[i].type);
    const auto shown = card(layer, i);
    EXPECT_EQ(shown->status()->text(), cases[i].status);
    ASSERT_TRUE(shown->enterButton());
    EXPECT_EQ(shown->enterButton()->isEnabled(), cases[i].enterEnabled);
    EXPECT_EQ(bool(shown->cooldown()), cases[i].type == 2);
  }

  // The cooldown's end redraws the card; the order stays as it was built.
  const auto cooling = card(layer, 1);
  advance(101);
  EXPECT_EQ(cooling->status()->text(), "Tries today: 2");
  EXPECT_FALSE(cooling->cooldown());
  EXPECT_EQ(layer->list()->dataProvider().itemAt(0).as<ChallengeRow>()->ID, 3);
}

TEST_F(Challenges, TheGuidePointsOnlyAtTheCardThatShowsTheFirstChallenge) {
  /// The controls offered to the guide and not taken back, by action.
  class Guide : public Object, public GuideTargets {
   public:
    void TheRegistry(int actionId, const Ref<DisplayObject>& target) override {
      targets[actionId] = target;
    }
    void withdraw(int actionId, const Ref<DisplayObject>& target) override {
      if (const auto found = targets.find(actionId);
          found != targets.end() && found->second == target)
        targets.erase(found);
    }
    std::map<int, Ref<DisplayObject>> targets;
  };
  const auto guide = make<Guide>();
  Global::helpMgr.set(guide);
  counters({counter(1), counter(2), counter(3), counter(4), counter(5), counter(6)});
  const auto layer = open<ChallengeLayer>(WindowIds::WINDOW_CHALLENGE);
  ASSERT_TRUE(layer);
  const Ref<DisplayObject> first = card(layer, 0);
  EXPECT_EQ(guide->targets[89], first);

  // Scrolled to the end, the rows are reused for later cards; none of them is the first one.
  card(layer, count(layer) - 1);
  ASSERT_FALSE(layer->list()->rowAt(0));
  EXPECT_FALSE(guide->targets.contains(89));

  EXPECT_EQ(guide->targets[89], Ref<DisplayObject>(card(layer, 0)));
}

TEST_F(Challenges, BossCardsHaveNoEnterButtonUnlessLockedByLevel) {
  counters({counter(10), counter(11)});
  const auto layer = open<ChallengeLayer>(WindowIds::WINDOW_CHALLENGE, 2);
  ASSERT_TRUE(layer);
  ASSERT_EQ(count(layer), 3);
  for (int i = 0; i < count(layer); ++i) EXPECT_FALSE(card(layer, i)->enterButton());
  EXPECT_TRUE(shows("Boss Trials"));

  // Locked by level, a boss card keeps its disabled Enter, and the reason stands above it.
  sheets.add(SheetDailyDifficultyActivityData{
      .Type = 10, .Difficulty = 1, .LevelId = 31010, .OpenLevel = 99});
  counters({counter(10), counter(11)});
  bool seen = false;
  for (int i = 0; i < count(layer); ++i) {
    const auto shown = card(layer, i);
    if (shown->item()->ID != 10) continue;
    seen = true;
    ASSERT_TRUE(shown->enterButton());
    EXPECT_FALSE(shown->enterButton()->isEnabled());
    EXPECT_EQ(shown->status()->text(), "Opens at player level 99");
    EXPECT_LT(shown->status()->y() + shown->status()->height(), shown->enterButton()->y());
  }
  EXPECT_TRUE(seen);
}

TEST_F(Challenges, EnterLeadsThroughTheDifficultiesToTheFormationWhileATryOrTicketPays) {
  counters({counter(1, 2)});
  auto layer = open<ChallengeLayer>(WindowIds::WINDOW_CHALLENGE);
  const auto first = card(layer, 0);
  ASSERT_EQ(first->item()->ID, 1);
  tap(first->enterButton());
  EXPECT_TRUE(shows("No tries left today"));
  EXPECT_FALSE(popped<ChallengeDifficultyPane>());
  EXPECT_FALSE(popped<ChallengeDetailPane>());

  give(279, 1);
  tap(first->enterButton());
  const auto pane = popped<ChallengeDifficultyPane>();
  ASSERT_TRUE(pane);
  EXPECT_FALSE(popped<ChallengeDetailPane>());
  ASSERT_EQ(pane->cells().size(), 4u);
  EXPECT_EQ(pane->cells()[3]->y(), pane->cells()[0]->y() + 180);
  EXPECT_FALSE(pane->cells()[3]->button()->isEnabled());
  // The player's level opens a difficulty, as the card says of the first.
  EXPECT_TRUE(shows("Opens at level 25"));
  EXPECT_EQ(pane->tries()->value(), "0");
  EXPECT_FALSE(pane->cooldown());
  // The ticket pays, and the pane says so before the fight takes it.
  ASSERT_TRUE(pane->ticket());
  EXPECT_EQ(pane->ticket()->title(), "Each fight spends: ");
  EXPECT_EQ(pane->ticket()->value(), "Sage's Token (1 held)");
  EXPECT_LE(pane->tries()->x() + pane->tries()->width(), pane->ticket()->x());
  EXPECT_LE(pane->ticket()->x() + pane->ticket()->width(), ChallengeDifficultyPane::Width);

  tap(pane->cells()[0]->button());
  ASSERT_TRUE(started);
  EXPECT_EQ(started->combatType(), 3);
  EXPECT_EQ(started->level(), 31001);
  EXPECT_EQ(started->arg().as<int>(), 1);
  EXPECT_FALSE(popped<ChallengeDifficultyPane>());
}

TEST_F(Challenges, TheDifficultiesKeepTheWindowsCloseOutOfSightWhileTheyAreUp) {
  // They stand over nearly the whole window, their close beside where the window's shows dimmed,
  // over the daily trials and over the boss of the day alike.
  counters({counter(1, 2), counter(10)});
  give(279, 1);
  const auto trials = open<ChallengeLayer>(WindowIds::WINDOW_CHALLENGE);
  ASSERT_TRUE(trials);
  const std::function<Ref<GameWindows>()> ways[] = {
      [&]() -> Ref<GameWindows> {
        tap(card(trials, 0)->enterButton());
        return trials;
      },
      [&]() -> Ref<GameWindows> {
        const auto boss = open<BossChallengeLayer>(WindowIds::WINDOW_BOSSCHALLENGE);
        if (boss) tap(boss->enterButton());
        return boss;
      },
  };
  for (std::size_t way = 0; way < std::size(ways); ++way) {
    SCOPED_TRACE(way);
    const auto window = ways[way]();
    ASSERT_TRUE(window);
    settle();
    const auto pane = popped<ChallengeDifficultyPane>();
    ASSERT_TRUE(pane);
    EXPECT_FALSE(window->closeButtonVisible());
    EXPECT_TRUE(window->hasWayOut()) << "the difficulties are the way out";
    tap(pane->closeButton());
    settle();
    EXPECT_FALSE(popped<ChallengeDifficultyPane>());
    EXPECT_TRUE(window->closeButtonVisible());
  }
}

TEST_F(Challenges, TheDifficultiesRefuseWhatTheCountersForbid) {
  counters({counter(2, 0, now() + 600)});
  give(277, 3);
  const auto pane = make<ChallengeDifficultyPane>(2);
  windows()->popUp(pane);
  settle();
  ASSERT_TRUE(pane->cooldown());
  EXPECT_FALSE(pane->ticket()) << "a try pays while one is left";
  tap(pane->cells()[0]->button());
  EXPECT_TRUE(shows("This trial is still cooling down."));
  EXPECT_FALSE(started);

  give(277, 0);
  counters({counter(2, 2)});
  tap(pane->cells()[0]->button());
  EXPECT_TRUE(shows("You have used up today's tries."));
  EXPECT_FALSE(started);
}

TEST_F(Challenges, TheDetailsShowEachDropOnceWithoutFragmentsAndAtMostSix) {
  counters({counter(1), counter(9)});
  for (const auto& [type, drops] : {std::pair{1, 4u}, std::pair{9, 6u}, std::pair{3, 0u}}) {
    SCOPED_TRACE(type);
    const auto pane = make<ChallengeDetailPane>(SheetDailyActivityTypeData::findByPK(type));
    windows()->toopTip(pane);
    settle();
    EXPECT_EQ(pane->dropIcons().size(), drops);
    EXPECT_EQ(shows("Drops:"), drops > 0);
  }
}

TEST_F(Challenges, TheBossOfTheDayCountsDownToFourAndTheOthersSayWhenTheyWake) {
  // The clock stands at noon: today's boss leaves at 04:00 tomorrow, sixteen hours on.
  counters({counter(1), counter(10)});
  const auto layer = open<BossChallengeLayer>(WindowIds::WINDOW_BOSSCHALLENGE);
  ASSERT_TRUE(layer);
  ASSERT_EQ(layer->coming().size(), 2u);
  EXPECT_EQ(layer->coming()[0]->row()->ID, 11);
  EXPECT_EQ(layer->coming()[1]->row()->ID, 9);
  EXPECT_EQ(layer->tries()->timeLab()->value(), "1");
  // The backdrop is as high as a 4:3 screen and centred on the window, which is centred on the
  // screen: nothing of the town shows above or below it at 16:9 or at 4:3.
  settle();
  const Rect backdrop = layer->childAt(0)->boundsIn(*layer);
  EXPECT_EQ(backdrop, (Rect{0, -75, 800, 600}));

  tap(layer->coming()[1]->icon());
  const auto later = popped<ChallengeDetailPane>();
  ASSERT_TRUE(later);
  EXPECT_FALSE(later->countsDown());
  EXPECT_THAT(later->openTime()->text(), testing::HasSubstr("wakes"));

  later->remove();
  settle();

  const auto today = make<ChallengeDetailPane>(SheetDailyActivityTypeData::findByPK(10));
  windows()->toopTip(today);
  settle();
  const std::string first = today->openTime()->text();
  EXPECT_THAT(first, testing::StartsWith("Leaves in 15:59:5"));
  advance(2);
  EXPECT_NE(today->openTime()->text(), first);
  today->remove();
  settle();

  tap(layer->enterButton());
  EXPECT_TRUE(popped<ChallengeDifficultyPane>());
  EXPECT_FALSE(popped<ChallengeDifficultyPane>()->ticket());
}

// Every boss, when it comes next, has its name within its label, a long one in two lines of a
// smaller size, and one size for them all: a name whose first line would not fit within the label
// at the size that suits "The Ice Dragon" took three lines at it, and then stood smaller.
TEST_F(Challenges, EachComingBosssNameKeepsWithinItsLabelInTwoLinesAtMostAndOneSize) {
  std::set<double> sizes;
  for (const int today : {9, 10, 11}) {
    counters({counter(1), counter(today)});
    const auto layer = open<BossChallengeLayer>(WindowIds::WINDOW_BOSSCHALLENGE);
    ASSERT_TRUE(layer);
    for (const auto& coming : layer->coming()) {
      const auto name = findAll<NameLable>(coming).at(0);
      name->validate();
      const auto& field = name->textField();
      EXPECT_LE(field.textWidth(), name->width()) << name->text();
      EXPECT_LE(field.layout().lines().size(), 2u) << name->text();
      sizes.insert(name->textFormat().size);
    }
    layer->close();
    settle();
  }
  EXPECT_EQ(sizes.size(), 1u);
}

// At no tries, the boss of the day is fought for a Boss Summons, as its difficulty choice says.
TEST_F(Challenges, TheBossFoughtAtNoTriesSaysThatItSpendsABossSummons) {
  counters({counter(10, 1)});
  give(267, 2);
  const auto layer = open<BossChallengeLayer>(WindowIds::WINDOW_BOSSCHALLENGE);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->tries()->timeLab()->value(), "0");
  tap(layer->enterButton());
  const auto pane = popped<ChallengeDifficultyPane>();
  ASSERT_TRUE(pane);
  ASSERT_TRUE(pane->ticket());
  EXPECT_EQ(pane->ticket()->value(), "Boss Summons (2 held)");
}

TEST_F(Challenges, TheBossWindowCountsTheCooldownDownThenShowsTheTries) {
  counters({counter(9, 0, now() + 31)});
  const auto layer = open<BossChallengeLayer>(WindowIds::WINDOW_BOSSCHALLENGE);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->tries()->timeLab()->value(), "00:30");
  advance(32);
  EXPECT_EQ(layer->tries()->timeLab()->value(), "1");
}

TEST_F(Challenges, WithoutABossOfTheDayNothingThrowsAndEnterSaysThereAreNoTries) {
  counters({counter(1)});
  const auto layer = open<BossChallengeLayer>(WindowIds::WINDOW_BOSSCHALLENGE);
  ASSERT_TRUE(layer);
  EXPECT_TRUE(layer->coming().empty());
  EXPECT_FALSE(layer->timeLeft());
  tap(layer->enterButton());
  EXPECT_TRUE(shows("No tries left today"));
  EXPECT_FALSE(popped<ChallengeDifficultyPane>());

  const auto boss = make<ChallengeDetailPane>(SheetDailyActivityTypeData::findByPK(11));
  windows()->toopTip(boss);
  settle();
  EXPECT_EQ(boss->openTime()->text(), "");
  const auto bosses = open<ChallengeLayer>(WindowIds::WINDOW_CHALLENGE, 2);
  ASSERT_TRUE(bosses);
  for (int i = 0; i < count(bosses); ++i) EXPECT_EQ(card(bosses, i)->status()->text(), "");
}

}  // namespace
}  // namespace pelor::test
