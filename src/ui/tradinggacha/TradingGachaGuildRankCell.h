#pragma once

#include "ui/toolkit/boards/GuildBoardCell.h"

namespace pelor::ui::tradinggacha {

/// A row of the trading gacha's guild board, 560 wide, with the event's reward bands.
class TradingGachaGuildRankCell : public GuildBoardCell {
 public:
  static constexpr double Width = 560;

  TradingGachaGuildRankCell();
  ~TradingGachaGuildRankCell() override;
};

}  // namespace pelor::ui::tradinggacha
