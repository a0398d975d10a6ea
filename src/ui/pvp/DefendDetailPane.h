#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class ArenaPlayerDB;
class FormationRoleData;
class LineUpStrip;
}  // namespace pelor

namespace pelor::ui::pvp {

/// The tooltip of another player's defence or ladder team: portrait, name, rank and combat power,
/// and the heroes from the line-up's last entry to its first, without gaps.
class DefendDetailPane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 398;
  static constexpr double Height = 180;

  DefendDetailPane(Ref<ArenaPlayerDB> record, RecordList<FormationRoleData> lineUp);
  ~DefendDetailPane() override;

  const Ref<ArenaPlayerDB>& record() const { return record_; }
  const Ref<LineUpStrip>& strip() const { return strip_; }

 protected:
  void addToStageHandler() override;

 private:
  Ref<ArenaPlayerDB> record_;
  RecordList<FormationRoleData> lineUp_;
  Ref<LineUpStrip> strip_;
};

}  // namespace pelor::ui::pvp
