#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/sheets/SheetFormationFateData.h"
#include "game/records/GuildMercenaryDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"

namespace pelor::test {

// Heroes of the sample world beyond the first three.
inline constexpr int orrun = 104;
inline constexpr int ysolt = 105;
inline constexpr int skerry = 106;

// The fate groups of these tests.
inline constexpr int oathOfTheGate = 1;   // Brannoc and Maelis
inline constexpr int longRoad = 2;        // Tavi and Skerry
inline constexpr int lampsOnThePass = 3;  // Orrun, Ysolt and Brannoc
inline constexpr int wolfPack = 4;        // Tavi and Orrun
inline constexpr int nightWatch = 5;      // Skerry and Ysolt

inline constexpr EntityId guildmateId{0x0040'0000'0000'0042};

class FormationFixture : public TestUi {
 protected:
  FormationFixture() {
    sheets.add<SheetFormationFateData>({
        {.GroupID = oathOfTheGate,
         .GroupName = "Oath",
         .RoleID = brannoc,
         .PropId1 = 5,
         .PropValue1 = 300,
         .Icon = 1},
        {.GroupID = oathOfTheGate,
         .GroupName = "Oath",
         .RoleID = maelis,
         .PropId1 = 8,
         .PropValue1 = 45,
         .PropId3 = 9,
         .PropValue3 = 30,
         .Icon = 1},
        {.GroupID = longRoad,
         .GroupName = "Road",
         .RoleID = tavi,
         .PropId1 = 6,
         .PropValue1 = 35,
         .Icon = 2},
        {.GroupID = longRoad, .GroupName = "Road", .RoleID = skerry, .Icon = 2},
        {.GroupID = lampsOnThePass, .GroupName = "Lamps", .RoleID = orrun, .Icon = 3},
        {.GroupID = lampsOnThePass, .GroupName = "Lamps", .RoleID = ysolt, .Icon = 3},
        {.GroupID = lampsOnThePass, .GroupName = "Lamps", .RoleID = brannoc, .Icon = 3},
        {.GroupID = wolfPack, .GroupName = "Pack", .RoleID = tavi, .Icon = 4},
        {.GroupID = wolfPack, .GroupName = "Pack", .RoleID = orrun, .Icon = 4},
        {.GroupID = nightWatch, .GroupName = "Watch", .RoleID = skerry, .Icon = 5},
        {.GroupID = nightWatch, .GroupName = "Watch", .RoleID = ysolt, .Icon = 5},
    });
    // The heroes' manager reads the groups when it starts.
    renewManagers();
  }

  /// A hero with a combat score of its own, so that orders can be told apart.
  static Ref<Role> hero(int id, int score = 100, int level = 10) {
    const auto made = sampleHero(id, level);
    made->CombatScore = score;
    return made;
  }

  static Ref<GuildMercenaryDB> mercenary(int roleId, std::string owner = "Bo", int price = 300,
                                         EntityId ownerId = guildmateId) {
    const auto offered = make<GuildMercenaryDB>();
    offered->playerId = ownerId;
    offered->playerName = std::move(owner);
    offered->role = hero(roleId, 500, 20);
    offered->invaiteMoney = price;
    return offered;
  }

  /// Whether the image shows the picture of that path, once both have loaded.
  bool showsPicture(const Ref<DisplayObject>& shown, const std::string& path) {
    const auto image = refCast<Image>(shown);
    const auto expected = Res::getImage(path);
    settle();
    return image && image->texture() && image->texture() == expected->texture();
  }
};

}  // namespace pelor::test
