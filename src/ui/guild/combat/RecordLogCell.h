#pragma once

#include "game/records/AllocationGuildItemDD.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
}

namespace pelor::ui::guild {

/// One line of the hand-out record: how many of which item went to whom, and how long ago. The
/// receiver reads green when it is the player.
class RecordLogCell : public CellOf<AllocationGuildItemDD> {
 public:
  static constexpr double Width = 520;
  static constexpr double Height = 46;

  RecordLogCell();
  ~RecordLogCell() override;

  /// The line's text, in markup.
  static std::string lineOf(const AllocationGuildItemDD& record);

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<GameLabel> line_;
  Ref<GameLabel> time_;
};

}  // namespace pelor::ui::guild
