#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The fights of the player's own bouts, one knockout stage at a time. It opens from the bar of
/// the bracket or the final and goes back there. A stage not fought yet, or one that the player
/// did not reach, cannot be chosen; an answer for a stage that is no longer chosen is dropped.
class KingCombatLogLayer : public GameWindows {
 public:
  static constexpr int Stages[] = {32, 16, 8, 4, 2};

  KingCombatLogLayer();
  ~KingCombatLogLayer() override;

  const Ref<GameList>& list() const { return list_; }
  int selectedStage() const { return stage_; }

 protected:
  void initialize() override;
  bool checkIndex(int oldIndex, int nowIndex) override;
  void changeIndex(int oldIndex, int nowIndex) override;
  void onDispose() override;

 private:
  void ask(int stage);

  Ref<GameList> list_;
  int stage_ = 32;
};

}  // namespace pelor::ui::kingwar
