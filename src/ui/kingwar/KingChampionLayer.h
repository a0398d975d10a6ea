#pragma once

#include <array>

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameImageButton;
class GameTimeCtlSelf;
class KingCombatPlayerData;
class KingsWarCombatPlayerDB;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::kingwar {

class KingCombatButton;

/// The final: both finalists with their flowers, the flowers sent to them, and once flowers are
/// closed the records of their bouts. It asks for the bracket at each opening and draws once,
/// when it has come; without a final pair it shows the frame, the countdown, the rewards and the
/// bar alone.
class KingChampionLayer : public GameWindows {
 public:
  KingChampionLayer();
  ~KingChampionLayer() override;

  void close() override;

  const Ref<KingCombatPlayerData>& finalPair() const { return pair_; }
  const Ref<GameTimeCtlSelf>& timeLine() const { return time_; }
  const Ref<GameButton>& rewardButton() const { return rewards_; }
  const std::array<Ref<GameButton>, 2>& flowerButtons() const { return buttons_; }
  const std::array<Ref<TitleLabel>, 2>& counts() const { return counts_; }
  const Ref<GameImageButton>& battleLog() const { return log_; }
  const Ref<KingCombatButton>& bar() const { return bar_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void drawFinal();
  void showFlowers();
  void send(const Ref<KingsWarCombatPlayerDB>& finalist);
  void onCountdownEnd();

  bool drawn_ = false;
  Ref<KingCombatPlayerData> pair_;
  Ref<GameTimeCtlSelf> time_;
  Ref<GameButton> rewards_;
  std::array<Ref<TitleLabel>, 2> counts_;
  std::array<Ref<GameButton>, 2> buttons_;
  Ref<GameImageButton> log_;
  Ref<KingCombatButton> bar_;
};

}  // namespace pelor::ui::kingwar
