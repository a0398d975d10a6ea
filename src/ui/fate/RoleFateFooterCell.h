#pragma once

#include "game/data/Row.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameLabel;
class Role;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::fate {

/// A candidate partner of the selected hero (the list's `arg`): its icon, name, state and the one
/// button that binds or releases it, which announces `GameEvent::UPDATE_SELECT_ROLEFATE` with the
/// row on the list. It draws its state again at each `GameEvent::ROLEFATEREREASHDATA` of the list.
/// A tap on the icon shows every bonus of the pair.
class RoleFateFooterCell : public CellOf<Row<SheetRelationsFateData>> {
 public:
  static constexpr double Width = 424;
  static constexpr double Height = 100;

  double width() const override { return Width; }
  double height() const override { return Height; }

  void setOwner(const Ref<List>& list) override;
  /// The row's own taps go to its icon and its button.
  void TriggeredHander() override {}

  const Ref<GameButton>& button() const { return button_; }
  const Ref<GameLabel>& state() const { return state_; }
  const Ref<Role>& partner() const { return partner_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<Role> selected() const;
  void drawState();
  void onIcon();
  void onButton();

  Ref<TriggeredIcon> icon_;
  Ref<GameLabel> name_;
  Ref<GameLabel> state_;
  Ref<GameButton> button_;
  Ref<Role> partner_;
};

}  // namespace pelor::ui::fate
