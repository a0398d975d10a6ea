/*
 * Covers hero talents from the list of slots to the panes that practise, strengthen and change a
 * property, along with the rules for ring fill, colours and suggestions. Tests put talents
 * straight into the hero's record, open a pane and act on it, then answer the request from the
 * test server's queue. An action may be waiting for its answer, and a rolled value may be held for
 * the player's decision; both must outlast the pane that started them. Several tests therefore
 * close a pane and open another before the answer comes.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/controls/Label.h"
#include "engine/display/text/TextField.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/talent/PartnerTalentPane.h"
#include "ui/talent/StrengTalentPracticeProgress.h"
#include "ui/talent/StrengtheningTalentPane.h"
#include "ui/talent/TalentCell.h"
#include "ui/talent/TalentChangePane.h"
#include "ui/talent/TalentPracticePane.h"
#include "ui/talent/TalentRules.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::partner::PartnerLayer;
using namespace ui::talent;

constexpr int stone = 14;
// Sample bands: health (5) 20..800 with green to 200; attack (6) 5..120; armour (7) 3..60.
constexpr int health = 5;
constexpr int attack = 6;
constexpr int armour = 7;

Ref<TalentProp> prop(int id, int value) {
  const auto made = make<TalentProp>();
  made->PropId = id;
  made->PropVal = value;
  return made;
}

// The order of the pairs matters, as requests and panes name a property by its place in Props and
// not by its id.
Ref<TalentDB> talent(std::initializer_list<std::pair<int, int>> props) {
  const auto made = make<TalentDB>();
  for (const auto& [id, value] : props) made->Props.push_back(prop(id, value));
  return made;
}

// Supplies a player, two heroes and shortcuts to the panes; without an id, its helpers work on
// brannoc.
class Talents : public testing::Test, public TestUi {
 protected:
  // The player has money and gold in plenty, so that the number of stones decides whether an
  // action can be paid for. brannoc is level 30, which is enough for the slot that opens at 20 and
  // too low for the one at 40.
  Talents() {
    WindowTable::provide<PartnerLayer>(WindowIds::WINDOW_PARTNER);
    const auto record = newPlayer();
    record->Money = 100'000;
    record->Gold = 1'000;
    enter(record, {sampleHero(brannoc, 30), sampleHero(maelis, 10)});
  }

  Ref<Role> hero(int id = brannoc) { return Global::roleMgr()->getRoleById(id); }

  void give(int itemId, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(itemId, count), 0);
    settle();
  }

  // Reaches the pane the way a player does, through the partner window's talent button. at(0)
  // throws if a step brought nothing up, so the caller gets a pane or a failed test.
  Ref<PartnerTalentPane> openPane(int id = brannoc) {
    const auto record = make<ComposeDate>();
    record->role = hero(id);
    windows()->open(WindowIds::WINDOW_PARTNER, record);
    settle();
    tap(findAll<PartnerLayer>(frame).at(0)->talentButton());
    return findAll<PartnerTalentPane>(frame).at(0);
  }

  // Folds two facts into one number: the slot's id, made negative once the slot holds a talent.
  // -1, -2, 3 means two opened slots and a third still closed.
  std::vector<int> cellSlots(const Ref<PartnerTalentPane>& pane) {
    std::vector<int> slots;
    const ListCollection& items = pane->list()->dataProvider();
    for (int place = 0; place < items.length(); ++place) {
      const auto cell = items.at<TalentOpenDB>(place);
      slots.push_back(cell->ID() * (cell->talentDB() ? -1 : 1));
    }
    return slots;
  }

  // Searches the whole stage and takes the last one found; null means that no pane of this type is
  // there, which tests use to check that one has closed.
  template <class T>
  Ref<T> popped() {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  // Opens the pane on the hero's first talent, which must exist by then; proIndex chooses the
  // property.
  Ref<StrengtheningTalentPane> strengthening(int proIndex = 0) {
    const auto pane = make<StrengtheningTalentPane>(hero(), 0, proIndex, nullptr);
    windows()->popUp(pane);
    settle();
    return pane;
  }
};

// Two opened talents are filled up to three cells with one closed slot, while five opened ones
// need no filling.
TEST_F(Talents, TheListShowsEveryOpenedTalentAndThenUnopenedOnesToThreeAtLeast) {
  // Opened slots read negative.
  const auto pane = openPane();
  EXPECT_THAT(cellSlots(pane), ElementsAre(1, 2, 3));
  // Written straight into the record, which tells the pane nothing; setRole() makes it build the
  // list again.
  hero()->TalentList = {talent({{health, 50}, {attack, 9}, {armour, 4}}),
                        talent({{health, 60}, {attack, 9}, {armour, 4}})};
  pane->setRole(hero());
  settle();
  EXPECT_THAT(cellSlots(pane), ElementsAre(-1, -2, 3));
  for (int i = 0; i < 3; ++i) hero()->TalentList.push_back(talent({{health, 50}}));
  pane->setRole(hero());
  settle();
  // Five opened of five rows: no unopened cell is left to show.
  EXPECT_THAT(cellSlots(pane), ElementsAre(-1, -2, -3, -4, -5));
}

TEST_F(Talents, OpeningIsToldWhatIsShortAndSendsOnceInOrder) {
  const auto pane = openPane();
  auto cells = findAll<TalentCell>(pane);
  // Slot 1 costs 5 stones at level 20; the hero is 30.
  give(stone, 4);
  tap(cells.at(0));
  EXPECT_TRUE(shows(Lang::Talent_TalentStoneNotEnough()));
  EXPECT_THAT(server.requests(), IsEmpty());
  give(stone, 5);
  // Slot 3 opens at 40.
  tap(cells.at(2));
  EXPECT_TRUE(shows(Lang::Talent_LevelNotEnough()));
  // Slot 2 before slot 1.
  pane->openTalent(2);
  EXPECT_TRUE(shows(Lang::PleaseOpenLastTalent()));
  EXPECT_THAT(server.requests(), IsEmpty());

  // The opening is confirmed twice before an answer comes, and the second confirmation must send
  // nothing.
  tap(cells.at(0));
  tap("OK");
  tap(cells.at(0));
  tap("OK");
  auto open = server.take<request::OpenTalent>();
  EXPECT_EQ(open.roleId, brannoc);
  EXPECT_EQ(open.talentId, 0);
  EXPECT_THAT(server.requests(), IsEmpty());
  open.reply(0, talent({{health, 50}, {attack, 9}, {armour, 4}}));
  settle();
  ASSERT_EQ(hero()->TalentList.size(), 1u);
  // The list is read from the pane found in the frame after the answer, not through the earlier
  // reference.
  EXPECT_THAT(cellSlots(findAll<PartnerTalentPane>(frame).at(0)), ElementsAre(-1, 2, 3));
  EXPECT_TRUE(shows("+50"));
}

// Both answers are for slot 1. The second must overwrite the first entry, leaving one talent with
// attack; appending would turn it into slot 2.
TEST_F(Talents, ALateSecondOpeningReplacesTheSlotInsteadOfAppending) {
  const auto pane = openPane();
  give(stone, 50);
  pane->openTalent(1);
  server.take<request::OpenTalent>().reply(0, talent({{health, 50}}));
  settle();
  findAll<PartnerTalentPane>(frame).at(0)->openTalent(1);
  server.take<request::OpenTalent>().reply(0, talent({{attack, 7}}));
  settle();
  ASSERT_EQ(hero()->TalentList.size(), 1u);
  EXPECT_EQ(hero()->TalentList[0]->Props[0]->PropId, attack);
}

// The fraction is the value over the upper limit: 400 of 800 gives 0.5, and 900 gives 1.125, as it
// is not cut off at 1. Kind 99 has no limit to divide by, so a value of 5 reads as full and -5 as
// empty, and neither gives NaN.
TEST_F(Talents, RingsFillByTheLimitAndNeverByNothing) {
  struct Case {
    int id;
    int value;
    double fraction;
  };
  for (const auto& c : {Case{health, 400, 0.5}, Case{health, 800, 1}, Case{health, 900, 1.125},
                        Case{99, 5, 1}, Case{99, -5, 0}}) {
    const auto shown = prop(c.id, c.value);
    const double fraction = fillFraction(*shown);
    EXPECT_FALSE(std::isnan(fraction));
    EXPECT_DOUBLE_EQ(fraction, c.fraction) << c.id << " " << c.value;
  }
  // Green to 200 and blue from 201; below green the strip shows orange.
  EXPECT_EQ(stripColor(health, 200), 0x00FF00u);
  EXPECT_EQ(stripColor(health, 201), 0x00F6FFu);
  EXPECT_EQ(stripColor(health, 10), 0xFF3C00u);
  EXPECT_EQ(stripColor(99, 10), 0xFF3C00u);
}

TEST_F(Talents, SuggestionsSkipEntriesThatAreNoPositiveId) {
  EXPECT_THAT(suggestedProps("6|5|10"), ElementsAre(6, 5, 10));
  EXPECT_THAT(suggestedProps(""), IsEmpty());
  // An empty part, a word, zero, a negative number and a number followed by a space are dropped,
  // which leaves 6 and 8. One bad part does not spoil those after it.
  EXPECT_THAT(suggestedProps("6||x|0|-3|7 |8"), ElementsAre(6, 8));
}

// Health at 800 of 800 fills its ring and plays the full effect; attack at 30 of 120 fills a
// quarter and stays still.
TEST_F(Talents, ThePracticePaneShowsThreeRingsAndItsCloseRecomputesAndAnnounces) {
  hero()->TalentList = {talent({{health, 800}, {attack, 30}, {armour, 4}})};
  windows()->popUp(make<TalentPracticePane>(hero(), 0));
  settle();
  const auto pane = popped<TalentPracticePane>();
  ASSERT_TRUE(pane);
  const auto& rings = pane->progressList();
  ASSERT_TRUE(rings[2]);
  EXPECT_DOUBLE_EQ(rings[0]->fraction(), 1);
  EXPECT_TRUE(rings[0]->playsFull());
  EXPECT_TRUE(rings[0]->isRunIng());
  EXPECT_DOUBLE_EQ(rings[1]->fraction(), 0.25);
  EXPECT_FALSE(rings[1]->isRunIng());

  int announced = 0;
  // The handler is registered under this object, which is kept alive until the test ends.
  const auto listener = make<Object>();
  data()->on(GameEvent::UPDATE_TALENT, listener.get(), [&] { ++announced; });
  // The talents were put in without a recalculation, so this score does not include them yet.
  // Closing the pane must bring it up to date.
  const int before = hero()->CombatScore;
  // By the close picture, through the hit test: nothing of the content covers it.
  for (const auto& button : findAll<GameImageButton>(pane)) {
    if (button->packPart() == "close") tap(Ref<DisplayObject>(button));
  }
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(popped<TalentPracticePane>());
  EXPECT_GT(hero()->CombatScore.value(), before);
}

// The reply carries the new value and not the gain: 130 after 100 is shown as +30. The second call
// comes while the first is unanswered and sends nothing.
TEST_F(Talents, AStrengtheningIsSentOnceAndItsOutcomePlaysAndRecomputes) {
  hero()->TalentList = {talent({{health, 100}, {attack, 30}, {armour, 4}})};
  give(stone, 20);
  const auto pane = strengthening();
  pane->strengthen(1);
  pane->strengthen(1);
  auto asked = server.take<request::IntensifyTalentProp>();
  EXPECT_EQ(asked.roleId, brannoc);
  EXPECT_EQ(asked.talentId, 0);
  EXPECT_EQ(asked.propIndex, 0);
  EXPECT_EQ(asked.count, 1);
  EXPECT_THAT(server.requests(), IsEmpty());
  asked.reply(0, 130);
  settle();
  EXPECT_EQ(hero()->TalentList[0]->Props[0]->PropVal, 130);
  EXPECT_TRUE(shows("Health  +30"));
  EXPECT_FALSE(pane->buttonList()[0]->button()->isEnabled());
  // The button stays off while the outcome plays. Afterwards it is usable again and the property's
  // state is back at 0.
  advance(1.5);
  EXPECT_TRUE(pane->buttonList()[0]->button()->isEnabled());
  EXPECT_EQ(hero()->TalentList[0]->Props[0]->state, 0);
}

TEST_F(Talents, APaneOpenedAgainWhileARequestIsOutSendsNoSecondAndPlaysTheAnswer) {
  hero()->TalentList = {talent({{health, 100}, {attack, 30}, {armour, 4}})};
  give(stone, 20);
  auto pane = strengthening();
  pane->strengthen(1);
  auto asked = server.take<request::IntensifyTalentProp>();
  windows()->removePopUp(pane, true);
  pane = strengthening();
  // Neither one roll nor ten may go out from the new pane, as the request of the closed one is
  // still waiting. Its answer must then play here.
  pane->strengthen(1);
  pane->strengthen(10);
  EXPECT_THAT(server.requests(), IsEmpty());
  asked.reply(0, 130);
  settle();
  EXPECT_EQ(hero()->TalentList[0]->Props[0]->PropVal, 130);
  EXPECT_TRUE(shows("Health  +30"));
  advance(1.5);
  pane->strengthen(1);
  EXPECT_EQ(server.take<request::IntensifyTalentProp>().count, 1);

  // The paid change likewise.
  const auto changer = [&] {
    // Opens the change pane on the second property, attack, and picks kind 8, which asks for
    // confirmation if no change is waiting.
    const auto opened = make<TalentChangePane>(hero(), 0, 1, nullptr);
    windows()->popUp(opened);
    settle();
    opened->choose(8);
    settle();
    return opened;
  };
  const auto first = changer();
  tap("OK");
  auto changed = server.take<request::ChangeTalentProp>();
  windows()->removePopUp(first, true);
  changer();
  // With a change under way, the second choice does not even ask.
  EXPECT_FALSE(shows("OK"));
  EXPECT_THAT(server.requests(), IsEmpty());
  changed.reply(0, 40);
  settle();
  EXPECT_EQ(hero()->TalentList[0]->Props[1]->PropId, 8);
}

TEST_F(Talents, TenRollsCostTenTimesAndAShortageSendsNothing) {
  hero()->TalentList = {talent({{health, 100}, {attack, 30}, {armour, 4}})};
  const StrengthenData once(1, 0);
  const StrengthenData ten(10, 0);
  EXPECT_EQ(ten.coustList()[0]->Num, once.coustList()[0]->Num * 10);
  EXPECT_EQ(ten.coustList()[1]->Num, once.coustList()[1]->Num * 10);
  // Nine stones pay for one roll but not for ten, so the same pane refuses the second amount and
  // accepts the first.
  give(stone, 9);
  const auto pane = strengthening();
  pane->strengthen(10);
  EXPECT_THAT(server.requests(), IsEmpty());
  pane->strengthen(1);
  EXPECT_EQ(server.take<request::IntensifyTalentProp>().count, 1);
}

// Here -1 is no refusal: the roll is held until the player keeps it or gives it up. The record
// stores the difference, 95 - 100 = -5, with the hero's id, and both wait for the decision.
TEST_F(Talents, AHeldRollIsAskedAboutAndKeptOrRecordedForTheNextPane) {
  hero()->TalentList = {talent({{health, 100}, {attack, 30}, {armour, 4}})};
  give(stone, 20);
  auto pane = strengthening();
  pane->strengthen(1);
  server.take<request::IntensifyTalentProp>().reply(-1, 95);
  settle();
  EXPECT_EQ(player()->IntensifyTalentRoleId, brannoc);
  EXPECT_EQ(player()->IntensifyPropValue, -5);
  EXPECT_TRUE(shows("Health-5"));
  // The question is open: no second roll.
  pane->strengthen(1);
  EXPECT_THAT(server.requests(), IsEmpty());
  tap(Lang::Save());
  // Type 1 keeps the roll and type 0, at the end of the test, gives it up. An id of 0 afterwards
  // means that nothing is held.
  auto decided = server.take<request::IsChangeTalentProp>();
  EXPECT_EQ(decided.type, 1);
  decided.reply(0, 95);
  settle();
  EXPECT_EQ(hero()->TalentList[0]->Props[0]->PropVal, 95);
  EXPECT_EQ(player()->IntensifyTalentRoleId, 0);

  // A held roll whose pane has closed is only recorded; the next pane asks.
  pane->strengthen(1);
  // The pane closes before this answer comes. The value is now 95, so a roll of 99 is recorded as
  // +4.
  auto late = server.take<request::IntensifyTalentProp>();
  windows()->removePopUp(pane, true);
  late.reply(-1, 99);
  settle();
  EXPECT_EQ(player()->IntensifyPropValue, 4);
  EXPECT_FALSE(shows("+4"));
  // This pane is opened for attack, yet it asks about the held roll for health, because the
  // question comes from the player's record.
  pane = strengthening(1);
  EXPECT_TRUE(shows("Brannoc"));
  EXPECT_TRUE(shows("Health+4"));
  tap(Lang::GiveUp());
  EXPECT_EQ(server.take<request::IsChangeTalentProp>().type, 0);
}

// The held roll names hero 999, whom the player does not have. It must still be possible to
// answer, or the open question would block further rolls; the answer clears the record and leaves
// brannoc's health at 100.
TEST_F(Talents, ARollForAHeroThatIsNotHeldIsStillAskedAbout) {
  player()->IntensifyTalentRoleId = 999;
  player()->IntensifyTalentId = 7;
  player()->IntensifyPropValue = 3;
  hero()->TalentList = {talent({{health, 100}, {attack, 30}, {armour, 4}})};
  strengthening();
  tap(Lang::Save());
  server.take<request::IsChangeTalentProp>().reply(0, 50);
  settle();
  EXPECT_EQ(player()->IntensifyTalentRoleId, 0);
  EXPECT_EQ(hero()->TalentList[0]->Props[0]->PropVal, 100);
}

// The button stays enabled so that a tap can explain why nothing happens. There are stones enough,
// so it is the full value that stops the request.
TEST_F(Talents, AFullPropertyIsNotStrengthenedButCanStillBeChanged) {
  hero()->TalentList = {talent({{health, 800}, {attack, 30}, {armour, 4}})};
  give(stone, 20);
  const auto pane = strengthening();
  EXPECT_TRUE(pane->buttonList()[0]->button()->isEnabled());
  pane->strengthen(1);
  EXPECT_TRUE(shows(Lang::TalentStrengtheningMsg()));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(pane->progress()->button()->isEnabled());
}

TEST_F(Talents, TheChangeGridLeavesOutTheTalentsOwnKindsAndPaysOnce) {
  hero()->TalentList = {talent({{health, 700}, {attack, 30}, {armour, 4}})};
  int played = 0;
  const auto owner = make<Object>();
  const auto pane =
      make<TalentChangePane>(hero(), 0, 0, Callback<void()>(owner.get(), [&] { ++played; }));
  windows()->popUp(pane);
  settle();
  const auto offered = pane->candidates();
  EXPECT_EQ(offered.size(), 10u);
  for (const int own : {health, attack, armour})
    EXPECT_EQ(std::ranges::count(offered, own), 0) << own;

  // Taps the cell of a kind as a player would, and fails the test by name if the grid does not
  // offer it.
  const auto tapCandidate = [&](int id) {
    for (const auto& cell : findAll<ProSprite>(pane)) {
      if (cell->proId() == id) return tap(cell);
    }
    ADD_FAILURE() << "no candidate " << id;
  };
  // From orange the warning names the band below.
  tapCandidate(8);
  settle();
  EXPECT_TRUE(shows(Lang::Purple()));
  tap("OK");
  tapCandidate(9);
  settle();
  // Kind 9 was tapped while the change to 8 is waiting: no question appears, and the single
  // request still names 8.
  EXPECT_FALSE(shows("OK"));
  auto change = server.take<request::ChangeTalentProp>();
  EXPECT_EQ(change.prosId, 8);
  EXPECT_THAT(server.requests(), IsEmpty());
  change.reply(0, 40);
  settle();
  // Read from the record after the answer: kind and value are both replaced, at the same place in
  // the talent.
  const auto& changed = hero()->TalentList[0]->Props[0];
  EXPECT_EQ(changed->PropId, 8);
  EXPECT_EQ(changed->PropVal, 40);
  EXPECT_EQ(played, 1);
  EXPECT_FALSE(popped<TalentChangePane>());
}

TEST_F(Talents, TheStoneButtonReadsWithinItsRimsBesideTheStonesHeldAndOpensTheConverter) {
  const auto pane = openPane();
  const auto& button = pane->stoneButton();
  const auto labels = findAll<Label>(button);
  ASSERT_EQ(labels.size(), 1u);
  // Clear of the gold skin's rounded rim on either side.
  constexpr double rim = 8;
  // The text must leave 8 units free at each end, so a button of 100 has room for 84.
  EXPECT_LE(labels[0]->textField().textWidth(), button->width() - 2 * rim);
  const auto held = findAll<ResIconLabel>(pane).at(0);
  // The stones held stand to the right of the button without touching it, and end within the pane.
  EXPECT_GE(held->x(), button->x() + button->width());
  EXPECT_LE(held->x() + held->width(), PartnerTalentPane::Width);
  tap(button);
  EXPECT_TRUE(popped<TalentStoneGetPane>());
}

}  // namespace
}  // namespace pelor::test
