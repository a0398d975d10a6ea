#include <cstdint>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The runtime whose timers run the world's timetable, made before the world and gone after it.
struct WithRuntime {
  test::TestRuntime runtime;
};

/// A newcomer whose first purchase has been credited. The gift holds two heroes, one of whom the
/// player has already, and some gold.
class RechargeTest : public testing::Test, public WithRuntime, public SandboxClient {
 protected:
  RechargeTest() {
    sheets.add<SheetRoleData>({{.ID = 105, .Shape = 105}, {.ID = 106, .Shape = 106}});
    sheets.add<SheetPartnerInfoData>({{.RoleId = 105, .SoulStoneID = 3105, .InitStarLevel = 1},
                                      {.RoleId = 106, .SoulStoneID = 3106, .InitStarLevel = 3}});
    sheets.add<SheetRewardData>(
        {{.ID = 50000, .rewardType = Enums::eResourceType_PARTNER, .RewardId = 106, .RewardNum = 1},
         {.ID = 50000, .rewardType = Enums::eResourceType_PARTNER, .RewardId = 105, .RewardNum = 1},
         {.ID = 50000, .rewardType = Enums::eResourceType_Gold, .RewardNum = 200}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    visit->character->roles.push_back(newHero(106));
    player().FirstRecharge = 1;
    serveRecharge(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
    rpc->handle_AddPartner(owner, [this](const Ref<Role>& hero) {
      pushes.push_back(fmt::format("hero {}", hero->RoleId.value()));
    });
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(RechargeTest, TheFirstGiftGivesAnOwnedHeroAsItsSoulStonesAndSaysSo) {
  std::vector<std::string> reply;
  rpc->GetFirstRechargeReward().callback(
      owner, [&](int result, const RecordList<ResourceDB>& given) {
        reply.push_back(fmt::format("result {}", result));
        for (const auto& resource : given) {
          reply.push_back(fmt::format("{} {} {}", resource->Type.value(), resource->Arg.value(),
                                      resource->Num.value()));
        }
      });
  flush();
  EXPECT_THAT(pushes, ElementsAre("bag 3106 30", "hero 105"));
  EXPECT_THAT(reply, ElementsAre("result 0", "3 106 -1", "3 105 1", "2 0 200"));
  EXPECT_EQ(player().FirstRecharge, -1);
}

// A purchase that brings a new VIP level says which, as a toast over the window where it was
// bought once the purchase's own toast has stood; one that leaves the level says nothing of it.
// Goods 7 credit 180 of experience, the month card 500.
TEST_F(RechargeTest, APurchaseThatRaisesTheVipLevelNamesTheNewLevel) {
  sheets.add<SheetVipLevelData>({{.Level = 1, .RechargeAmount = 100},
                                 {.Level = 2, .RechargeAmount = 300},
                                 {.Level = 3, .RechargeAmount = 700},
                                 {.Level = 4, .RechargeAmount = 900}});
  std::vector<std::string> said;
  int notices = 0;
  rpc->handle_GamePrompt(owner, [&](int prompt, const std::vector<std::string>& arguments) {
    said.push_back(fmt::format("{} {}", prompt, fmt::join(arguments, " ")));
  });
  rpc->handle_GameNotice(owner, [&](int, const std::vector<std::string>&) { ++notices; });
  const auto wait = [&](std::int64_t millis) {
    world.advance(millis);
    flush();
  };
  ASSERT_TRUE(creditPurchase(*visit, 7, "first"));
  wait(1900);
  EXPECT_THAT(said, IsEmpty()) << "the purchase's own toast stands";
  wait(100);
  EXPECT_THAT(said, ElementsAre("9701 1"));
  ASSERT_TRUE(creditPurchase(*visit, 7, "second"));  // 360: VIP 2
  ASSERT_TRUE(creditPurchase(*visit, 7, "third"));   // 540: still VIP 2
  wait(2000);
  EXPECT_THAT(said, ElementsAre("9701 1", "9701 2"));
  ASSERT_TRUE(creditPurchase(*visit, 2, "card"));  // 1040: over two levels at once
  wait(2000);
  EXPECT_THAT(said, ElementsAre("9701 1", "9701 2", "9701 4"));
  EXPECT_EQ(notices, 0) << "no notice of the town's, which waits behind a window";
  EXPECT_EQ(player().VipLevel, 4);
}

}  // namespace
}  // namespace pelor::sandbox
