#pragma once

#include "ui/scene/combat/FormationDate.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GuildMercenaryIcon;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::formation {

/// A guild member's hero for hire, on its card with the owner's name and the price. A mercenary
/// already hired is veiled and ignores taps.
class GuildMercenaryCell : public CellOf<FormationDate> {
 public:
  GuildMercenaryCell();
  ~GuildMercenaryCell() override;

  double width() const override { return 102; }
  double height() const override { return 136; }

  bool isRecruited() const { return isRecruited_; }
  const Ref<RoleIcon>& icon() const { return icon_; }

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<GuildMercenaryIcon> card_;
  Ref<RoleIcon> icon_;
  bool isRecruited_ = false;
};

}  // namespace pelor::ui::formation
