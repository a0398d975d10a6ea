#include "ui/tradinggacha/TradingGachaRulePane.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/TradingGachaDB.h"

namespace pelor::ui::tradinggacha {
namespace {

std::string description() {
  const auto& gacha = Global::dataMgr()->tradingGachaInfo;
  return gacha ? gacha->Des : "";
}

}  // namespace

TradingGachaRulePane::TradingGachaRulePane()
    : RulePane(RuleTexts{Lang::Arena_Rules(), Lang::TradingGahca_FightRule(), description()}) {}

TradingGachaRulePane::~TradingGachaRulePane() = default;

}  // namespace pelor::ui::tradinggacha
