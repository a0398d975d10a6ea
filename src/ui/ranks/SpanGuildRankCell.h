#pragma once

#include "ui/toolkit/boards/GuildBoardCell.h"

namespace pelor::ui::ranks {

/// A row of the guild board across servers, 570 wide.
class SpanGuildRankCell : public GuildBoardCell {
 public:
  static constexpr double Width = 570;

  SpanGuildRankCell();
  ~SpanGuildRankCell() override;
};

}  // namespace pelor::ui::ranks
