/*
 * Claims the reward for binding an account three times: before the account is bound, after, and
 * once more. The fixture sets up the reward's rows and a client that records pushes, the scripted
 * passport answer stands for the binding, and the claim's result is checked together with the
 * pushes it caused.
 */
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/ItemDB.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int bindingReward = 80020;
constexpr int elixir = 21;

/// A newcomer whose binding reward is gold, silver and an item, and whose client records what the
/// sandbox tells it of them.
class PlayerTest : public testing::Test, public SandboxClient {
 protected:
  PlayerTest() {
    sheets.add(SheetItemData{.ID = elixir});
    // The three rows share one ID and so form one reward; only the item row needs a RewardId, to
    // name what goes into the bag.
    sheets.add<SheetRewardData>(
        {{.ID = bindingReward, .rewardType = Enums::eResourceType_Gold, .RewardNum = 200},
         {.ID = bindingReward, .rewardType = Enums::eResourceType_Money, .RewardNum = 500},
         {.ID = bindingReward,
          .rewardType = Enums::eResourceType_Item,
          .RewardId = elixir,
          .RewardNum = 2}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    visit->account = "ann";
    servePlayer(*visit);
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
  }

  // Scripts the passport's reply to "Bound"; its first entry is the name that the constructor gave
  // the visit's account.
  void bind() { passport.answer("Bound", Json::array({"ann", "ann@example.org", "lantern-moth"})); }

  int claim() {
    // 99 is neither result that the test expects, so a claim left without a reply fails.
    int answer = 99;
    rpc->GetBoundAccountReward().callback(owner, [&](int result) { answer = result; });
    flush();
    return answer;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(PlayerTest, TheBindingRewardGivesEveryRowAsItsKindOnceTheAccountIsBound) {
  EXPECT_EQ(claim(), -1);
  EXPECT_THAT(pushes, IsEmpty());

  bind();
  EXPECT_EQ(claim(), 0);
  // Pushes carry the new totals in the order of the sheet's rows; the newcomer starts with no gold
  // or silver, so they equal the reward.
  EXPECT_THAT(pushes, ElementsAre("gold 200", "silver 500", "bag 21 2"));
  EXPECT_EQ(player().BoundAccountFlag, 1);

  // Cleared so that the refused second claim can be seen to push nothing, though the account is
  // still bound.
  pushes.clear();
  EXPECT_EQ(claim(), -1);
  EXPECT_THAT(pushes, IsEmpty());
}

}  // namespace
}  // namespace pelor::sandbox
