#include "tools/sandbox/game/features/Town.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "game/data/sheets/SheetNPCData.h"
#include "game/records/CityPlayerDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::sandbox {
namespace {

constexpr int serverIdShift = 54;
/// Well above the numbers that real characters get, so that no townsfolk is one of them.
constexpr std::uint64_t firstTownsfolk = 1'000'000;

/// The town's figure who hands out the pumpkin basket, once a day, while the festival lasts.
constexpr int seasonalNpc = 6;
constexpr int pumpkinBasket = 80030;
constexpr int collectedToday = 1;
constexpr int festivalOver = 2;

struct Townsfolk {
  const char* name;
  /// 0 shows the knight, 1 the mage.
  int look;
  int level;
  int vipLevel;
  int mountLevel;
  /// Seconds since the townsperson last played; 0 while online. Only those online stroll about
  /// the town, hold or rob mines, challenge players, sign up for guild dungeons and open guild
  /// cakes; the guild lists the others as away as long.
  int away = 0;
};

constexpr int minute = 60;
constexpr int hour = 60 * minute;
constexpr int day = 24 * hour;

// The players of the town. Mount levels 0 and 1 walk on foot.
constexpr std::array townsfolk = {
    Townsfolk{"Rowan", 0, 34, 2, 3},
    Townsfolk{"Isolde", 1, 52, 6, 5},
    Townsfolk{"Thorne", 0, 18, 0, 0},
    Townsfolk{"Mirelle", 1, 27, 1, 2, 5 * hour},
    Townsfolk{"Kestrel", 1, 9, 0, 1},
    Townsfolk{"Bryn", 0, 44, 3, 4, 3 * day},
    Townsfolk{"Oswin", 0, 61, 9, 6},
    Townsfolk{"Lark", 1, 15, 0, 0},
    Townsfolk{"Seren", 1, 38, 4, 3, 5 * minute},
    Townsfolk{"Tegan", 1, 6, 0, 0},
    Townsfolk{"Wystan", 0, 23, 1, 2, 2 * hour},
    Townsfolk{"Ailsa", 1, 70, 12, 6},
    Townsfolk{"Fenric", 0, 12, 0, 1},
    Townsfolk{"Nerys", 1, 31, 2, 0, day},
    Townsfolk{"Corwen", 0, 48, 5, 3, 4 * hour},
    Townsfolk{"Elspeth", 1, 20, 0, 2},
    Townsfolk{"Jory", 0, 3, 0, 0},
    Townsfolk{"Maida", 1, 57, 7, 5},
    Townsfolk{"Peregrin", 0, 29, 2, 0},
    Townsfolk{"Wren", 1, 40, 3, 4},
};

/// The festival lasts while one of the town's figures hands out the basket.
void collectPumpkins(Visit& visit, const request::GetPumpkinRewards& asked) {
  const auto npcs = SheetNPCData::getDatas();
  const bool festival =
      std::ranges::any_of(npcs, [](const auto npc) { return npc->Type == seasonalNpc; });
  if (!festival) return asked.reply(festivalOver, {});
  int& collected = visit.character->festival.basketDay;
  if (collected == playDay(visit.world)) return asked.reply(collectedToday, {});
  collected = playDay(visit.world);
  asked.reply(0, visit.giveReward(pumpkinBasket));
}

}  // namespace

RecordList<CityPlayerDB> cityPlayers(int serverId) {
  RecordList<CityPlayerDB> players;
  std::uint64_t number = firstTownsfolk;
  for (const Townsfolk& folk : townsfolk) {
    const auto player = players.emplace_back(make<CityPlayerDB>());
    player->Id = EntityId(static_cast<std::uint64_t>(serverId) << serverIdShift | number++);
    player->Name = folk.name;
    player->RoleId = folk.look;
    player->ShapeId = folk.look == 0 ? 1008 : 1007;
    player->Level = folk.level;
    player->VipLevel = folk.vipLevel;
    player->MountLevel = folk.mountLevel;
  }
  return players;
}

RecordList<CityPlayerDB> townsfolkOnline(int serverId) {
  auto players = cityPlayers(serverId);
  std::erase_if(players, [](const auto& folk) { return townsfolkAway(folk->Id).value_or(0) > 0; });
  return players;
}

std::optional<int> townsfolkAway(EntityId id) {
  const std::uint64_t number = id.value() & ((std::uint64_t{1} << serverIdShift) - 1);
  if (number < firstTownsfolk || number - firstTownsfolk >= townsfolk.size()) return std::nullopt;
  return townsfolk[static_cast<std::size_t>(number - firstTownsfolk)].away;
}

void serveTown(Visit& visit) {
  visit.on<request::RequestCityPlayers>(
      [](Visit& v, const auto& asked) { asked.reply(townsfolkOnline(v.serverId)); });
  visit.on<request::GetPumpkinRewards>(collectPumpkins);
}

}  // namespace pelor::sandbox
