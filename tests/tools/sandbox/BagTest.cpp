/*
 * Checks crafting and the tempering of player equipment through a client's calls, with the bag
 * messages that follow. Items and pieces are put into the player's records first, then a request
 * is sent and flushed, and its answer is compared with the counts the client was told. Refused
 * requests must leave the bag as it was.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetActivityItemComposeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPlayerEquipmentData.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerEquipmentDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int spoon = 1;
constexpr int glass = 2;
constexpr int wreath = 50;
constexpr int banner = 70;
constexpr int oil = 80;
constexpr int ember = 81;

/// A newcomer whose client records what the sandbox tells it of the bag.
class BagTest : public testing::Test, public SandboxClient {
 protected:
  BagTest() {
    sheets.add<SheetItemData>({{.ID = spoon},
                               {.ID = glass},
                               {.ID = wreath},
                               {.ID = banner, .Type = 7},
                               {.ID = oil, .Type = 8, .UseArg1 = 40},
                               {.ID = ember, .Type = 8, .UseArg1 = 150}});
    // The wreath takes three spoons and then two more, and a glass.
    sheets.add<SheetActivityItemComposeData>(
        {{.ItemId = wreath, .NeedItemId = spoon, .NeedItemNum = 3},
         {.ItemId = wreath, .NeedItemId = glass, .NeedItemNum = 1},
         {.ItemId = wreath, .NeedItemId = spoon, .NeedItemNum = 2}});
    // Levels 1 to 4 need 100 each to rise; the 0 at level 5 marks the top, where a piece gathers
    // nothing more.
    for (int level = 1; level <= 5; ++level)
      sheets.add(
          SheetPlayerEquipmentData{.Id = banner, .Level = level, .NeedExp = level < 5 ? 100 : 0});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    serveBag(*visit);
    // The number noted is the count left after the change, not the amount added or taken.
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
  }

  // Adds to what is already held. The flush comes before the clearing, so the messages of this
  // setup do not show up among those a test expects.
  void hold(int itemId, int count) {
    visit->addItem(itemId, count);
    flush();
    pushes.clear();
  }

  // The returned reference is the record in the player's list, so a test sees through it what
  // tempering did.
  Ref<PlayerEquipmentDB> piece(int level, int exp = 0) {
    const auto held = player().PlayerEquipment.emplace_back(make<PlayerEquipmentDB>());
    held->Id = banner;
    held->Level = level;
    held->Exp = exp;
    return held;
  }

  int craft(int itemId) {
    int code = -100;
    rpc->ActivityComposeItem(itemId).callback(owner, [&](int result) { code = result; });
    flush();
    return code;
  }

  std::string temper(int id, std::vector<int> units) {
    std::string outcome;
    rpc->UpgradePlayerEquipment(id, units).callback(owner, [&](int result, int level, int exp) {
      outcome = fmt::format("{} {} {}", result, level, exp);
    });
    flush();
    return outcome;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(BagTest, ACraftTakesEveryRowOfTheRecipeOrNothing) {
  hold(spoon, 4);
  hold(glass, 1);
  // Each row is covered on its own, their sum is not.
  EXPECT_NE(craft(wreath), 0);
  EXPECT_NE(craft(404), 0);
  EXPECT_THAT(pushes, IsEmpty());

  // The fifth spoon covers both spoon rows, 3 and 2. They are taken together, so the client hears
  // one count for spoons, 0, and not one for each row.
  hold(spoon, 1);
  EXPECT_EQ(craft(wreath), 0);
  EXPECT_THAT(pushes, ElementsAre("bag 1 0", "bag 2 0", "bag 50 1"));
}

TEST_F(BagTest, TemperingTakesTheUnitsAndRaisesThePieceByItsLevelsNeeds) {
  const auto held = piece(1, 30);
  hold(oil, 3);
  hold(ember, 1);
  // The units give 40 + 150 + 40 = 230, with the 30 already there 260: two levels at 100 each lead
  // to level 3, and 60 remain.
  EXPECT_EQ(temper(banner, {oil, ember, oil}), "0 3 60");
  EXPECT_THAT(pushes, ElementsAre("bag 80 1", "bag 81 0"));
  EXPECT_EQ(held->Level, 3);

  // What the top level would gather is lost.
  hold(ember, 3);
  // 60 + 300 = 360 pays for levels 4 and 5, and the 160 left over are dropped. Two of the three
  // embers are gone, so one must survive the refusals below.
  EXPECT_EQ(temper(banner, {ember, ember}), "0 5 0");
  pushes.clear();
  for (const auto& units : std::vector<std::vector<int>>{{ember}, {}, {spoon}}) {
    SCOPED_TRACE(units.size());
    EXPECT_NE(temper(banner, units).substr(0, 2), "0 ");
  }
  EXPECT_EQ(visit->countOf(ember), 1);
  EXPECT_THAT(pushes, IsEmpty());
}

TEST_F(BagTest, TemperingRefusesWhatIsNotHeldOrMoreThanFiveUnits) {
  piece(1);
  hold(oil, 6);
  // Six oils are held, so the first list fails by its length alone. The last pairs a held oil with
  // a spoon that is not held, and the oil must stay too.
  for (const auto& units :
       std::vector<std::vector<int>>{{oil, oil, oil, oil, oil, oil}, {ember}, {oil, spoon}}) {
    SCOPED_TRACE(units.size());
    EXPECT_NE(temper(banner, units).substr(0, 2), "0 ");
  }
  EXPECT_NE(temper(404, {oil}).substr(0, 2), "0 ");
  EXPECT_EQ(visit->countOf(oil), 6);
}

}  // namespace
}  // namespace pelor::sandbox
