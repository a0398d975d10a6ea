#pragma once

#include <vector>

#include "engine/controls/Control.h"
#include "game/data/Row.h"

namespace pelor {
class GameLabel;
class IconBase;
class TitleLabel;
struct SheetFormationFateData;
}  // namespace pelor

namespace pelor::ui::formation {

/// One member of a fate group: the hero, whether the player owns it, and its bonuses.
class FormationFateRoleCell : public Control {
 public:
  FormationFateRoleCell();
  ~FormationFateRoleCell() override;

  /// Ignores the row that is shown already.
  void updateSheet(Row<SheetFormationFateData> row);

  /// The bonus labels in use.
  const std::vector<Ref<TitleLabel>>& propLabels() const { return props_; }

 private:
  Row<SheetFormationFateData> row_;
  Ref<IconBase> icon_;
  Ref<GameLabel> name_;
  std::vector<Ref<TitleLabel>> props_;
};

}  // namespace pelor::ui::formation
