#pragma once

#include "game/data/ReturnChain.h"
#include "game/model/hub/Topic.h"

namespace pelor {

/// The accepted quests, which `Player::AcceptedQuests` mirrors. A topic of `DataManager`.
class QuestModel {
 public:
  /// A copy, in the server's order.
  RecordList<AcceptedQuestDB> quests() const { return quests_; }
  void DelAcceptedQuest(int questId);
  void clearQuests() { onQuests({}); }
  /// Puts a follow-up quest in the place of a finished one.
  void updateQuestToAnother(int questId, const Ref<AcceptedQuestDB>& quest);
  /// Whether the level that starts the quest is passed. False for a quest without a row.
  bool isQuestOpened(const Ref<AcceptedQuestDB>& quest) const;

  /// Opens the window where the action of a `TriggerEventEnum` is done. Closing it leads back to
  /// `lastWindId`, or else to the daily quests.
  void questTargetAction(int kind, int lastWindId) const;
  void questTargetAction(int kind) const;
  /// The same, with the whole way back: the window to return to with its argument, and its own
  /// way back.
  void questTargetAction(int kind, ReturnChain backTo) const;

 protected:
  explicit QuestModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);
  void copyQuestsToPlayer();

 private:
  void onQuests(const RecordList<AcceptedQuestDB>& quests);
  void onQuest(const Ref<AcceptedQuestDB>& quest);
  void onBackgroundQuest(const Ref<AcceptedQuestDB>& quest, int state);
  void announceQuests();

  DataManager& hub_;
  RecordList<AcceptedQuestDB> quests_;
};

}  // namespace pelor
