#pragma once

#include <vector>

#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameLabel;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The eight qualifiers of each decided audition day, and the player's own standing. It asks once
/// per opening; a day that is not decided yet cannot be chosen. Closing it leads back to the main
/// window.
class KingCombatAuditionLayer : public GameWindows {
 public:
  static constexpr int Days = 4;
  static constexpr int PerDay = 8;
  static constexpr double Width = 800;
  static constexpr double Height = 450;

  KingCombatAuditionLayer();
  ~KingCombatAuditionLayer() override;

  void close() override;

  int selectedDay() const { return _nowIndex; }
  const Ref<GameLabel>& status() const { return status_; }
  const Ref<GameLabel>& dayTitle() const { return dayTitle_; }
  const std::vector<Ref<GameLabel>>& names() const { return names_; }

 protected:
  void initialize() override;
  bool checkIndex(int oldIndex, int nowIndex) override;
  void changeIndex(int oldIndex, int nowIndex) override;
  void onDispose() override;

 private:
  void onAuditions(int result, int isapply, const RecordList<PlayerIdDB>& list);
  void refresh();

  int _isapply = 0;
  RecordList<PlayerIdDB> _list;
  bool _haveSelf = false;
  int _nowIndex = 0;
  bool answered_ = false;

  Ref<GameLabel> status_;
  Ref<GameLabel> dayTitle_;
  std::vector<Ref<GameLabel>> names_;
};

}  // namespace pelor::ui::kingwar
