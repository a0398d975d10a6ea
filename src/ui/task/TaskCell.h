#pragma once

#include <vector>

#include "game/records/AcceptedQuestDB.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Button;
class GameLabel;
class GameTimeCtl;
class IconBaseLab;
class Image;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::task {

/// One quest of the task window: what to do, how far the player has come, what it gives, and a
/// button that claims it or leads to its goal. A claim goes to the list as
/// `GameEvent::GET_QUEST_REWARD` with a `QuestClaim`.
class TaskCell : public CellOf<AcceptedQuestDB> {
 public:
  static constexpr double Width = 730;
  static constexpr double Height = 108;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showCountdown();
  void onCountdownEnd();
  void showRewards();
  void makeButton(bool claimable);
  void showState(bool claimable);
  void onButton();
  void goToLevel();
  void goToMap(int level);
  void enableButton();

  Ref<Image> icon_;
  Ref<GameLabel> name_;
  Ref<GameLabel> description_;
  Ref<GameLabel> state_;
  Ref<GameTimeCtl> countdown_;
  RecordList<ResourceDB> rewards_;
  std::vector<Ref<IconBaseLab>> rewardIcons_;
  Ref<Button> button_;
  bool isClaimButton_ = false;
};

}  // namespace pelor::ui::task
