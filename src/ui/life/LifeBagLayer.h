#pragma once

#include "game/records/LifeDB.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
class LifeBussiness;
class LifeToopTipBase;
}  // namespace pelor

namespace pelor::ui::life {
/// The stone pouch: every stone that no hero wears, the chosen one in detail, fed from here or put
/// on in the life window. It mirrors the bag after each change, which leaves no stone chosen,
/// except that a feeding started here chooses the fed stone again.
class LifeBagLayer : public GameWindows {
 public:
  LifeBagLayer();
  ~LifeBagLayer() override;

  const Ref<GameList>& grid() const { return grid_; }
  /// Absent until a stone has been chosen.
  const Ref<LifeToopTipBase>& detail() const { return detail_; }

 protected:
  void initialize() override;

 private:
  void fill();
  void onSelect();
  void onButton(const Event& event);
  void feed();
  void chooseAgain(const Ref<LifeDB>& life);

  Ref<GameList> grid_;
  Ref<LifeToopTipBase> detail_;
  Ref<LifeBussiness> business_;
};

}  // namespace pelor::ui::life
