/*
 * Works out facts about a mine from its record, its sheet row and the signed-in player, and
 * changes none of them. The functions build on one another: totalEarnings() asks hourlyYield(),
 * which asks typeOf(), so a mine without a row earns 0 instead of failing. Times are 32-bit
 * seconds, and the arithmetic on them wraps.
 */
#include "ui/mines/MineFacts.h"

#include <algorithm>

#include "engine/base/Markup.h"
#include "engine/base/Numbers.h"
#include "game/data/CombinedName.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/common/NumberText.h"
#include "game/model/DataManager.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"

namespace pelor::ui::mines {
namespace {

constexpr int goldArea = 3;
constexpr int secondsPerHour = 3600;

}  // namespace

bool isKnown(const Ref<MineralResDB>& mine) {
  return mine && mine->mode;
}

Row<SheetMineralTypeData> typeOf(const MineralResDB& mine) {
  if (!mine.mode) return {};
  return SheetMineralTypeData::findByPK(mine.MineralType());
}

std::string pictureOf(const MineralResDB& mine) {
  // Without a row the type is taken as 0, which gives "mineral/0".
  return "mineral/" + std::to_string(mine.mode ? mine.MineralType() : 0);
}

bool isPlayer(const EntityId& id) {
  // An empty id is nobody's, even if the player's own is empty too.
  return !id.isEmpty() && id == Global::dataMgr()->player()->entityId;
}

bool isOwn(const MineralResDB& mine) {
  const auto& occupation = mine.OccupationPlayer;
  return occupation && occupation->PlayerInfo && isPlayer(occupation->PlayerInfo->Id);
}

bool hasThief(const MineralResDB& mine) {
  const auto& thief = mine.StealPlayer;
  return thief && thief->PlayerInfo && !thief->PlayerInfo->Id.isEmpty();
}

int nowSeconds() {
  return toInt32(Common::nowSeconds());
}

int slaveCount(const MineralResDB& mine) {
  return static_cast<int>(
      std::ranges::count_if(mine.SlavePlayer, [](const auto& slave) { return slave != nullptr; }));
}

int timeLeft(const PlayerMineralInfoDB& occupation) {
  // Negative once the end has passed: an end 30 seconds ago gives -30.
  return wrappingSubtract(occupation.EndTime.value(), nowSeconds());
}

int timeLeft(const StealPlayerMineralInfoDB& entry) {
  return wrappingSubtract(entry.EndTime.value(), nowSeconds());
}

int yieldCurrency(int area) {
  return area == goldArea ? Enums::eResourceType_Gold : Enums::eResourceType_Money;
}

int hourlyYield(const MineralResDB& mine) {
  // Only a mine with a row gets past this test, so its area can be read below.
  const auto type = typeOf(mine);
  if (!type) return 0;
  return yieldCurrency(mine.MineralArea()) == Enums::eResourceType_Gold ? type->GoldValue
                                                                        : type->MoneyValue;
}

int totalEarnings(const MineralResDB& mine) {
  if (!mine.OccupationPlayer) return 0;
  const PlayerMineralInfoDB& occupation = *mine.OccupationPlayer;
  const int span = wrappingSubtract(occupation.EndTime.value(), occupation.StartTime.value());
  if (span <= 0) return 0;
  // The division drops a started hour: a span of 9000 seconds counts as 2 hours, and at 50 an hour
  // earns 100.
  return wrappingMultiply(span / secondsPerHour, hourlyYield(mine));
}

std::string amountText(int currency, int amount) {
  // The record is made only to look up the currency's name.
  const auto resource = ResourceDB::create(currency, amount);
  return Common::amountOfCurrency(amount, resource->name());
}

std::string shownName(const EntityId& id, const std::string& name) {
  return quoteMarkup(CombinedName::getPlayerName(id, name));
}

}  // namespace pelor::ui::mines
