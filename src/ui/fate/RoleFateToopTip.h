#pragma once

#include "game/data/Row.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class GameLabel;
class GameList;
class Role;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::fate {

/// Every bonus that a hero gains from one partner, each in green when the partner meets it.
class RoleFateToopTip : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 420;
  static constexpr double Height = 293;

  /// `role` receives the bonuses of the partner `needId`.
  RoleFateToopTip(Ref<Role> role, int needId);
  ~RoleFateToopTip() override;

  const Ref<GameList>& list() const { return list_; }

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  Ref<Role> role_;
  int needId_;
  Ref<GameList> list_;
};

/// One bonus: the partner at the row's thresholds, and the line that says what it gives the hero
/// of the list's `arg`.
class RoleFateToopTipCell : public CellOf<Row<SheetRelationsFateData>> {
 public:
  static constexpr double Width = 330;
  static constexpr double Height = 58;

  double width() const override { return Width; }
  double height() const override { return Height; }

  const Ref<GameLabel>& line() const { return line_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<RoleIcon> icon_;
  Ref<GameLabel> line_;
};

}  // namespace pelor::ui::fate
