#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "game/data/EntityId.h"
#include "game/data/sheets/SheetMineralTypeData.h"

namespace pelor {
class MineralResDB;
class PlayerMineralInfoDB;
class StealPlayerMineralInfoDB;
}  // namespace pelor

/// What the mines' screens work out alike from a mine. A mine whose id has no sheet row is shown
/// nowhere: `isKnown` tells, and every reading of its area or type asks it first.
namespace pelor::ui::mines {

bool isKnown(const Ref<MineralResDB>& mine);
/// The mine's kind; empty for a mine or a type without a row.
Row<SheetMineralTypeData> typeOf(const MineralResDB& mine);
/// "mineral/" and the mine's type.
std::string pictureOf(const MineralResDB& mine);

/// Whether the id is the signed-in player's.
bool isPlayer(const EntityId& id);
bool isOwn(const MineralResDB& mine);
/// The thief's entry, while its id is not empty.
bool hasThief(const MineralResDB& mine);
/// The slaves that the mine's list holds, leaving out absent entries.
int slaveCount(const MineralResDB& mine);
/// The occupation's end less the present moment, in whole seconds.
int timeLeft(const PlayerMineralInfoDB& occupation);
/// An entry's end less the present moment, in whole seconds.
int timeLeft(const StealPlayerMineralInfoDB& entry);
int nowSeconds();

/// Gold in the deep area, silver elsewhere.
int yieldCurrency(int area);
/// What the mine yields an hour in its currency; 0 without a type row.
int hourlyYield(const MineralResDB& mine);
/// Each full hour of the occupation's span at the hourly yield.
int totalEarnings(const MineralResDB& mine);
/// "1200 silver": an amount and the name of its currency.
std::string amountText(int currency, int amount);

/// Another player's or guild's name with its server, made safe for markup.
std::string shownName(const EntityId& id, const std::string& name);

}  // namespace pelor::ui::mines
