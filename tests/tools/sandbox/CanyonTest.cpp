/*
 * Plays the canyon board through the client's own calls and checks what comes back. The fixture
 * fills the board's sheet, creates a newcomer and records each gold and silver push. A test sets
 * the player's squares and purse directly, sends a throw, a reset or a fight through a helper that
 * flushes before it returns, and compares the answer written as text. The last entry of
 * CanyonPassLevel is the square from which the next throw starts, so assigning that list moves the
 * player.
 */
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetCanyonLevelData.h"
#include "game/records/ResourceDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A newcomer on a board whose squares hold, in turn, silver, goods, a multiplied reward, gold,
/// an ambush and a monster.
class CanyonTest : public testing::Test, public SandboxClient {
 protected:
  CanyonTest() {
    // The six icons repeat along the board: square 6 gets 1 + 5 % 6 = 6, square 7 gets 1 again,
    // and the last, 25, gets 1 + 24 % 6 = 1. The squares expected in the tests follow from this,
    // so a change here changes their answers.
    for (int id = 1; id <= 25; ++id) {
      sheets.add(SheetCanyonLevelData{.LevelId = id, .Icon = 1 + (id - 1) % 6});
    }
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    // Both handlers note the new total, not the difference: a throw for 5 out of 20 gold is told
    // as "gold 15".
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
  }

  /// "result step kind multiple", and the rewards named.
  std::string move(int type) {
    // Stays "none" if no answer arrives during the flush, so an unanswered throw fails the
    // comparison. The callback writes to this local by reference, which is why the flush has to
    // come before the return.
    std::string answer = "none";
    rpc->RequestCanyonMove(type).callback(
        owner,
        [&](int result, int step, int kind, const RecordList<ResourceDB>& rewards, int multiple) {
          answer = fmt::format("{} {} {} {}", result, step, kind, multiple);
          for (const auto& reward : rewards) {
            answer += fmt::format(" [{} {}]", reward->Type.value(), reward->Num.value());
          }
        });
    flush();
    return answer;
  }

  int reset() {
    // 99 is neither of the results that the tests expect, 0 and -1, so a missing answer can't pass
    // for one.
    int answer = 99;
    rpc->ResetCanyon().callback(owner, [&](int result) { answer = result; });
    flush();
    return answer;
  }

  std::vector<int> passed() {
    std::vector<int> steps;
    for (const auto& step : player().CanyonPassLevel) steps.push_back(step.value());
    return steps;
  }

  Player& player() { return *visit->character->player; }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(CanyonTest, ThrowsWalkTheBoardPayTheirPriceAndGiveTheSquare) {
  player().Gold = 20;
  player().Money = 0;
  // The cheap throw goes two squares, here to a box of goods.
  EXPECT_EQ(move(2), "0 2 2 0 [7 2]");
  EXPECT_THAT(pushes, ElementsAre("gold 15"));
  pushes.clear();
  // A multiplied box names its silver and gives it multiplied.
  player().CanyonPassLevel = {1};
  // From square 1 two squares lead to 3. The reward is named as 160 with multiple 5, and the purse
  // rises from 0 to 5 * 160 = 800.
  EXPECT_EQ(move(2), "0 3 3 5 [1 160]");
  EXPECT_THAT(pushes, ElementsAre("gold 10", "silver 800"));
  // A monster leaves its fight open; the next throw gives it up.
  player().CanyonPassLevel = {2};
  // This throw takes the 10 gold left of 20 - 5 - 5. The monster's square has icon 6 but is
  // answered as kind 5, and the last number is then the level to fight instead of a multiplier.
  EXPECT_EQ(move(1), "0 6 5 45001");
  EXPECT_EQ(player().CanyonLevelId, 45001);
  EXPECT_EQ(move(0), "0 8 2 0 [7 2]");
  EXPECT_EQ(player().CanyonLevelId, 0);
  // Gold is 0 by now, so the throw is refused, and the list of squares below shows that a refused
  // throw adds none.
  EXPECT_EQ(move(1), "-1 0 0 0") << "ten gold it costs";
  EXPECT_THAT(passed(), ElementsAre(2, 6, 8));
}

TEST_F(CanyonTest, OnlyTheFightThatALandingLeftOpenIsFoughtAndOnlyOnce) {
  // The variadic lambda takes whatever follows the result in the answer, since only the result
  // matters here.
  const auto fight = [this] {
    int answer = 99;
    rpc->RequestCanyonCombat().callback(owner, [&](int result, auto&&...) { answer = result; });
    flush();
    return answer;
  };
  EXPECT_EQ(fight(), -1) << "no landing has opened one";
  player().CanyonPassLevel = {2};
  EXPECT_EQ(move(0), "0 6 5 45001");
  // Starting the fight sets CanyonLevelId back to 0, and that alone makes the second request fail.
  EXPECT_EQ(fight(), 0);
  EXPECT_EQ(player().CanyonLevelId, 0);
  EXPECT_EQ(fight(), -1);
}

// With 100 gold no refusal here is about the price. From 24 a two-square throw would reach 26,
// past the last square 25, while a throw of type 1 still lands on 25. Once there, throws are
// refused until a reset empties the list. The third reset is refused and leaves CanyonTimes at 2.
TEST_F(CanyonTest, TheEndStopsTheDiceAndTwoResetsADayBeginAgain) {
  player().Gold = 100;
  player().CanyonPassLevel = {24};
  EXPECT_EQ(move(2), "-1 0 0 0") << "two squares would pass the end";
  EXPECT_EQ(move(1), "0 25 1 0 [1 1400]");
  EXPECT_EQ(move(0), "-1 0 0 0");
  EXPECT_EQ(reset(), 0);
  EXPECT_THAT(passed(), IsEmpty());
  EXPECT_EQ(reset(), 0);
  EXPECT_EQ(reset(), -1);
  EXPECT_EQ(player().CanyonTimes, 2);
}

TEST_F(CanyonTest, AScriptedThrowAnswersAsWrittenOnce) {
  player().Money = 0;
  // The script begins with step, kind and multiple, then a reward's type and number. Silver is
  // paid multiplied here too: 3 * 500 = 1500.
  visit->nextCanyonMove = "3 3 3 1 500 0";
  EXPECT_EQ(move(0), "0 3 3 3 [1 500]");
  EXPECT_EQ(player().Money, 1500);
  visit->nextCanyonMove = "30 1 0";
  EXPECT_EQ(move(0), "0 30 1 0");
  EXPECT_THAT(passed(), ElementsAre(3)) << "a step off the board is not taken";
  // The script is used up by the throw that it answers, so this throw is an ordinary one again.
  EXPECT_NE(move(0), "0 30 1 0");
}

}  // namespace
}  // namespace pelor::sandbox
