#pragma once

#include <map>

#include "engine/base/EventDispatcher.h"
#include "engine/display/Animatable.h"
#include "ui/toolkit/common/GuideTargets.h"

namespace pelor {
class Event;
}

namespace pelor::ui::guide {

class GuidePane;

/// The new-player guide: points at one control at a time, blocks every other tap, and when the
/// pointer is tapped records the step and passes the tap on to the control.
///
/// Screens offer their controls through `TheRegistry`, each time they build or refresh them; the
/// guide alone decides from its sheet and the player's `NewbieGuideStep` whether that step is due,
/// lies ahead (the control is remembered, weakly) or is past. A new one is made at each entry into
/// the game, and lives in `Global::helpMgr`.
class HelpManager : public EventDispatcher, public Animatable, public GuideTargets {
 public:
  /// No step is current.
  static constexpr int kNone = -100;

  /// Follows the level manager's news of a new highest level.
  void init();

  void TheRegistry(int actionId, const Ref<DisplayObject>& target) override;
  void withdraw(int actionId, const Ref<DisplayObject>& target) override;
  /// Keeps the pointer on the control, every frame while a step shows.
  void advanceTime(double seconds) override;
  /// Completes the current step: records it, and taps the control.
  void remove();
  void clear() override;
  void clearAll() override;
  /// At game entry, the steps of every level passed count as done.
  void changeMaxNormalDungeonId() override;
  bool showsStep() const override;
  Ref<DisplayObject> bubble() const override;
  /// With the level manager's event, the steps of the newest level stay due.
  void changeMaxNormalDungeonId(const Event* event);

  int currentActionId() const { return actionId_; }
  int currentStepId() const { return stepId_; }
  bool isClosed() const { return closed_; }
  /// The pane of the step that shows, or of the last one; empty before the first.
  const Ref<GuidePane>& pane() const { return pane_; }

 protected:
  void onDispose() override;

 private:
  void onTriggered();
  void dropPane();
  void forget(int actionId);
  /// Puts the pane back over a pop-up that holds the control and came onto the stack after it.
  void keepOverTarget();
  /// Keeps a step of the ultimates for the end of the story dialogue that holds the fight, taking
  /// it off the screen when it shows.
  void putOff(int actionId, const Ref<DisplayObject>& target);

  Ref<GuidePane> pane_;
  Ref<DisplayObject> target_;
  int actionId_ = kNone;
  int stepId_ = kNone;
  bool closed_ = false;
  /// Controls of steps that lie ahead, by action id.
  std::map<int, Weak<DisplayObject>> targets_;
  /// A step of the ultimates that came due while a story dialogue held the fight, and its control.
  int waitingAction_ = kNone;
  Weak<DisplayObject> waitingTarget_;
};

}  // namespace pelor::ui::guide
