#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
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
    sheets.add<SheetItemData>({{.ID = 14, .Type = 6},
                               {.ID = 101, .Type = 1, .TalentStoneValue = 5},
                               {.ID = 205, .Type = 2, .TalentStoneValue = 7},
                               {.ID = 50, .Type = 6, .TalentStoneValue = 9}});
    for (int id = 401; id <= 407; ++id) sheets.add(SheetItemData{.ID = id, .Type = 3});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveTalents(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
  }

  void hold(int itemId, int count) {
    visit->addItem(itemId, count);
    flush();
    pushes.clear();
  }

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
  EXPECT_EQ(convert({101, 3, 205, 1}), "0 22");
  EXPECT_THAT(pushes, ElementsAre("bag 101 1", "bag 205 1", "bag 14 22"));
}

TEST_F(TalentsTest, AnUnconvertibleKindTooManyOrASeventhKindIsRefused) {
  hold(101, 4);
  hold(50, 4);
  for (int id = 401; id <= 407; ++id) hold(id, 1);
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
  EXPECT_THAT(pushes, IsEmpty());
}

}  // namespace
}  // namespace pelor::sandbox
