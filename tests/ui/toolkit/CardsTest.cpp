#include <algorithm>
#include <set>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/data/Enums.h"
#include "game/data/Environment.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/IconLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/HorizontalLayoutDisplay.h"
#include "ui/toolkit/messages/PropUpPane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/tooltips/EquipTooltip.h"
#include "ui/toolkit/tooltips/GuildMercenaryToopTip.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/tooltips/PowerToolTip.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point beside{5, 5};

class Cards : public testing::Test, public TestUi {
 protected:
  /// The texts on a card that has been opened as the tooltip.
  std::vector<std::string> read(const Ref<DisplayObject>& card) {
    windows()->toopTip(card);
    settle();
    return texts();
  }

  static std::vector<std::string> texts() {
    auto shown = visibleTexts();
    std::erase(shown, "");
    return shown;
  }
};

TEST_F(Cards, TheGeneralCardDescribesEachKindOfRecord) {
  const std::pair<Ref<IiconBaseData>, std::vector<std::string>> cases[] = {
      {ItemDB::Item(1017), {"Moonlit Blades", "Needs level 20", "Attack +45", "Spell power +45"}},
      {ResourceDB::create(Enums::eResourceType_Item, 1, 17),
       {"Sweet Carrot", "Needs level 1", "Your mount's favourite."}},
      {sampleHero(tavi, 50), {"Tavi", "Lv.1", "A poacher, pardoned for shooting the right wolf."}},
      {ResourceDB::create(Enums::eResourceType_Life, 1, 201),
       {"Dim Fang", "Strengthens the hero who wears it."}},
      {LifeDB::create(201), {}}};
  for (const auto& [data, lines] : cases) EXPECT_EQ(read(make<MonsterTooltip>(data)), lines);
  EXPECT_EQ(PopUpManager::popUps().at(0)->height(), 107);
  EXPECT_THROW(make<MonsterTooltip>(ItemDB::Item(987'654)), Error);
}

TEST_F(Cards, AnItemCardListsWhatTheItemHasAndOpensCentred) {
  EXPECT_THAT(read(make<EquipTooltip>(ItemDB::Item(1018))),
              ElementsAre("Moonlit Crown", "Head", "Bonuses:", "Intellect 18", "Ward 12",
                          "Needs level 20", "Its wearer dreams of things to come.", "1080"));
  const auto card = make<EquipTooltip>(ItemDB::Item(22));
  EXPECT_THAT(read(card), ElementsAre("Elixir", "Needs level 1", "Gives a hero 300 experience.",
                                      "Sells for 200 silver"));
  EXPECT_EQ(card->position(), (Point{242.5, (450 - card->height()) / 2}));
}

TEST_F(Cards, AnItemLinkClosesAtATapBesideItWhileOtherPopUpsStay) {
  const auto other = make<MonsterTooltip>(ItemDB::Item(22));
  WayOut::keep(*other, KeptBy::Notice);
  windows()->popUp(other);
  windows()->popUp(make<EquipTooltip>(ItemDB::Item(22)));
  settle();
  tap(beside);
  tap(beside);
  EXPECT_THAT(PopUpManager::popUps(), ElementsAre(other));
}

TEST_F(Cards, TheStaminaCardCountsDownAndStopsAtZero) {
  sheets.add(SheetRoleLevelData{.Level = 10, .MaxPower = 12});
  const auto ann = newPlayer();
  ann->Power = 10;
  ann->PowerUpdateTime = now() - 357;
  enter(ann);
  EXPECT_THAT(read(make<PowerToolTip>()),
              ElementsAre("Server time: 12:00:00", "Bought today: 0/1", "Next point in 00:00:03",
                          "Full in 00:06:03", "One point every 6 minutes"));
  advance(5);
  EXPECT_TRUE(shows("Next point in 00:00:00"));
  EXPECT_TRUE(shows("Full in 00:05:58"));

  player()->PowerUpdateTime = 0;
  const auto full = make<PowerToolTip>();
  EXPECT_EQ(read(full).back(), "Your stamina is full.");
  EXPECT_EQ(full->height(), 106);

  player()->VipLevel = 99;
  EXPECT_EQ(read(make<PowerToolTip>()).at(1), "Bought today: 0/0") << "a level without its row";
}

// The card's clock is the server's, five hours from the device's after a move of the server's
// clock, shown in the device's time zone as the game's other times are, and it says whose it is:
// its "Time:" read as the device's own clock.
TEST_F(Cards, TheStaminaCardsClockIsTheServersInTheDevicesZone) {
  enter(newPlayer());
  const double device = Environment::current().wallMillis();
  Common::setTimeOff(device, device + 5 * 3'600'000.0, device);
  environment.setUtcOffsetMillis(2 * 3'600'000);
  EXPECT_EQ(read(make<PowerToolTip>()).front(), "Server time: 19:00:00");
}

// "Full in" counts every missing point at the rate that the card states, the first from when the
// server last counted one.
TEST_F(Cards, TheStaminaCardCountsEveryMissingPointAtOneEverySixMinutes) {
  sheets.add(SheetRoleLevelData{.Level = 60, .MaxPower = 119});
  struct Case {
    int power;
    int counted;
    std::string next;
    std::string full;
  };
  const auto ann = newPlayer();
  ann->Level = 60;
  enter(ann);
  for (const auto& [power, counted, next, full] :
       {Case{118, 0, "00:06:00", "00:06:00"}, Case{118, 180, "00:03:00", "00:03:00"},
        Case{60, 0, "00:06:00", "05:54:00"}, Case{60, 180, "00:03:00", "05:51:00"},
        Case{60, 359, "00:00:01", "05:48:01"}}) {
    SCOPED_TRACE(fmt::format("{} points, the next {} s on its way", power, counted));
    player()->Power = power;
    player()->PowerUpdateTime = now() - counted;
    const auto lines = read(make<PowerToolTip>());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "Next point in " + next);
    EXPECT_EQ(lines[3], "Full in " + full);
    tap(beside);
    settle();
  }
}

TEST_F(Cards, AMercenaryShowsItsOpenSpellsWithTheStarsBonus) {
  const auto mercenary = make<GuildMercenaryDB>();
  mercenary->playerId = playerId;
  mercenary->playerName = "<b>Ann";
  mercenary->role = sampleHero(maelis, 30, 7, 3);
  mercenary->role->SpellLevels = {12, 0, 1, 1};
  EXPECT_THAT(read(make<GuildMercenaryToopTip>(mercenary)),
              ElementsAre("Maelis (S1.<b>Ann)", "Spells known", "Lv12 +2", "Starfall", "Lv1 +2",
                          "Ember", "Locked", "Locked", "Locked"));
}

// A spell's name longer than its cell goes onto two lines within it, where Fennick's "Forked
// Lightning" ran over the card's frame and up to "Thornroot"; the frame still holds the names.
TEST_F(Cards, AMercenarysLongSpellNameKeepsWithinItsCell) {
  constexpr int fennick = 111;
  const auto mercenary = make<GuildMercenaryDB>();
  mercenary->playerId = playerId;
  mercenary->playerName = "Ann";
  mercenary->role = sampleHero(fennick, 30, 1, 3);
  const auto card = make<GuildMercenaryToopTip>(mercenary);
  read(card);
  const std::set<std::string> shown{"Forked Lightning", "Thornroot", "Regrowth", "Locked"};
  std::vector<Rect> names;
  for (const auto& label : findAll<GameLabel>(card)) {
    std::string text = label->text();
    std::ranges::replace(text, '\n', ' ');
    if (!shown.contains(text)) continue;
    // Where its centred text is drawn, which may run beyond the label's own box.
    const Rect box = label->boundsIn(*card);
    const double drawn = label->textField().textWidth();
    names.push_back(
        {box.x + (box.width - drawn) / 2, box.y, drawn, label->textField().textHeight()});
  }
  ASSERT_EQ(names.size(), 4u);
  std::ranges::sort(names, {}, &Rect::x);
  // Clear of the frame's border, which is as wide as half the column's inset.
  const Rect frame = findAll<HorizontalLayoutDisplay>(card).at(0)->boundsIn(*card);
  constexpr double border = 10;
  for (std::size_t index = 0; index < names.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_GE(names[index].x, frame.x + border);
    EXPECT_LE(names[index].bottom(), frame.bottom() - border);
    if (index > 0) {
      EXPECT_LT(names[index - 1].right(), names[index].x);
    }
  }
}

TEST_F(Cards, APreviewShowsSixDifferentRewardsAtMost) {
  for (const int item : {21, 21, 22, 23, 1, 2, 5, 6, 13}) {
    sheets.add(SheetRewardData{7, Enums::eResourceType_Item, item, 3});
  }
  const auto card = make<RewardPane>(7);
  EXPECT_EQ(card->width(), 510);
  const auto icons = findAll<IconBase>(card);
  ASSERT_EQ(icons.size(), 6u);
  EXPECT_EQ(icons[1]->data()->url(false), "icon/22");

  const auto empty = make<RewardPane>(8);
  EXPECT_THAT(read(empty), IsEmpty());
  EXPECT_EQ(empty->width(), 110);
}

TEST_F(Cards, ReceivedRewardsStayUntilOkAndThenCallBack) {
  const auto pane =
      GetRewardPane::show("Well done",
                          {ResourceDB::create(Enums::eResourceType_Gold, 50),
                           ResourceDB::create(Enums::eResourceType_PARTNER, -1, maelis),
                           ResourceDB::create(Enums::eResourceType_Item, 1, 21)},
                          true);
  std::vector<bool> goneAtCall;
  pane->callBackFn = {screen, [&] { goneAtCall.push_back(pane->isDisposed()); }};
  settle();
  EXPECT_THAT(texts(), ElementsAre("Rewards", "Well done", "OK", " × 50", "× 10", "× 1"));
  EXPECT_EQ(findAll<ScrollContainer>(pane).at(0)->content()->size(), (Size{250, 96}));

  const auto fireworks = findAll<MovieClip>(pane).back();
  tap(beside);
  tap("OK");
  EXPECT_THAT(goneAtCall, ElementsAre(true));
  EXPECT_TRUE(fireworks->isDisposed());
}

TEST_F(Cards, TheWidestWholeAmountOfReceivedCurrenciesKeepsToItsColumn) {
  // Amounts are shortened only from 100,000: 99999 is the widest that is written out whole.
  const auto pane =
      GetRewardPane::show("", {ResourceDB::create(Enums::eResourceType_Money, 99'999),
                               ResourceDB::create(Enums::eResourceType_Gold, 99'999),
                               ResourceDB::create(Enums::eResourceType_ExpeditionMoney, 99'999)});
  settle();
  const auto amounts = findAll<ResIconLabel>(pane);
  ASSERT_EQ(amounts.size(), 3u);
  const auto area = findAll<ScrollContainer>(pane).at(0);
  for (const auto& amount : amounts) {
    ASSERT_EQ(amount->iconLabel()->label()->text(), " × 99999");
    const Rect drawn = amount->boundsIn(*area);
    // A column is 120 wide, and the second ends within the area.
    const double column = drawn.x < 120 ? 0 : 120;
    EXPECT_LE(drawn.right(), std::min(column + 120, area->width())) << drawn.x;
  }
}

// The received rewards stand in two columns 120 apart and rows 38 apart: a currency's sign and
// amount at its cell's top, 12 in, an item's icon 2 lower and 15 in, whatever kinds share a row.
TEST_F(Cards, ReceivedRewardsStandInTheirCells) {
  const auto pane = GetRewardPane::show("", {ResourceDB::create(Enums::eResourceType_Money, 6000),
                                             ResourceDB::create(Enums::eResourceType_Item, 3, 22),
                                             ResourceDB::create(Enums::eResourceType_Gold, 50)});
  settle();
  const auto amounts = findAll<ResIconLabel>(pane);
  const auto icons = findAll<IconBaseLab>(pane);
  ASSERT_EQ(amounts.size(), 2u);
  ASSERT_EQ(icons.size(), 1u);
  const auto at = [](const DisplayObject& reward) { return Point{reward.x(), reward.y()}; };
  EXPECT_EQ(at(*amounts[0]), (Point{12, 0})) << "silver, first row, first column";
  EXPECT_EQ(at(*icons[0]), (Point{135, 2})) << "the item beside it";
  EXPECT_EQ(at(*amounts[1]), (Point{12, 38})) << "gold, second row";
}

TEST_F(Cards, AReceivedCurrencyIsDrawnAsItsPriceLabelScaledDown) {
  const auto pane = GetRewardPane::show("", {ResourceDB::create(Enums::eResourceType_Gold, 500)});
  const auto price = make<ResIconLabel>(ResourceAmount{.type = Enums::eResourceType_Gold,
                                                       .count = 500,
                                                       .color = AssetsPack::TITLE,
                                                       .showTimes = true});
  settle();
  const auto amount = findAll<ResIconLabel>(pane).at(0);
  EXPECT_DOUBLE_EQ(amount->scaleX(), 0.85);
  // Within it the sign and the amount keep a price label's sizes.
  const auto sign = [](const ResIconLabel& label) {
    return findAll<Image>(label.iconLabel()).at(0)->boundsIn(*label.iconLabel());
  };
  EXPECT_DOUBLE_EQ(sign(*amount).width, sign(*price).width);
  EXPECT_EQ(amount->iconLabel()->label()->fontSize(), price->iconLabel()->label()->fontSize());
}

TEST_F(Cards, ALongLineOfReceivedRewardsKeepsWithinThePane) {
  const std::string line = "You have signed in 6 times this month and receive:";
  const auto pane = GetRewardPane::show(line, {ResourceDB::create(Enums::eResourceType_Gold, 50)});
  settle();
  const Rect drawn = findText(line)->boundsIn(*pane);
  // Within the panel under it, which leaves 23 of the pane on each side.
  EXPECT_GE(drawn.x, 23);
  EXPECT_LE(drawn.right(), pane->width() - 23);
}

// A caller's line of two rows, as a claim that also names the title it grants: the rewards stand
// under it, one row of them or several, and the area still ends over the OK button.
TEST_F(Cards, ALineOfTwoRowsStandsOverTheRewardsUnderIt) {
  const std::string line = "For Arena Champion you receive:<br>Designation: Hero of the Vale";
  for (const int count : {1, 2, 3, 5}) {
    SCOPED_TRACE(count);
    RecordList<ResourceDB> rewards;
    for (int i = 0; i < count; ++i) {
      rewards.push_back(ResourceDB::create(Enums::eResourceType_Item, 1, 21));
    }
    const auto pane = GetRewardPane::show(line, rewards);
    settle();
    const auto labels = findAll<GameLabel>(pane);
    const auto told = std::ranges::find_if(
        labels, [](const auto& label) { return label->text().find("<br>") != std::string::npos; });
    ASSERT_NE(told, labels.end());
    const double under = (*told)->boundsIn(*pane).bottom();
    const auto area = findAll<ScrollContainer>(pane).at(0);
    const Rect first = findAll<IconBaseLab>(area).at(0)->boundsIn(*pane);
    EXPECT_GE(first.y, under);
    EXPECT_LE(area->boundsIn(*pane).bottom(), findText("OK")->boundsIn(*pane).y);
    PopUpManager::removeAll();
    settle();
  }
}

TEST_F(Cards, RewardsThatAreAbsentOrUnknownLeaveAPaneThatCloses) {
  const ExpectedFaults faults;
  const RecordList<ResourceDB> cases[] = {
      {}, {nullptr}, {ResourceDB::create(Enums::eResourceType_PARTNER, -1, 987'654)}};
  for (const auto& rewards : cases) {
    GetRewardPane::show("", rewards);
    settle();
    tap("OK");
    EXPECT_EQ(Global::propUpSp()->numChildren(), 0);
  }
}

TEST_F(Cards, PropertyChangesRiseInTurnAndThePaneGoes) {
  RecordList<IntInt> changes;
  for (const auto& [id, amount] : {std::pair{5, 120}, {6, 0}, {7, -5}}) {
    changes.push_back(make<IntInt>());
    changes.back()->iVal1 = id;
    changes.back()->iVal2 = amount;
  }
  screen->add<PropUpPane>(true)->init(changes);
  advance(1);
  // Each line tells a change as the item cards tell what a piece adds, not a property's value;
  // the next one follows a line's height under it.
  EXPECT_THAT(texts(), ElementsAre("Health +120", "Attack +0"));
  const auto lines = findAll<GameLabel>(screen);
  EXPECT_LE(lines.at(0)->boundsIn(*screen).bottom(), lines.at(1)->boundsIn(*screen).y);
  // Each stands long enough to be read: the first is still there, whole, two seconds on.
  advance(1);
  EXPECT_THAT(texts(), ElementsAre("Health +120", "Attack +0", "Armour -5"));
  EXPECT_EQ(lines.at(0)->alpha(), 1);
  advance(0.8);
  EXPECT_THAT(texts(), ElementsAre("Attack +0", "Armour -5"));
  advance(0.7);
  EXPECT_THAT(texts(), ElementsAre("Armour -5"));
  EXPECT_LT(findAll<GameLabel>(screen).at(0)->alpha(), 1);
  advance(0.5);
  EXPECT_EQ(screen->numChildren(), 0);

  screen->add<PropUpPane>()->init({changes[1], changes[2]});
  EXPECT_EQ(screen->numChildren(), 0);
}

}  // namespace

}  // namespace pelor::test
