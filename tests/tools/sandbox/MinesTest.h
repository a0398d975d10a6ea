#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/data/sheets/SheetMineralTypeData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRolePropTypeData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ItemDB.h"
#include "game/records/MineralMessageDB.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/rules/GameEnums.h"
#include "game/rules/SpellEnums.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Mines.h"
#include "tools/sandbox/game/features/MinesField.h"

namespace pelor::sandbox::mining {

using Mines = RecordList<MineralResDB>;
using Team = std::vector<int>;

inline constexpr int lost = 2;
inline constexpr int mineTaken = 2;
inline constexpr int hour = 3600;
inline constexpr int hourlySilver = 1000;
inline constexpr int stealItem = 265;

/// Five heroes from the `first` of the player's thirty.
inline Team team(int first) {
  Team heroes;
  for (int hero = first; hero < first + 5; ++hero) heroes.push_back(hero);
  return heroes;
}

/// The mines of the sample world's shape, in a world where nobody can hurt anybody, so that every
/// fight runs out of time and is lost. Area 1 holds 101 to 107, area 3 301 to 308; the townsfolk
/// hold every other mine, 101, 103, 105, 107, 302, 304, 306 and 308, and rob 101, 105, 302 and 306
/// for 20 minutes. 106 admits heroes from level 30 on; the player's thirty heroes are of level 20.
class MinesTest : public testing::Test {
 protected:
  MinesTest() {
    sheets.add(SheetRolePropTypeData{.ID = 0});
    sheets.add(SheetSpellData{
        .ID = 1, .UseType = SpellEnums::SpellUseType_Normal, .CastDistance = 60, .cdTime = 1000});
    for (int hero = 101; hero < 131; ++hero) {
      sheets.add(SheetRoleData{
          .ID = hero, .Level = 1, .RoleType = GameEnums::RoleType_Partner, .Spell5 = 1});
      sheets.add(SheetPartnerInfoData{.RoleId = hero, .InitStarLevel = 1});
      sheets.add(SheetPartnerQualityInfoData{.RoleID = hero, .Quality = 1, .MaxHp = 1000});
    }
    sheets.add(SheetMineralTypeData{.type = 1,
                                    .Name = "Copper Seam",
                                    .MoneyValue = hourlySilver,
                                    .GoldValue = 4,
                                    .CostPower = 6,
                                    .CostGold = 10});
    for (int mine = 101; mine <= 107; ++mine) {
      sheets.add(SheetMineralInfoData{
          .ID = mine, .MineralArea = 1, .MineralType = 1, .LimitRoleLevel = mine == 106 ? 30 : 1});
    }
    for (int mine = 301; mine <= 308; ++mine)
      sheets.add(SheetMineralInfoData{.ID = mine, .MineralArea = 3, .MineralType = 1});
    sheets.add(SheetOpenActionData{.ID = 731, .OpenLevel = 20});
    sheets.add<SheetVipLevelData>({{.Level = 0, .MineralTimes = 1}});
  }

  /// A player of level 20 with thirty heroes, its power and gold and what it is told of mines.
  struct Miner : SandboxClient {
    Miner() {
      visit->character = world.create(World::newServer, "ann", "Ann", 0);
      visit->serverId = World::newServer;
      auto& roles = visit->character->roles;
      roles.clear();
      for (int hero = 101; hero < 131; ++hero) roles.emplace_back(newHero(hero))->Level = 20;
      player().Level = 20;
      player().Power = 100;
      player().Gold = 100;
      rpc->handle_UpdateMineralInfo(owner, [this](const Ref<MineralResDB>& mine) {
        changed.push_back(mine->ID);
        lastTold[mine->ID] = mine;
      });
      rpc->handle_UpdateSelfMineralInfo(owner, [this](const Mines& held, const Mines& raided) {
        ++listsTold;
        told = {held, raided};
      });
      rpc->handle_GamePrompt(owner, [this](int id, const std::vector<std::string>& arguments) {
        prompts.push_back(fmt::format("{} {}", id, fmt::join(arguments, ",")));
      });
    }

    /// The result of a request, once answered.
    template <class Call>
    int ask(Call call) {
      int result = -100;
      call().callback(owner, [&result](int code, auto&&...) { result = code; });
      flush();
      return result;
    }

    Mines page(int area, int number) {
      Mines mines;
      rpc->GetMineralInfoByIndex(area, number).callback(owner, [&](int code, const Mines& got) {
        if (code == 0) mines = got;
      });
      flush();
      return mines;
    }

    std::pair<Mines, Mines> own() {
      std::pair<Mines, Mines> lists;
      rpc->GetSelfMineralInfo().callback(
          owner, [&](int, const Mines& held, const Mines& raided) { lists = {held, raided}; });
      flush();
      return lists;
    }

    Ref<MineralResDB> mine(int id) {
      const int area = id / 100;
      for (int number = 0; number < 2; ++number) {
        for (const auto& found : page(area, number)) {
          if (found->ID == id) return found;
        }
      }
      return nullptr;
    }

    int occupy(int id, const Team& heroes, int area = 0) {
      return ask([&] { return rpc->OccupyMineral(area ? area : id / 100, id, heroes); });
    }
    int steal(int id, const Team& heroes) {
      return ask([&] { return rpc->CreateMinarelTeam(id, heroes); });
    }

    /// Lets the server's clock run on, and hands the client what it is told.
    void advance(std::int64_t seconds) {
      world.advance(seconds * 1000);
      flush();
    }

    std::vector<int> changed;
    /// The last state of each mine pushed, by id.
    std::map<int, Ref<MineralResDB>> lastTold;
    /// The server's prompts, by row and arguments.
    std::vector<std::string> prompts;
    int listsTold = 0;
    std::pair<Mines, Mines> told;
  };

  test::TestRuntime runtime;
  test::TestSheets sheets;
};

inline std::vector<int> idsOf(const Mines& mines) {
  std::vector<int> ids;
  for (const auto& mine : mines) ids.push_back(mine->ID);
  return ids;
}

}  // namespace pelor::sandbox::mining
