/*
 * Sends talent requests through a sandbox client and checks three things: the answer, the bag
 * updates pushed to the client, and the player's and hero's records. One fixture covers turning
 * bag items into Talent Stones; a second builds on it with a hero and the sheet rows for slots,
 * prices and value bands. A request's answer is read after flush(), which the helpers call before
 * they return. The expected numbers follow from the sheet rows in the constructors, so a changed
 * row changes what the tests must expect.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetTalentNamesData.h"
#include "game/data/sheets/SheetTalentOpenData.h"
#include "game/data/sheets/SheetTalentProsData.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A newcomer whose client records what the sandbox tells it of the bag.
class TalentsTest : public testing::Test, public SandboxClient {
 protected:
  TalentsTest() {
    // Item 50 has a worth in stones but shares Type 6 with item 14, the stone itself, so its
    // refusal below cannot come from a missing worth.
    sheets.add<SheetItemData>({{.ID = 14, .Type = 6},
                               {.ID = 101, .Type = 1, .TalentStoneValue = 5},
                               {.ID = 205, .Type = 2, .TalentStoneValue = 7},
                               {.ID = 50, .Type = 6, .TalentStoneValue = 9}});
    for (int id = 401; id <= 407; ++id) sheets.add(SheetItemData{.ID = id, .Type = 3});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveTalents(*visit);
    // The number recorded is what the bag holds after the change, not the change itself: taking 3
    // of 4 of item 101 is told as "bag 101 1".
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
  }

  // Adds to what the bag already has, so hold(14, 4) and then hold(14, 6) leave 10. The pushes of
  // the gift are dropped, which leaves later expectations with what the tested request caused.
  void hold(int itemId, int count) {
    visit->addItem(itemId, count);
    flush();
    pushes.clear();
  }

  // Takes item ids and counts in turn and returns "result stones". The text stays "none" if no
  // answer has come by the end of flush(), which no expectation here accepts.
  std::string convert(std::vector<int> pairs) {
    std::string answer = "none";
    rpc->ConvertTalentStone(pairs).callback(
        owner, [&](int result, int stones) { answer = fmt::format("{} {}", result, stones); });
    flush();
    return answer;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(TalentsTest, ChosenItemsTurnIntoTheirWorthOfTalentStones) {
  hold(101, 4);
  hold(205, 2);
  // 3 × 5 + 1 × 7 = 22 stones, leaving one of each item.
  EXPECT_EQ(convert({101, 3, 205, 1}), "0 22");
  EXPECT_THAT(pushes, ElementsAre("bag 101 1", "bag 205 1", "bag 14 22"));
}

TEST_F(TalentsTest, AnUnconvertibleKindTooManyOrASeventhKindIsRefused) {
  hold(101, 4);
  hold(50, 4);
  for (int id = 401; id <= 407; ++id) hold(id, 1);
  // In turn: a kind that does not convert, more than the 4 held, a count of zero, an id without
  // its count, nothing at all, and seven kinds. One of each of the seven is held, so that request
  // does not ask for more than the bag has.
  for (const auto& pairs :
       std::vector<std::vector<int>>{{50, 1},
                                     {101, 5},
                                     {101, 0},
                                     {101},
                                     {},
                                     {404, 1, 401, 1, 402, 1, 403, 1, 405, 1, 406, 1, 407, 1}}) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(pairs, " ")));
    EXPECT_EQ(convert(pairs).substr(0, 2), "-1");
  }
  // The last hold() emptied the list before the loop, so a single bag push here would mean that a
  // refused request had taken or given something.
  EXPECT_THAT(pushes, IsEmpty());
}

/// A hero of level 20 with talent slots of the first property type, and four properties.
class HeroTalentsTest : public TalentsTest {
 protected:
  HeroTalentsTest() {
    sheets.add(SheetRoleData{.ID = 101, .PropType = 1});
    // The names' Type matches the hero's PropType. A slot's number in the requests counts from 0
    // while the rows count from 1: slot 0 is row 1, open from level 20, and slot 1 is row 2, open
    // from level 30.
    sheets.add<SheetTalentNamesData>({{.Type = 1, .ID = 1, .Name = "A"}, {.Type = 1, .ID = 2}});
    sheets.add<SheetTalentOpenData>({{.ID = 1,
                                      .OpenLevel = 20,
                                      .OpenTalentStone = 5,
                                      .IntensifyTalentStone = 1,
                                      .intensifyMoney = 100,
                                      .ChangeGold = 50},
                                     {.ID = 2, .OpenLevel = 30, .OpenTalentStone = 5}});
    // Four kinds for a slot that takes three leave exactly one unused, which the change of kind
    // below relies on. The bands join without gaps from 10 to 50, and green and blue together
    // cover 10 to 29.
    for (int id = 5; id <= 8; ++id) {
      sheets.add(SheetTalentProsData{.ProId = id,
                                     .GreenMin = 10,
                                     .GreenMax = 19,
                                     .BlueMin = 20,
                                     .BlueMax = 29,
                                     .PurpleMin = 30,
                                     .PurpleMax = 39,
                                     .OrangeMin = 40,
                                     .OrangeMax = 50});
    }
    hero->RoleId = 101;
    hero->Level = 20;
    visit->character->roles.push_back(hero);
    player().Money = 1000;
    player().Gold = 100;
  }

  // Starts from -2 so that a request left unanswered differs from a refusal, which is -1.
  int open(int slot) {
    int answer = -2;
    rpc->OpenTalent(101, slot).callback(owner,
                                        [&](int result, const Ref<TalentDB>&) { answer = result; });
    flush();
    return answer;
  }

  std::pair<int, int> strengthen(int count = 1) {
    std::pair<int, int> answer{-2, 0};
    rpc->IntensifyTalentProp(101, 0, 0, count).callback(owner, [&](int result, int value) {
      answer = {result, value};
    });
    flush();
    return answer;
  }

  std::pair<int, int> decide(int type) {
    std::pair<int, int> answer{-2, 0};
    rpc->IsChangeTalentProp(type).callback(
        owner, [&](int result, int value) { answer = {result, value}; });
    flush();
    return answer;
  }

  // Valid only once slot 0 is open: before that at() throws, which is why the tests assert that
  // open(0) succeeded first.
  Ref<TalentProp> first() const { return hero->TalentList.at(0)->Props.at(0); }

  Ref<Role> hero = make<Role>();
};

TEST_F(HeroTalentsTest, TalentsOpenInOrderForStonesWithThreeKindsInTheLowerBands) {
  // One stone short of the price of 5.
  hold(14, 4);
  EXPECT_EQ(open(0), -1);
  hold(14, 6);
  // With 10 stones the price is no obstacle; slot 0 is still closed and the hero is below level
  // 30.
  EXPECT_EQ(open(1), -1);
  EXPECT_EQ(open(0), 0);
  EXPECT_THAT(pushes, ElementsAre("bag 14 5"));
  ASSERT_EQ(hero->TalentList.size(), 1u);
  std::set<int> kinds;
  for (const auto& prop : hero->TalentList[0]->Props) {
    kinds.insert(prop->PropId);
    EXPECT_GE(prop->PropVal, 10);
    EXPECT_LE(prop->PropVal, 29);
  }
  // A set drops duplicates, so three entries mean that the properties are of three different
  // kinds.
  EXPECT_EQ(kinds.size(), 3u);
  // Slot 2 waits for level 30.
  EXPECT_EQ(open(1), -1);
}

TEST_F(HeroTalentsTest, AHeldRollWaitsForItsDecisionAndBlocksTheNext) {
  hold(14, 20);
  ASSERT_EQ(open(0), 0);
  const int value = first()->PropVal;
  // Makes the next strengthening end as a held roll, so that the test does not depend on chance.
  visit->character->heldStrengthenings = 1;
  const auto [result, held] = strengthen();
  EXPECT_EQ(result, -1);
  EXPECT_EQ(player().IntensifyTalentRoleId, 101);
  // The record keeps the gain, not the new value: a property of 15 with a held roll of 18 stores
  // 3. The property itself stays as it was until the decision.
  EXPECT_EQ(player().IntensifyPropValue, held - value);
  EXPECT_EQ(first()->PropVal, value);
  // Refused, which must not read as another held roll.
  EXPECT_EQ(strengthen().first, -2);
  // One charge of 100 from 1000: the refused second attempt cost nothing.
  EXPECT_EQ(player().Money, 900);
  EXPECT_EQ(decide(1), std::pair(0, held));
  EXPECT_EQ(first()->PropVal, held);
  EXPECT_EQ(player().IntensifyTalentRoleId, 0);
  // The first decision cleared the held roll, so a second has nothing to decide.
  EXPECT_EQ(decide(1).first, -1);
}

TEST_F(HeroTalentsTest, AFullPropertyIsNotStrengthenedAndAChangeTakesAnotherKindForGold) {
  hold(14, 20);
  ASSERT_EQ(open(0), 0);
  // 50 is OrangeMax, the top of the highest band.
  first()->PropVal = 50;
  EXPECT_EQ(strengthen().first, -2);
  const auto& props = hero->TalentList[0]->Props;
  int other = 5;
  // Ends at 8 at the latest, as the slot's three kinds are drawn from 5 to 8.
  while (std::ranges::any_of(props, [&](const auto& prop) { return prop->PropId == other; }))
    ++other;
  const auto change = [&](int id) {
    int answer = -2;
    rpc->ChangeTalentProp(101, 0, 0, id).callback(owner, [&](int result, int) { answer = result; });
    flush();
    return answer;
  };
  // A kind that the slot already has is refused, even when it belongs to another of its
  // properties.
  EXPECT_EQ(change(props[1]->PropId), -1);
  EXPECT_EQ(change(other), 0);
  EXPECT_EQ(first()->PropId, other);
  // 100 - 50: the refused change took no gold.
  EXPECT_EQ(player().Gold, 50);
}

}  // namespace
}  // namespace pelor::sandbox
