#pragma once

#include "ui/scene/combat/FormationDate.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class ExpeditionIcon;
class GuildMercenaryIcon;
}  // namespace pelor

namespace pelor::ui::formation {

/// A guild member's hero for a mode whose heroes carry their state, on its card with the owner's
/// name and the price. The run's own mercenary shows the state it carries; one for hire shows a
/// full one. A fallen mercenary, or one whose owner's hero was hired today (unless it is the
/// run's own), ignores taps.
class ExpeditionGuildMercenaryCell : public CellOf<FormationDate> {
 public:
  ExpeditionGuildMercenaryCell();
  ~ExpeditionGuildMercenaryCell() override;

  double width() const override { return 102; }
  double height() const override { return 136; }

  bool isRecruited() const { return isRecruited_; }
  bool isDead() const { return isDead_; }
  const Ref<ExpeditionIcon>& icon() const { return icon_; }

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<GuildMercenaryIcon> card_;
  Ref<ExpeditionIcon> icon_;
  bool isRecruited_ = false;
  bool isDead_ = false;
};

}  // namespace pelor::ui::formation
