#pragma once

#include "engine/base/EventDispatcher.h"
#include "engine/display/Animatable.h"

namespace pelor {

class Juggler;

/// The one source of time for a fight. Each frame the root juggler drives it, and it passes the
/// frame time times the speed factor first to the view juggler, on which the battle scene is
/// drawn, and then to the main juggler, on which the simulator and what keeps pace with it run.
/// It can freeze the view alone, while an ultimate spell is shown, or stop both, for a pause.
///
/// One exists for the whole run (`Global::vornCombatMgr`). Its two jugglers exist only during a
/// fight: `init` makes them, `endCombat` purges and forgets them, so whoever keeps one past the
/// fight must hold it weakly. It dispatches no events.
class VornCombatManager : public EventDispatcher, public Animatable {
 public:
  /// The length of each wave's countdown.
  static constexpr double kWaveSeconds = 90;

  VornCombatManager();
  ~VornCombatManager() override;

  /// Speed factor 1, new jugglers and a full countdown; the old jugglers are simply dropped. A
  /// frozen view stays so.
  void init();
  /// Unfreezes the view and registers with the root juggler, once however often it is called.
  void startCombat();
  /// Freezes the view from the next frame: its juggler gets no time, the main one goes on.
  void stopCombat();
  /// Lifts the view's freeze alone: a clock stopped by `gameStop` stays stopped.
  void resumeView() { isStop_ = false; }
  /// Unregisters from the root juggler: neither juggler gets time until `startCombat`.
  void gameStop();
  void AddSpeed(int value);
  /// Unregisters, purges both jugglers and forgets them. The next fight needs `init`.
  void endCombat();
  /// Starts a wave's countdown and sends the local `CombatStart`.
  void LocalCombatStart();

  void advanceTime(double seconds) override;

  /// Empty outside a fight.
  const Ref<Juggler>& mainJuggler() const { return mainJuggler_; }
  const Ref<Juggler>& juggler() const { return juggler_; }
  /// The main juggler's time, in seconds, at which the wave's countdown reaches 0.
  double endTime() const { return endTime_; }
  int speed() const { return addSpeed_; }
  /// Whether the view is frozen.
  bool isStop() const { return isStop_; }

 protected:
  void onDispose() override;

 private:
  Ref<Juggler> mainJuggler_;
  Ref<Juggler> juggler_;
  double endTime_ = 0;
  int addSpeed_ = 1;
  bool isStop_ = false;
};

}  // namespace pelor
