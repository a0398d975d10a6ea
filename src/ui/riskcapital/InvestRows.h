#pragma once

#include <string>

#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"

namespace pelor::ui::riskcapital {

/// How many rows at the head of the offer the player has bought, up to the first one not bought:
/// the index of the row on sale, or the number of rows when all are bought.
std::size_t rowOnSale(const RecordList<InvestDB>& offer);

/// What the fund's clock shows `secondsLeft` before the end: whole days from one day up, a
/// countdown below, and the end text once it is over.
std::string timeLeftText(int secondsLeft);

}  // namespace pelor::ui::riskcapital
