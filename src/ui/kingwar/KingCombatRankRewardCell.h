#pragma once

#include "engine/base/WireInt.h"
#include "game/data/Row.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class TitleLabel;
struct SheetKingWarRewardData;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// A band of ranks of the king war: its picture, its ranks, the title it brings, and its gold,
/// silver and war score. Everything is drawn afresh from the row each time, so a reused cell shows
/// only what its new row holds.
class KingCombatRankRewardCell : public CellOf<Row<SheetKingWarRewardData>> {
 public:
  static constexpr double Width = 580;
  static constexpr double Height = 53;

  /// "33 and more" for the open band, " (3~4)" for the others.
  static std::string bandText(const SheetKingWarRewardData& row);

  /// Absent for a row without a title, or with one that the sheet of titles lacks.
  const Ref<TitleLabel>& designation() const { return designation_; }

 protected:
  void commitData() override;

 private:
  Ref<TitleLabel> designation_;
};

}  // namespace pelor::ui::kingwar
