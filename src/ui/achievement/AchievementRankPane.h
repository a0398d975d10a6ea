#pragma once

#include "game/records/ActivityRankDB.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
}

namespace pelor::ui::achievement {

/// The ranking of achievement points, asked for anew by each pane, in the order that the server
/// gives. A refusal leaves it empty.
class AchievementRankPane : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 410;

  AchievementRankPane();
  ~AchievementRankPane() override;

  const Ref<GameList>& list() const { return list_; }

 protected:
  void onCreate() override;

 private:
  void onRanking(int result, const RecordList<ActivityRankDB>& entries);

  Ref<GameList> list_;
};

}  // namespace pelor::ui::achievement
