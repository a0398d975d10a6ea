#include <algorithm>
#include <cstdint>

#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/data/sheets/SheetMineralTypeData.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/MinesField.h"

// What a mine pays its occupier: the yield of its full hours, less what thieves took, and what the
// slaves that served it added.
namespace pelor::sandbox::mines {

int hourlyYield(const MineralResDB& mine) {
  const auto info = SheetMineralInfoData::findByPK(mine.ID);
  const auto type = info ? SheetMineralTypeData::findByPK(info->MineralType) : nullptr;
  if (!type) return 0;
  return info->MineralArea == goldArea ? type->GoldValue : type->MoneyValue;
}

namespace {

/// What each slave adds to the hourly yield while it serves.
constexpr int slaveBonusPercent = 10;

/// The full hours of the occupation by `until`.
int fullHours(const MineralResDB& mine, int until) {
  return std::max((until - mine.OccupationPlayer->StartTime).value(), 0) / hour;
}

/// What a slave's service by `until` adds to the yield: a tenth of the hourly yield for each hour
/// that it served the occupation, counted to the second.
int bonusOf(const MineralResDB& mine, const StealPlayerMineralInfoDB& slave, int until) {
  const auto& occupation = *mine.OccupationPlayer;
  const int from = std::max((slave.EndTime - slaveryTime).value(), occupation.StartTime.value());
  const int to = std::min({slave.EndTime.value(), occupation.EndTime.value(), until});
  if (to <= from) return 0;
  return static_cast<int>(std::int64_t{to - from} * hourlyYield(mine) * slaveBonusPercent /
                          (std::int64_t{100} * hour));
}

}  // namespace

int claimYield(const MineralResDB& mine, int until) {
  const std::int64_t earned = std::int64_t{fullHours(mine, until)} * hourlyYield(mine);
  return static_cast<int>(std::clamp<std::int64_t>(earned - mine.StealRes.value(), 0, INT32_MAX));
}

int slaveBonus(const MineralResDB& mine, int until) {
  std::int64_t bonus = mine.GainRes.value();
  for (const auto& slave : mine.SlavePlayer) {
    if (slave) bonus += bonusOf(mine, *slave, until);
  }
  return static_cast<int>(std::clamp<std::int64_t>(bonus, 0, INT32_MAX));
}

int earnings(const MineralResDB& mine, int until) {
  return static_cast<int>(std::min<std::int64_t>(
      std::int64_t{claimYield(mine, until)} + slaveBonus(mine, until), INT32_MAX));
}

void dismiss(MineralResDB& mine, const Ref<StealPlayerMineralInfoDB>& slave, int at) {
  if (slave && mine.State != 0) addTo(mine.GainRes, bonusOf(mine, *slave, at));
  std::erase(mine.SlavePlayer, slave);
}

/// Hands a player the silver or gold of a mine: told at once if the player is connected, by
/// whichever client.
void credit(Visit& visit, EntityId player, const MineralResDB& mine, int amount) {
  if (amount <= 0) return;
  const bool inGold = areaOf(mine) == goldArea;
  if (Visit* client = connectedVisitOf(visit, player))
    return inGold ? client->addGold(amount) : client->addMoney(amount);
  for (const auto& [key, character] : visit.world.characters) {
    Player& other = *character->player;
    if (other.entityId == player) addTo(inGold ? other.Gold : other.Money, amount);
  }
}

}  // namespace pelor::sandbox::mines
