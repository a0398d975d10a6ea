#include "ui/riskcapital/InvestRows.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/model/DataManager.h"
#include "game/records/InvestDB.h"

namespace pelor::ui::riskcapital {
namespace {

constexpr int secondsPerDay = 86400;

}  // namespace

std::size_t rowOnSale(const RecordList<InvestDB>& offer) {
  const auto data = Global::dataMgr();
  std::size_t bought = 0;
  for (const auto& row : offer) {
    if (!row || !data->getInvestStateIsGot(row->vip_level, row->cost_gold, row->award_gold_max))
      break;
    ++bought;
  }
  return bought;
}

std::string timeLeftText(int secondsLeft) {
  if (secondsLeft <= 0) return Lang::ActivityEnd();
  if (secondsLeft >= secondsPerDay) {
    return Common::Substitute(Lang::ActivityEndTime(),
                              std::to_string(secondsLeft / secondsPerDay) + Lang::Day());
  }
  return Common::Substitute(Lang::ActivityEndTime(), Common::formatTime(secondsLeft));
}

}  // namespace pelor::ui::riskcapital
