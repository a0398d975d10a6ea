/*
 * Keeps the accepted quests in step with the server's pushes and opens the window where a quest's
 * action is done. A change to `quests_` is copied to the player before `QUEST_UPDATE` goes out, so
 * a listener finds the same list in both places. The timed event list is rebuilt last, from
 * `quests_` as it then stands. `questTargetAction` is apart from this: it maps an action to a
 * window and leaves the list alone.
 */
#include "game/model/hub/QuestModel.h"

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Notices.h"
#include "game/model/host/Shell.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/Player.h"
#include "game/records/TriggerEventEnum.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

namespace Trigger = TriggerEventEnum;

// The state that keeps a background quest in the list. With another state the quest is taken out.
constexpr int questOffered = 1;
/// Where the map opens for a player who has passed no elite level.
constexpr int eliteLevelsStart = 10000;

/// 0 if the action is not done in a window.
int windowOf(int kind) {
  // Several actions share a window: `CostPower` leads to the levels, as passing a level does. An
  // action without a case gives 0, and `questTargetAction` then opens nothing.
  switch (kind) {
    case Trigger::PassNormalLevel:
    case Trigger::PassEliteLevel:
    case Trigger::CostPower:
      return WindowIds::WINDOW_LEVELLAYER;
    case Trigger::ArenaCombat:
      return WindowIds::WINDOW_ARENALAYER;
    case Trigger::BuyMoney:
      return WindowIds::HALLWINDOW_ADDMONEY_LAYER;
    case Trigger::ExpeditionCombat:
      return WindowIds::WINDOW_BURNINGEXPEDITION;
    case Trigger::UpgradeSpell:
    case Trigger::TalentTrain:
      return WindowIds::WINDOW_PARTNERLIST;
    case Trigger::PassLevels:
      return WindowIds::WINDOW_CHALLENGE;
    case Trigger::GambleParnter:
    case Trigger::CostGold:
    case Trigger::GoldGameble:
    case Trigger::CostGoldSum:
      return WindowIds::WINDOW_GAMEBLEPARTNER;
    case Trigger::DispatchGuildMercenary:
    case Trigger::GuildSupply:
      return WindowIds::WINDOW_GUILD_LAYER;
    case Trigger::DailyVipReward:
    case Trigger::MonthCardReward:
    case Trigger::Recharge:
    case Trigger::RechargeCount:
    case Trigger::GuildRechargeCount:
      return WindowIds::WINDOW_VIP_LAYER;
    case Trigger::LadderCombat:
      return WindowIds::WINDOW_LADDERTEAMLAYER;
    case Trigger::MountLevel:
    case Trigger::MountLevelCount:
      return WindowIds::WINDOW_MOUNT_LAYER;
    case Trigger::OccupyMineral:
    case Trigger::OccupyMineralCombat:
      return WindowIds::WINDOW_MINERALLAYER;
    default:
      return 0;
  }
}

// Kept apart from `windowOf`, because the window does not tell: `GuildRechargeCount` opens the VIP
// window and still needs a guild.
bool needsGuild(int kind) {
  return kind == Trigger::DispatchGuildMercenary || kind == Trigger::GuildSupply ||
         kind == Trigger::GuildRechargeCount;
}

// An elite level opens the map at the highest one passed, or at 10000 when that is 0. Other
// actions open their window with an empty argument.
Value windowArgumentOf(int kind) {
  if (kind != Trigger::PassEliteLevel) return {};
  const int highest = Global::normalMgr()->maxEliteDungeonId();
  return make<LevelWindowData>(highest != 0 ? highest : eliteLevelsStart);
}

}  // namespace

// The handlers are bound to the hub object, which is itself a `QuestModel`.
void QuestModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_InitQuests(&hub_, &QuestModel::onQuests);
  rpc.handle_UpdateQuest(&hub_, &QuestModel::onQuest);
  rpc.handle_BackgroundQuestStatesUpdated(&hub_, &QuestModel::onBackgroundQuest);
}

// Announces even if no quest has this id, so listeners may be called without a change.
void QuestModel::DelAcceptedQuest(int questId) {
  eraseRecord(quests_, &AcceptedQuestDB::QuestId, questId);
  announceQuests();
}

// `required` throws before the list is touched. The new quest takes the old one's slot, so the
// order stays, and its own id may differ from `questId`.
void QuestModel::updateQuestToAnother(int questId, const Ref<AcceptedQuestDB>& quest) {
  replaceRecord(quests_, &AcceptedQuestDB::QuestId, questId, required(quest));
  announceQuests();
}

// A start level of 0 or less asks for nothing, so such a quest is open even before there is a
// player. A positive one needs the player first.
bool QuestModel::isQuestOpened(const Ref<AcceptedQuestDB>& quest) const {
  if (!quest->Model) return false;
  const int startLevel = quest->Model->StartLevels;
  return startLevel <= 0 || (hub_.player() && Global::normalMgr()->isPassedLevel(startLevel));
}

void QuestModel::questTargetAction(int kind) const {
  questTargetAction(kind, WindowIds::WINDOW_DAY_ACTIVITY);
}

void QuestModel::questTargetAction(int kind, int lastWindId) const {
  questTargetAction(kind, ReturnChain{{lastWindId}});
}

void QuestModel::questTargetAction(int kind, ReturnChain backTo) const {
  const int window = windowOf(kind);
  if (window == 0) return;
  // Tested before the window opens, so a player without a guild gets a message and stays where
  // they are.
  if (needsGuild(kind) && hub_.player()->GuildId.isEmpty()) {
    Global::notices()->showMsg(Lang::PleaseJoinGuild());
    return;
  }
  // Here the mount window has one more condition to meet. If it fails, `backTo` is dropped with
  // the request.
  if (window == WindowIds::WINDOW_MOUNT_LAYER && !Common::IsActionOpen(window, true)) return;
  Global::shell()->open(window, windowArgumentOf(kind), std::move(backTo));
}

// Without a player the list waits in `quests_`, and a later call copies it.
void QuestModel::copyQuestsToPlayer() {
  if (const auto player = hub_.player()) player->AcceptedQuests = quests_;
}

// Replaces the whole list, so quests missing from the push are gone. Absent slots are dropped here
// because readers of `quests_` use its records without a test.
void QuestModel::onQuests(const RecordList<AcceptedQuestDB>& quests) {
  quests_ = withoutAbsent(quests);
  announceQuests();
}

// A quest that is not in the list is not added. A known one is stored even while its start level
// is not passed, but then no `QUEST_UPDATE` is sent. The event carries the id here, unlike the one
// for a changed list.
void QuestModel::onQuest(const Ref<AcceptedQuestDB>& quest) {
  if (replaceRecord(quests_, &AcceptedQuestDB::QuestId, quest->QuestId, quest)) {
    copyQuestsToPlayer();
    if (isQuestOpened(quest)) hub_.announce(GameEvent::QUEST_UPDATE, quest->QuestId);
  }
  hub_.updateQuestInWonderfulList();
}

// Erasing first keeps an offered quest from being listed twice. One that was already there moves
// to the end.
void QuestModel::onBackgroundQuest(const Ref<AcceptedQuestDB>& quest, int state) {
  eraseRecord(quests_, &AcceptedQuestDB::QuestId, quest->QuestId);
  if (state == questOffered) quests_.push_back(quest);
  announceQuests();
}

// The copy comes first, since a listener may read the quests from the player as soon as the event
// arrives.
void QuestModel::announceQuests() {
  copyQuestsToPlayer();
  hub_.announce(GameEvent::QUEST_UPDATE);
  hub_.updateQuestInWonderfulList();
}

}  // namespace pelor
