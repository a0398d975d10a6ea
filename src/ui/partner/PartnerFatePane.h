#pragma once

#include <vector>

#include "engine/controls/Control.h"
#include "game/data/Row.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "ui/toolkit/heroes/PartnerPaneBase.h"

namespace pelor {
class GameLabel;
class ScrollContainer;
}  // namespace pelor

namespace pelor::ui::partner {
class RelationshipFateCell;

/// The fates of one hero, to read: the groups it fights in, then the partners it gains from and
/// the heroes it serves as a partner. It serves the hero of its first `setRole`: later ones redraw
/// the texts and icons of the same rows.
class PartnerFatePane : public PartnerPaneBase {
 public:
  PartnerFatePane() = default;
  ~PartnerFatePane() override;

  const Ref<GameLabel>& formationLabel() const { return formationLabel_; }
  const std::vector<Ref<RelationshipFateCell>>& cells() const { return cells_; }
  /// Shown instead of cells for a hero without relation fates.
  const Ref<GameLabel>& emptyLabel() const { return emptyLabel_; }

 protected:
  void init() override;
  void updata() override;
  void onDispose() override;

 private:
  void updateFormationText();

  Ref<ScrollContainer> list_;
  Ref<GameLabel> formationLabel_;
  std::vector<Row<SheetRelationsFateData>> relationRows_;
  bool hasRelationRows_ = false;
  std::vector<Ref<RelationshipFateCell>> cells_;
  Ref<GameLabel> emptyLabel_;
};

}  // namespace pelor::ui::partner
