/*
 * Covers two features of a hero over the same client: binding a partner hero and raising a gem.
 * The fixture fills small sheets and replaces the character's heroes, then each helper sends one
 * request, flushes and returns the answer. Tests compare these answers with the Role records and
 * with the pushed bag counts.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetGemLevelInfoData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A character with heroes 1 to 4; the sheet pairs 1 with 2 and 3, and 4 with 2.
class FatesTest : public testing::Test, public SandboxClient {
 protected:
  FatesTest() {
    sheets.add<SheetRelationsFateData>({{.RoleID = 1, .NeedRoleId = 2, .PropId = 5},
                                        {.RoleID = 1, .NeedRoleId = 3, .PropId = 5},
                                        {.RoleID = 4, .NeedRoleId = 2, .PropId = 5},
                                        {.RoleID = 1, .NeedRoleId = 9, .PropId = 5}});
    // Puts gem type 6 in slot 2 of hero 1, the slot whose upgrades the rows below describe.
    sheets.add<SheetPartnerInfoData>({{.RoleId = 1, .Gem1Type = 5, .Gem2Type = 6, .Gem3Type = 7}});
    sheets.add<SheetItemData>({{.ID = 41, .Type = 6}});
    // Each row holds the cost of leaving its level: 2 pieces of item 41 from 0 to 1, then 3 from 1
    // to 2. Level 2 names no material and has no row after it.
    sheets.add<SheetGemLevelInfoData>(
        {{.GemPropType = 6, .GemLevel = 0, .UpgradeMaterialId = 41, .UpgradeMaterialCount = 2},
         {.GemPropType = 6,
          .GemLevel = 1,
          .PropAdd = 40,
          .UpgradeMaterialId = 41,
          .UpgradeMaterialCount = 3},
         {.GemPropType = 6, .GemLevel = 2, .PropAdd = 80}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    // The heroes a new character starts with must go, because hero() finds hero id at index id -
    // 1.
    visit->character->roles.clear();
    for (int id = 1; id <= 4; ++id) {
      const auto hero = visit->character->roles.emplace_back(make<Role>());
      hero->RoleId = id;
      hero->Level = 80;
    }
    serveFates(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
  }

  Role& hero(int id) { return *visit->character->roles.at(id - 1); }

  int bind(int roleId, int partnerId) {
    int answer = 99;
    rpc->FateBoundRole(roleId, partnerId).callback(owner, [&](int result) { answer = result; });
    flush();
    return answer;
  }

  int release(int roleId) {
    int answer = 99;
    rpc->FateRemoveRole(roleId).callback(owner, [&](int result) { answer = result; });
    flush();
    return answer;
  }

  // Returns the result and the level reached as one string, "0 1" for a first upgrade.
  std::string upgrade(int roleId, int slot, int level) {
    std::string answer = "none";
    rpc->UpgradeGem(roleId, slot, level).callback(owner, [&](int result, int reached) {
      answer = fmt::format("{} {}", result, reached);
    });
    flush();
    return answer;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(FatesTest, ABindReplacesTheHerosPartnerAndAReleaseEndsIt) {
  EXPECT_EQ(bind(1, 2), 0);
  EXPECT_EQ(hero(1).FateRoleId, 2);
  // Binding again needs no release first; the new partner simply takes the place of the old.
  EXPECT_EQ(bind(1, 3), 0);
  EXPECT_EQ(hero(1).FateRoleId, 3);
  EXPECT_EQ(release(1), 0);
  EXPECT_EQ(hero(1).FateRoleId, 0);
  EXPECT_EQ(release(1), -1);
}

TEST_F(FatesTest, OnlyAPairOfTheSheetWhosePartnerIsOwnedAndFreeIsBound) {
  // Hero 2 must be taken before the loop, or the pair of 4 and 2 would be accepted. Pairs also run
  // one way: 1 with 2 is in the sheet, 2 with 1 is not.
  ASSERT_EQ(bind(1, 2), 0);
  // Held by hero 1; not a pair; the partner not owned; an unknown hero.
  for (const auto& [roleId, partnerId] :
       std::vector<std::pair<int, int>>{{4, 2}, {2, 1}, {1, 9}, {7, 2}, {1, 1}}) {
    SCOPED_TRACE(fmt::format("{} {}", roleId, partnerId));
    EXPECT_EQ(bind(roleId, partnerId), -1);
  }
  EXPECT_EQ(hero(4).FateRoleId, 0);
  // Freed, the partner may go to hero 4.
  ASSERT_EQ(release(1), 0);
  EXPECT_EQ(bind(4, 2), 0);
}

TEST_F(FatesTest, AGemRisesForItsMaterialFromTheLevelTheClientShows) {
  visit->addItem(41, 4);
  flush();
  // Removes the push for the 4 pieces just added, so that only the upgrade's is compared: 4 - 2
  // leaves 2.
  pushes.clear();
  EXPECT_EQ(upgrade(1, 2, 0), "0 1");
  EXPECT_THAT(pushes, ElementsAre("bag 41 2"));
  // A repeat of the same level, a slot out of range, too little material, a hero below 80.
  EXPECT_EQ(upgrade(1, 2, 0).substr(0, 2), "-1");
  EXPECT_EQ(upgrade(1, 4, 0).substr(0, 2), "-1");
  // The 2 pieces left fall one short of the 3 that level 1 asks for.
  EXPECT_EQ(upgrade(1, 2, 1).substr(0, 2), "-1");
  // Now the material suffices, so level 79 is the only reason for the next refusal.
  visit->addItem(41, 1);
  hero(1).Level = 79;
  EXPECT_EQ(upgrade(1, 2, 1).substr(0, 2), "-1");
  hero(1).Level = 80;
  EXPECT_EQ(upgrade(1, 2, 1), "0 2");
  // Slots count from 1 and the list from 0, so slot 2 is entry 1.
  EXPECT_EQ(hero(1).GemList.at(1), 2);
  // No row after level 2.
  visit->addItem(41, 10);
  EXPECT_EQ(upgrade(1, 2, 2).substr(0, 2), "-1");
}

}  // namespace
}  // namespace pelor::sandbox
