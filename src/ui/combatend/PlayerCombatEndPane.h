#pragma once

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class CombatPlayerBase;
}

namespace pelor::ui::combatend {

class PlayerDetailPane;

/// The end of a replay of a fight between players: both sides with their heroes and who won, and
/// Watch again, the statistics and Leave.
///
/// It reads the fight's two players once, when it is made: those given, or else the director's.
/// Without them both sides stay empty.
///
/// Events: `Close` after Leave, and once the replay asked for by Watch again begins. A refused
/// replay leaves the pane as it was, so that the finished fight keeps its way out.
class PlayerCombatEndPane : public Sprite {
 public:
  static constexpr double Width = 750;
  static constexpr double Height = 265;

  /// The replay kinds show no extra value.
  PlayerCombatEndPane(int sceneType, int arg, Ref<CombatPlayerBase> players = nullptr)
      : sceneType_(sceneType), arg_(arg), players_(std::move(players)) {}
  ~PlayerCombatEndPane() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  const Ref<PlayerDetailPane>& attacker() const { return attacker_; }
  const Ref<PlayerDetailPane>& defender() const { return defender_; }

 protected:
  void onCreate() override;

 private:
  void onPlayAgain();
  void onExit();
  void onReplayStart(int result);

  int sceneType_;
  int arg_;
  Ref<CombatPlayerBase> players_;
  Ref<PlayerDetailPane> attacker_;
  Ref<PlayerDetailPane> defender_;
  LatestLoad load_;
  bool isAskingAgain_ = false;
};

}  // namespace pelor::ui::combatend
