#include <algorithm>

#include "game/data/sheets/SheetQuestData.h"
#include "game/records/AcceptedQuestDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {
namespace {

// What the main line's quests count; see sample/sheets/quests.sheet.
constexpr int passLevel = 1;
constexpr int arriveInTown = 19;
constexpr int reachPlayerLevel = 31;
/// Rating the game: the tap on the quest is its goal, so that it is done only by the tap.
constexpr int rateTheGame = 9;

constexpr int refused = -1;
/// The state of a quest that the server offers for a while, as the client is told it.
constexpr int offered = 1;

int progressOf(const Player& player, const SheetQuestData& quest) {
  switch (quest.TargetType) {
    case arriveInTown:
      return 1;
    case reachPlayerLevel:
      return player.Level;
    case passLevel:
      return player.MaxNormalDungeonId >= quest.TargetId ? 1 : 0;
    default:
      return 0;
  }
}

/// Brings the quest up to date, and says whether it has changed. The sheets may have been loaded
/// again since it was made, by a client in the same process, so it looks its row up anew.
bool follow(const Player& player, AcceptedQuestDB& quest) {
  quest.Model = SheetQuestData::findByPK(quest.QuestId);
  if (!quest.Model) return false;
  const int progress = std::min(progressOf(player, *quest.Model), quest.Model->TargetNum);
  return std::exchange(quest.TargetNum, progress) != progress;
}

Ref<AcceptedQuestDB> accept(const Player& player, int questId) {
  const auto quest = make<AcceptedQuestDB>();
  quest->QuestId = questId;
  follow(player, *quest);
  return quest;
}

/// The quest that follows in the same line, if any.
Row<SheetQuestData> nextOf(const SheetQuestData& quest) {
  const auto next = SheetQuestData::findByPK(quest.ID + 1);
  return next && next->GroupId == quest.GroupId ? next : Row<SheetQuestData>();
}

void complete(Visit& visit, const request::ComleteQuest& claim) {
  auto& quests = visit.player().AcceptedQuests;
  const auto found =
      std::ranges::find(quests, claim.questId, [](const auto& quest) { return quest->QuestId; });
  if (found == quests.end()) return claim.reply(refused, nullptr);
  follow(visit.player(), **found);
  // A quest with an end cannot be finished once it is over.
  const bool over = (*found)->Time != 0 && (*found)->Time <= visit.world.now();
  const bool reached = (*found)->questIsComplete() || (*found)->Model->TargetType == rateTheGame;
  if (over || !reached) return claim.reply(refused, nullptr);
  const Ref<AcceptedQuestDB> done = *found;
  quests.erase(found);
  visit.giveReward(done->Model->RewardId);
  Ref<AcceptedQuestDB> next;
  if (const auto row = nextOf(*done->Model))
    next = quests.emplace_back(accept(visit.player(), row->ID));
  claim.reply(0, next);
}

/// Takes the quest and all before it in its line as done: the quest after it, if any, takes the
/// line's place among the accepted ones. The client empties its list on the reply, so the list
/// follows it.
void completeUpTo(Visit& visit, const request::Debug_ModifyCompletedQuest& change) {
  const auto done = SheetQuestData::findByPK(change.questId);
  if (!done) return change.reply(refused);
  visit.character->questsStarted = true;
  auto& quests = visit.player().AcceptedQuests;
  std::erase_if(quests, [&](const auto& quest) {
    const auto row = SheetQuestData::findByPK(quest->QuestId);
    return !row || row->GroupId == done->GroupId;
  });
  if (const auto row = nextOf(*done)) quests.push_back(accept(visit.player(), row->ID));
  change.reply(0);
  visit.push().InitQuests(quests);
}

}  // namespace

void enterQuests(Visit& visit) {
  Character& character = *visit.character;
  if (!character.questsStarted) {
    character.questsStarted = true;
    // A newcomer begins the main line; the veteran has handed in all of it but its last task, as
    // one who has long since arrived.
    if (const auto rows = SheetQuestData::getDatas(); !rows.empty()) {
      auto start = rows.front();
      if (visit.serverId == World::veteranServer) {
        for (const auto& row : rows) {
          if (row->GroupId == rows.front()->GroupId) start = row;
        }
      }
      auto& quests = character.player->AcceptedQuests;
      // Before any quest that a run offered at this entry.
      quests.insert(quests.begin(), accept(*character.player, start->ID));
    }
  }
  for (const auto& quest : character.player->AcceptedQuests) follow(*character.player, *quest);
  visit.push().InitQuests(character.player->AcceptedQuests);
}

void followQuests(Visit& visit) {
  for (const auto& quest : visit.player().AcceptedQuests) {
    if (follow(visit.player(), *quest)) visit.push().UpdateQuest(quest);
  }
}

void offerQuest(Visit& visit, int questId, int endTime) {
  auto& quests = visit.player().AcceptedQuests;
  const auto idOf = [](const auto& quest) { return int{quest->QuestId}; };
  if (std::ranges::find(quests, questId, idOf) != quests.end()) return;
  const auto quest = quests.emplace_back(accept(visit.player(), questId));
  quest->Time = endTime;
  visit.push().BackgroundQuestStatesUpdated(quest, offered);
}

void serveQuests(Visit& visit) {
  visit.on<request::ComleteQuest>(complete);
  visit.on<request::Debug_ModifyCompletedQuest>(completeUpTo);
}

}  // namespace pelor::sandbox
