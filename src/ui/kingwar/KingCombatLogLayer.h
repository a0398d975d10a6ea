#pragma once

#include "game/records/IntInt.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameLabel;
class GameList;
class KingCombatPlayerData;
class PlayerIcon;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// One fight of the player's own bout, told from the player's side. It reads the pair from its
/// list's argument.
class KingCombatLogCell : public CellOf<IntInt> {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 105;

  const Ref<GameLabel>& number() const { return number_; }
  const Ref<GameLabel>& result() const { return result_; }
  const std::string& flag() const { return flag_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<KingCombatPlayerData> pair() const;

  Ref<GameLabel> number_;
  Ref<DisplayObject> flagImage_;
  std::string flag_;
  Ref<GameLabel> result_;
  Ref<PlayerIcon> head_;
  Ref<GameButton> watch_;
};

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
