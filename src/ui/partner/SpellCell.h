#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "game/model/heroes/SpellData.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DisplayObject;
class GameLabel;
class ResIconLabel;
class RoleSpellIcon;
}  // namespace pelor

namespace pelor::ui::partner {

class SpellCellUpButton;

/// The `arg` of the spell list: asks to raise the slot, shown in the row of that index.
using SpellLevelUp = Callback<void(int slot, int row)>;

/// A spell slot of the hero, its item a `SpellData`: icon, name, and either the level-up button
/// with its price or what opens the slot. A tap on the icon shows the spell's tooltip.
class SpellCell : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 224;
  static constexpr double Height = 67;
  /// Where the slot's effects play, in the row.
  static constexpr Point EffectPoint{31, 32};

  SpellCell();
  ~SpellCell() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  const Ref<SpellCellUpButton>& upButton() const { return button_; }
  /// The slot shown, if any.
  std::optional<SpellData> item() const { return data().tryAs<SpellData>(); }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  void onUp();
  void showTooltip();

  Ref<DisplayObject> background_;
  Ref<RoleSpellIcon> icon_;
  Ref<GameLabel> name_;
  Ref<SpellCellUpButton> button_;
  Ref<ResIconLabel> price_;
  Ref<GameLabel> lock_;
};

}  // namespace pelor::ui::partner
