#include "ui/tradinggacha/TradingGachaRulePane.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/TradingGachaDB.h"

namespace pelor::ui::tradinggacha {
namespace {

/// Lower than the hub that opens it, so that its close button stands clear of the hub's.
constexpr double paneHeight = 260;

std::string description() {
  const auto& gacha = Global::dataMgr()->tradingGachaInfo;
  return gacha ? gacha->Des : "";
}

}  // namespace

TradingGachaRulePane::TradingGachaRulePane()
    : RulePane(RuleTexts{Lang::Arena_Rules(), Lang::TradingGahca_FightRule(), description()},
               paneHeight) {}

TradingGachaRulePane::~TradingGachaRulePane() = default;

}  // namespace pelor::ui::tradinggacha
