#pragma once

#include <vector>

#include "game/records/ObjBase.h"
#include "ui/combatend/ResultScreen.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class GameButton;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::combatend {

class ExperienceReel;

/// The screen after a won fight: the stars of a rated level or a victory title, the player's level
/// and the experience and currencies won, the heroes' experience, the drops, and then Return and,
/// for campaign levels, Fight again. The buttons come only after that presentation.
class CombatSuccess : public ResultScreen {
 public:
  /// The types counted up in the summary row, in this order: player experience, silver, gold.
  static constexpr int typeList[] = {6, 1, 2};

  /// `starCount` is the end event's extra value: the stars, or in the team ladder the change of
  /// ladder score.
  explicit CombatSuccess(RecordList<ResourceDB> rewards = {}, int levelId = 0, int starCount = 0);
  ~CombatSuccess() override;

  /// The heroes whose experience the screen shows, 0 for an empty slot.
  const std::vector<int>& roles() const { return roles_; }
  /// Whether the level is rated with stars, rather than shown with a title.
  bool hasStars() const;
  /// The stars that a rated level's result lights.
  int stars() const { return hasStars() ? starCount_ : 0; }
  /// Present once the presentation is over.
  const Ref<GameButton>& returnButton() const { return return_; }
  const Ref<GameButton>& againButton() const { return again_; }
  const Ref<ExperienceReel>& reel() const { return reel_; }

 protected:
  void build() override;

 private:
  void chooseRoles();
  void showStars();
  void onStarsLoaded(const LatestLoad::Textures& textures);
  void onStarIn();
  void showSummary();
  void showButtons();
  void onReturn();
  void onFightAgain();
  void afterDailyPower();

  RecordList<ResourceDB> rewards_;
  int levelId_;
  int starCount_;
  int sceneType_ = 0;
  std::vector<int> roles_;
  int starCompleteNum_ = 0;
  LatestLoad load_;
  Ref<ExperienceReel> reel_;
  Ref<GameButton> return_;
  Ref<GameButton> again_;
};

}  // namespace pelor::ui::combatend
