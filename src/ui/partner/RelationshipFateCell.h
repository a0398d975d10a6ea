#pragma once

#include <vector>

#include "engine/controls/Control.h"
#include "game/data/Row.h"
#include "game/data/sheets/SheetRelationsFateData.h"

namespace pelor {
class GameLabel;
class Role;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::partner {

/// One relation fate of the pane's hero: the other hero of the row and what the bond gives.
class RelationshipFateCell : public Control {
 public:
  static constexpr double Width = 220;

  explicit RelationshipFateCell(Ref<Role> mainRole);
  ~RelationshipFateCell() override;

  void setFateData(Row<SheetRelationsFateData> row);

  const Ref<RoleIcon>& icon() const { return icon_; }
  const Ref<GameLabel>& label() const { return label_; }

 protected:
  void initialize() override;
  void draw() override;
  void onDispose() override;

 private:
  Ref<RoleIcon> icon_;
  Ref<GameLabel> label_;
  Ref<Role> mainRole_;
  Row<SheetRelationsFateData> row_;
};

}  // namespace pelor::ui::partner
