/*
 * Decides whether a window has something waiting for the player. A window id is matched to one
 * rule, which reads player records, sheets and the bag, and the yes or no is stored in one list
 * shared by the whole process. Later checks read that list without running the rule again, so a
 * window has to be evaluated before it is looked up, and again after the data has changed. The
 * guild and achievement rules can also be called directly, which leaves the list alone.
 */
#include "game/model/prompts/MenuPrompt.h"

#include <algorithm>
#include <map>
#include <vector>

#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/DataManager.h"
#include "game/model/achievements/AchievementInfo.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/items/LifeManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"

namespace pelor {
namespace {

/// The windows whose last answer was yes, in the order in which they first said so. It outlives
/// every entry into the game.
std::vector<int>& havePrompList() {
  static std::vector<int> list;
  return list;
}

// Keeps each id in the list at most once. A no removes it, so a window that says yes again later
// goes to the end.
void record(int windowId, bool shows) {
  auto& list = havePrompList();
  const auto found = std::ranges::find(list, windowId);
  if (shows && found == list.end()) list.push_back(windowId);
  if (!shows && found != list.end()) list.erase(found);
}

template <class T>
bool contains(const std::vector<T>& values, T value) {
  return std::ranges::find(values, value) != values.end();
}

// Two things count: an owned hero with an empty slot whose item can be had and whose level the
// hero has reached, or a hero not yet owned for whom the bag holds enough soul stones.
bool heroCanWearMore() {
  const auto bag = Global::bagMgr();
  // The bag may walk a tree of recipes for each item, so each is asked once.
  std::map<int, bool> available;
  const auto isAvailable = [&](int itemId) {
    // try_emplace adds a false entry for an unseen item and reports it as new, and the bag's
    // answer then overwrites it. A known item keeps its answer for the rest of this call.
    const auto [place, isNew] = available.try_emplace(itemId, false);
    if (isNew) place->second = bag->getItemTypeById(itemId) != BagManager::ItemMissing;
    return place->second;
  };
  for (const auto& role : Global::roleMgr()->rolesList()) {
    const auto slotItems = role->roleCanEquipList();
    for (int index = 5; index >= 0; --index) {
      // Skips slots that are filled and slots beyond the end of the hero's list, which keeps
      // slotItems[index] in range.
      if (role->getItemByIndex(index) || index >= static_cast<int>(slotItems.size())) continue;
      const auto item = SheetItemData::findByPK(slotItems[index]);
      if (!item || item->Level > role->Level) continue;
      if (isAvailable(item->ID)) return true;
    }
  }
  for (const auto& role : Global::roleMgr()->unGetRoleList(0)) {
    const auto info = role->partnerInfo();
    if (info && bag->getItemCountById(info->SoulStoneID) >= info->SummonNeedsSoulStone) {
      return true;
    }
  }
  return false;
}

bool questToHandIn() {
  const auto data = Global::dataMgr();
  return std::ranges::any_of(data->quests(), [&](const Ref<AcceptedQuestDB>& quest) {
    // Quests with a Time other than 0 are left to timedEventToTake, which also checks that this
    // time has not passed.
    return data->isQuestOpened(quest) && quest->questIsComplete() && quest->Time == 0;
  });
}

bool dailyQuestReached() {
  return std::ranges::any_of(Global::dataMgr()->activityStatusList(), [](const Ref<IntInt>& pair) {
    const auto row = SheetDailyQuestData::findByPK(pair->iVal1);
    return row && row->OpenByBackground == 0 && row->CounterTimes == pair->iVal2;
  });
}

bool freeGamble() {
  const auto player = Global::dataMgr()->player();
  const double now = Common::nowSeconds();
  // The money draw needs both a free try left and its waiting time over, while for gold either one
  // is enough.
  return (player->GambleFreeTimes > 0 && player->GambleFreeMoneyCDTime <= now) ||
         player->GambleFreeGoldCDTime <= now || player->GambleFreeGoldTimes > 0;
}

bool unreadArenaMessage() {
  return std::ranges::any_of(Global::dataMgr()->ArenaMsgs(),
                             [](const Ref<ArenaMessageDB>& message) { return !message->IsReaded; });
}

// The activity list mixes record types, so the casts are tried in turn and the first that fits
// decides. An entry of none of these types has nothing to take.
bool timedEventToTake(const Ref<Object>& entry) {
  const auto data = Global::dataMgr();
  const double now = Common::nowSeconds();
  if (const auto quest = refCast<AcceptedQuestDB>(entry)) {
    return quest->questIsComplete() && quest->Time != 0 && quest->Time > now;
  }
  if (const auto quest = refCast<DailyQuestDB>(entry)) {
    const auto status = data->getDailyActivityById(quest->id);
    // Progress lives in a separate status record, and without one the quest counts as not reached.
    // Going past targetNum still counts.
    return quest->endTime > now && status && status->iVal2 >= quest->targetNum;
  }
  if (const auto event = refCast<WonderfulDB>(entry)) {
    return event->type == Config::ActvityGameble && event->endTime > now &&
           data->player()->GambleFreeGoldTimes > 0;
  }
  if (const auto event = refCast<WonderfulGuideDB>(entry)) {
    return (event->type == Config::WeekGiftsActivity && data->getWeekMonthIsCanGet(0)) ||
           (event->type == Config::MonthGiftsActivity && data->getWeekMonthIsCanGet(1));
  }
  return false;
}

bool timedEventsToTake() {
  return std::ranges::any_of(Global::dataMgr()->activityList(), timedEventToTake);
}

bool growthFundToTake() {
  const auto player = Global::dataMgr()->player();
  if (!player->IsBuyGrowthFund) return false;
  return std::ranges::any_of(SheetGrowthFundRewardData::getDatas(), [&](const auto& row) {
    return row->RewardLevel < player->Level &&
           !contains(player->GrowthFundProgress, WireInt(row->ID));
  });
}

// Stone slots count from 1 to 6, unlike the equipment slots above, which start at 0. A hero with
// six stones is passed over at once, and for the others the bag is asked about empty slots only.
bool lifeStoneToWear() {
  const auto lifes = Global::lifeMgr();
  for (const auto& role : Global::roleMgr()->rolesList()) {
    if (role->LifeList.size() >= 6) continue;
    for (int index = 1; index <= 6; ++index) {
      if (!role->foundLifeByIndex(index) && lifes->checkBagHaveLifeByindex(index)) return true;
    }
  }
  return false;
}

bool evaluate(int windowId) {
  const auto data = Global::dataMgr();
  switch (windowId) {
    case WindowIds::WINDOW_PARTNERLIST:
      return heroCanWearMore();
    case WindowIds::WINDOW_TASK:
      return questToHandIn();
    case WindowIds::HALLWINDOW_MAIL_LAYER:
      return data->emailCount() > 0;
    case WindowIds::WINDOW_DAY_ACTIVITY:
      return dailyQuestReached();
    case WindowIds::WINDOW_GAMEBLEPARTNER:
      return freeGamble();
    case WindowIds::WINDOW_ARENALAYER:
      return unreadArenaMessage();
    case WindowIds::WINDOW_LOGINREWARD_LAYER:
      return !data->player()->isSignIn;
    case WindowIds::WINDOW_GUILD_LAYER:
      return MenuPrompt::checkGuild();
    case WindowIds::WINDOW_WONDERFUL:
      return timedEventsToTake();
    case WindowIds::WINDOW_SEVENLOGINREWARD_LAYER:
      return data->sevenLoginGetState() == 0;
    case WindowIds::WINDOW_GROWTHFUND:
      return growthFundToTake();
    case WindowIds::WINDOW_LIFE:
      return lifeStoneToWear();
    case WindowIds::WINDOW_ACHIEVEMENT_LAYER:
      return MenuPrompt::checkAchevement();
    default:
      // A window without a rule is recorded as a no, so it does not enter the list.
      return false;
  }
}

}  // namespace

bool MenuPrompt::havePromptByWindowId(int windowId) {
  const bool shows = evaluate(windowId);
  record(windowId, shows);
  return shows;
}

bool MenuPrompt::checkPrompByWindowId(int windowId) {
  return contains(havePrompList(), windowId);
}

bool MenuPrompt::checkGuild() {
  const auto data = Global::dataMgr();
  const auto player = data->player();
  // Pending applications matter to members with a GuildPosition of 2 or below. A player without a
  // guild gets a no whatever the other fields hold.
  return !player->GuildId.isEmpty() && player->GuildPosition <= 2 && data->guildApplySize() > 0;
}

bool MenuPrompt::checkAchevement() {
  const auto data = Global::dataMgr();
  // The first group with a completed entry ends the search. An achievement type above 5 would need
  // a higher bound here.
  for (int type = 1; type <= 5; ++type) {
    const auto group = data->getachievementsinfoByType(type);
    if (std::ranges::any_of(group, [](const auto& info) { return info->iscomplete(); })) {
      return true;
    }
  }
  return false;
}

}  // namespace pelor
