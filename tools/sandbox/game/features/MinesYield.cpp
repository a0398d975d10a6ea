#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/CombinedName.h"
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

/// The rows of the prompt sheet that say what a claim brings its holder.
namespace prompts {
/// {0} the mine's kind, {1} the silver or the gold that the claim brings its holder.
constexpr int yieldedSilver = 9505;
constexpr int yieldedGold = 9506;
/// The same for a robbed claim, {2} what the raiders took.
constexpr int robbedSilver = 9507;
constexpr int robbedGold = 9508;
/// The same for a claim whose slaves added to its yield, {2} (a robbed claim's {3}) what they
/// added.
constexpr int servedSilver = 9518;
constexpr int servedGold = 9519;
constexpr int servedRobbedSilver = 9520;
constexpr int servedRobbedGold = 9521;
/// The word of a claim's end, by whether its slaves added to it, whether it was robbed and
/// whether it yields gold.
constexpr int claimOver[2][2][2] = {
    {{yieldedSilver, yieldedGold}, {robbedSilver, robbedGold}},
    {{servedSilver, servedGold}, {servedRobbedSilver, servedRobbedGold}}};
/// {0} who took the holder's mine in a fight, {1} the mine's kind; {2} all that the claim brought
/// its holder, in silver or in gold, when it brought anything.
constexpr int takenEmpty = 9522;
constexpr int takenSilver = 9523;
constexpr int takenGold = 9524;
}  // namespace prompts

/// What each slave adds to the hourly yield while it serves.
constexpr int slaveBonusPercent = 10;

/// The full hours of the occupation by `until`.
int fullHours(const MineralResDB& mine, int until) {
  return std::max((until - mine.OccupationPlayer->StartTime).value(), 0) / hour;
}

/// What a slave's service by `until` adds to the yield: a tenth of the hourly yield for each hour
/// that it served the occupation, counted to the second, to the nearest coin (a half up). Cut
/// down, a slave's full hour at a mine of the gold area, which yields 9 or 12 an hour, would add
/// nothing.
int bonusOf(const MineralResDB& mine, const StealPlayerMineralInfoDB& slave, int until) {
  const auto& occupation = *mine.OccupationPlayer;
  const int from = std::max((slave.EndTime - slaveryTime).value(), occupation.StartTime.value());
  const int to = std::min({slave.EndTime.value(), occupation.EndTime.value(), until});
  if (to <= from) return 0;
  const std::int64_t share = std::int64_t{to - from} * hourlyYield(mine) * slaveBonusPercent;
  const std::int64_t whole = std::int64_t{100} * hour;
  return static_cast<int>((2 * share + whole) / (2 * whole));
}

}  // namespace

std::string kindName(const MineralResDB& mine) {
  const auto info = SheetMineralInfoData::findByPK(mine.ID);
  const auto type = info ? SheetMineralTypeData::findByPK(info->MineralType) : nullptr;
  return type ? type->Name : "";
}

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

// The holder is paid and told what the claim brought. Its mines window shows the claim's whole
// yield, so a robbed claim names what the raiders took of it as well, and what the slaves' service
// added comes on top of it, in the same word: a toast takes the place of the one before. A claim
// lost in a fight says first of all who took the mine, and then all that it brought: without it,
// a mine taken before its first full hour went without a word, and one taken later read as a claim
// that had run out.
void payClaim(Visit& visit, MineField& field, const MineralResDB& mine, int until,
              const PlayerIdDB* takenBy) {
  const EntityId holder = mine.OccupationPlayer->PlayerInfo->Id;
  const int yielded = claimYield(mine, until);
  const int bonus = slaveBonus(mine, until);
  const int brought = earnings(mine, until);
  credit(visit, holder, mine, brought);
  const bool inGold = areaOf(mine) == goldArea;
  if (takenBy) {
    std::vector<std::string> words = {CombinedName::getPlayerName(takenBy->Id, takenBy->Name),
                                      kindName(mine)};
    if (brought > 0) words.push_back(std::to_string(brought));
    const int prompt = brought <= 0 ? prompts::takenEmpty
                       : inGold     ? prompts::takenGold
                                    : prompts::takenSilver;
    return tellPlayer(visit, field, holder, prompt, std::move(words), until);
  }
  if (yielded <= 0 && bonus <= 0) return;
  const int robbed = mine.StealRes.value();
  std::vector<std::string> words = {kindName(mine), std::to_string(yielded)};
  if (robbed > 0) words.push_back(std::to_string(robbed));
  if (bonus > 0) words.push_back(std::to_string(bonus));
  tellPlayer(visit, field, holder, prompts::claimOver[bonus > 0][robbed > 0][inGold],
             std::move(words), until);
}

}  // namespace pelor::sandbox::mines
