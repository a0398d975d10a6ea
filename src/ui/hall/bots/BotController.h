#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/display/Animatable.h"
#include "ui/hall/bots/BotState.h"

namespace pelor {
class SceneManager;
}

namespace pelor::ui::hall {

/// Runs the tasks of the wandering avatars on a clock of its own. The clock advances only while
/// the controller is on the stage's juggler, so a pause keeps every avatar's remaining delay.
///
/// Each frame looks only at the head of the queue, which stays sorted by due time because every
/// task goes straight to its place. One pending task per avatar is the callers' limit: a second
/// one is traced as a fault and replaces the first.
///
/// Lifetime: `init` puts the controller on the stage's juggler, and `dispose` takes it off and
/// drops the avatars; their sprites belong to the scene.
class BotController : public Object, public Animatable {
 public:
  /// Avatars enter the scene through `sceneManager`.
  virtual void init(const Ref<SceneManager>& sceneManager);

  /// Enters the avatar's unit into the scene, then tells `onBotAdded`.
  void addBot(const Ref<BotState>& bt);
  /// Reports the unit's death to the scene director and forgets the avatar.
  void removeBot(const Ref<BotState>& bt);

  /// Runs `task` with `bs` and `arg` after `time` seconds of the local clock. Tasks due at the same
  /// time run in the order in which they were scheduled.
  void scheduleTask(const Ref<BotState>& bs, double time, BotTask task, Value arg = {});
  /// Forgets every pending task.
  void stopBots();

  /// The local clock stands still until `resume`.
  void pause();
  void resume();

  void advanceTime(double seconds) override;

  double localTime() const { return localTime_; }
  const std::vector<Ref<BotState>>& bots() const { return botList_; }
  const std::vector<Ref<BotState>>& taskQueue() const { return taskQueue_; }

 protected:
  virtual void onBotAdded(const Ref<BotState>& /*bt*/) {}
  void onDispose() override;

  Ref<SceneManager> sceneManager() const { return sceneManager_.lock(); }

 private:
  void unschedule(const Ref<BotState>& bs);

  std::vector<Ref<BotState>> botList_;
  std::vector<Ref<BotState>> taskQueue_;
  double localTime_ = 0;
  Weak<SceneManager> sceneManager_;
};

}  // namespace pelor::ui::hall
