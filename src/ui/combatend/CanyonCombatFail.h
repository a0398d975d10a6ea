#pragma once

#include <vector>

#include "game/records/ObjBase.h"
#include "ui/combatend/ResultScreen.h"

namespace pelor {
class GameButton;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::combatend {

class ExperienceReel;

/// The screen after a lost canyon fight: the defeat title, a word of encouragement early in the
/// canyon, the heroes' experience and whatever the fight still brought, then Return.
class CanyonCombatFail : public ResultScreen {
 public:
  /// The canyon node from which the encouragement is no longer shown.
  static constexpr int kLastEncouragedNode = 25;

  explicit CanyonCombatFail(RecordList<ResourceDB> rewards = {}) : rewards_(std::move(rewards)) {}
  ~CanyonCombatFail() override;

  /// The node the player reached last, 0 before any.
  static int currentNode();

  const std::vector<int>& roles() const { return roles_; }
  const Ref<ExperienceReel>& reel() const { return reel_; }
  /// Present once the presentation is over.
  const Ref<GameButton>& returnButton() const { return return_; }

 protected:
  void build() override;

 private:
  void showSummary();
  void showReturn();
  void onReturn();

  RecordList<ResourceDB> rewards_;
  std::vector<int> roles_;
  Ref<ExperienceReel> reel_;
  Ref<GameButton> return_;
};

}  // namespace pelor::ui::combatend
