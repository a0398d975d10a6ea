#pragma once

#include <array>

#include "ui/scene/base/CommonSceneUI.h"

namespace pelor {
class CombatFormationFate;
class DropItemsLayer;
class CommonScene;
class DelayedCall;
class Event;
class GameButton;
class GameImageButton;
class GameLabel;
class Image;
class Juggler;
class TextBgPane;
class Tween;
}  // namespace pelor

namespace pelor::ui::combat {

class PlayerSpellPane;
class SettingsPane;

/// The controls over every fight but the hall: pause, the drop-box and money counters, the wave's
/// countdown and number, auto-cast, speed, the fate icons of both line-ups, the bar of ultimate
/// buttons, a red flash when a boss starts a dangerous skill, and two buttons for developers.
///
/// Which controls exist depends on the combat kind, as the director tells it at each decision. The
/// controls of the fight's start appear at the director's "initEnterScene"; the fate icons and the
/// ultimate buttons as units enter. The battle scene builds one with itself and disposes it with
/// itself; in the guild relay that is once for each of its fights.
///
/// The auto-cast switch and the speeds last chosen outlive the overlay: they carry the player's
/// choices from fight to fight for as long as the application runs.
class CombatUILayer : public CommonSceneUI {
 public:
  /// The value that the next tap on the auto-cast button sends: 1 while auto-cast is off, 0 while
  /// it is on.
  static inline int _isOutCombatState = 1;
  /// The speed last chosen in the player-versus-player kinds (index 1) and in the others (0).
  static inline std::array<int, 2> ComBatSpeed = {1, 1};

  /// How far the bars slide out of view during a drama.
  static constexpr double kTopHiddenY = -70;
  static constexpr double kBottomHiddenY = 135;
  static constexpr double kSlideSeconds = 0.5;
  /// How often the countdown redraws, in seconds of the fight.
  static constexpr double kCountdownSeconds = 0.4;

  /// The view clock and the scene go to the ultimate bar.
  CombatUILayer(double width, double height, const Ref<Juggler>& juggler,
                const Ref<CommonScene>& scene);

  /// The group of a kind in `ComBatSpeed`.
  static int speedGroup(int kind);

  // The controls, each empty where the kind has none, or before it is made.
  const Ref<Sprite>& topBar() const { return top_; }
  const Ref<Sprite>& bottomBar() const { return bottom_; }
  const Ref<DropItemsLayer>& dropItems() const { return dropItems_; }
  const Ref<PlayerSpellPane>& spellPane() const { return spellPane_; }
  const Ref<GameImageButton>& pauseButton() const { return pause_; }
  const Ref<TextBgPane>& boxCounter() const { return boxes_; }
  const Ref<TextBgPane>& moneyCounter() const { return money_; }
  const Ref<TextBgPane>& countdown() const { return countdown_; }
  const Ref<GameLabel>& waveLabel() const { return wave_; }
  const Ref<GameImageButton>& escrowButton() const { return escrow_; }
  const Ref<GameImageButton>& speedButton() const { return speed_; }
  const Ref<CombatFormationFate>& leftFates() const { return leftFates_; }
  const Ref<CombatFormationFate>& rightFates() const { return rightFates_; }
  const Ref<GameButton>& winButton() const { return win_; }
  const Ref<GameButton>& fastButton() const { return fast_; }
  const Ref<Image>& warning() const { return warning_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  // Building, in CombatUILayer.cpp.
  void createCounters();
  void createDeveloperButtons();
  void onInitEnterScene();
  /// The fate icons, in CombatUIFates.cpp.
  void onEnterScene(Event& event);
  /// Drops, in CombatUIDrops.cpp.
  void createDropItems();
  void onDropItems(Event& event);
  void onDrama(Event& event);
  void onCombatEnd();
  void onBossSpell();
  void onDropItemBox(Event& event);
  static void addToCounter(const Ref<TextBgPane>& plate, int amount);

  void pauseCombat();
  /// Takes the pause pane away with its fight: at the result and when the fight is left.
  void closePause();
  void winAtOnce();
  void switchFast();

  // The fight's controls, in CombatUIControls.cpp.
  void createCountdown();
  void tickCountdown();
  void createWaveLabel();
  void showWave();
  static bool allowsEscrow(int kind);
  void createEscrowButton();
  void tapEscrow();
  void sendEscrow(int sent);
  void onEscrowReply(int result, int sent);
  void showEscrow();
  void createSpeedButton(int kind);
  void applySpeed(int speed);
  void tapSpeed();

  Weak<Juggler> juggler_;
  Weak<CommonScene> scene_;
  Ref<DropItemsLayer> dropItems_;
  Ref<Sprite> top_;
  Ref<Sprite> bottom_;
  Ref<PlayerSpellPane> spellPane_;
  Ref<CombatFormationFate> leftFates_;
  Ref<CombatFormationFate> rightFates_;
  Ref<GameImageButton> pause_;
  Ref<SettingsPane> pausePane_;
  Ref<TextBgPane> boxes_;
  Ref<TextBgPane> money_;
  Ref<TextBgPane> countdown_;
  Ref<DelayedCall> countdownTimer_;
  Ref<GameLabel> wave_;
  Ref<GameImageButton> escrow_;
  Ref<GameImageButton> speed_;
  Ref<GameButton> win_;
  Ref<GameButton> fast_;
  Ref<Image> warning_;
  Ref<Tween> topSlide_;
  Ref<Tween> bottomSlide_;
};

}  // namespace pelor::ui::combat
