#pragma once

#include "game/records/AcceptedQuestDB.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/QuestCard.h"

namespace pelor {
class GameTimeCtl;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::task {

/// One quest of the task window: what to do, how far the player has come, what it gives, and a
/// button that claims it or leads to its goal. A claim goes to the list as
/// `GameEvent::GET_QUEST_REWARD` with a `QuestClaim`.
class TaskCell : public QuestCardOf<AcceptedQuestDB> {
 protected:
  void commitData() override;
  void onButton() override;

 private:
  void showCountdown();
  void onCountdownEnd();
  void showRewards();
  void showState(bool claimable);
  void goToLevel();
  void goToMap(int level);
  void enableButton();

  Ref<GameTimeCtl> countdown_;
  RecordList<ResourceDB> rewards_;
};

}  // namespace pelor::ui::task
