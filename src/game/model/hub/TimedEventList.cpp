/*
 * Keeps one list of timed things of different kinds: guides, counting events, discounts, daily
 * quests and accepted quests, told apart by `refCast`. The methods that bring in news replace or
 * edit the entries of their own kind, leave the others alone and then announce `ACTIVITY_UPDATE`.
 * Some entries are stored before they start. `activityList` sorts this out when it is read: it
 * deletes what is over and hides what is yet to begin.
 */
#include "game/model/hub/TimedEventList.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/Config.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/activities/WonderfulDiscountDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/model/shops/DiscountShopManager.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/DiscountShopDB.h"

namespace pelor {
namespace {

using Entries = std::vector<Ref<Object>>;

// A guide stays listed for its delay after the end: an end of 1000 with a delay of 60 gives 1060.
// An entry of an unknown kind gets 0, so it counts as overdue and is removed at the next read.
double listedUntil(const Ref<Object>& entry) {
  if (auto guide = refCast<WonderfulGuideDB>(entry)) return guide->endTime + guide->delayTime;
  if (auto counting = refCast<WonderfulDB>(entry)) return counting->endTime;
  if (auto discount = refCast<WonderfulDiscountDB>(entry))
    return discount->discountDB()->ExpireTime;
  if (auto daily = refCast<DailyQuestDB>(entry)) return daily->endTime;
  if (auto quest = refCast<AcceptedQuestDB>(entry)) return quest->Time;
  return 0;
}

/// The other kinds are only added while they run.
double listedFrom(const Ref<Object>& entry) {
  if (auto guide = refCast<WonderfulGuideDB>(entry)) return guide->startTime;
  if (auto counting = refCast<WonderfulDB>(entry)) return counting->startTime;
  return 0;
}

// The type is compared within one kind, so a guide and a counting event with the same number can
// both be listed.
template <class Kind>
Ref<Kind> findEntry(const Entries& entries, int type) {
  for (const auto& entry : entries) {
    if (auto found = refCast<Kind>(entry); found && found->type == type) return found;
  }
  return nullptr;
}

// For the kinds that arrive as a whole list, where the old entries go before the new ones are
// added.
template <class Kind>
void eraseAll(Entries& entries) {
  std::erase_if(entries, [](const Ref<Object>& entry) { return bool(refCast<Kind>(entry)); });
}

}  // namespace

std::vector<Ref<Object>> TimedEventList::activityList() {
  // Reading the list changes it: overdue entries are deleted for good. No event is sent, so a
  // listener of `ACTIVITY_UPDATE` can call this without setting off another.
  std::erase_if(wonderfulActivityList_,
                [this](const Ref<Object>& entry) { return getWonderfulActivityIsOverDue(entry); });

  const double now = std::trunc(Common::nowSeconds());
  Entries started = wonderfulActivityList_;
  // Filters the copy, so an entry that has not begun stays stored and appears in a later read. One
  // that starts at 101 is hidden at 100.9 and shown at 101.
  std::erase_if(started, [now](const Ref<Object>& entry) { return listedFrom(entry) > now; });
  return started;
}

// An entry whose end is exactly now is not overdue yet.
bool TimedEventList::getWonderfulActivityIsOverDue(const Ref<Object>& entry) const {
  return listedUntil(entry) < Common::nowSeconds();
}

// Takes the entry by value, so a caller can pass an element of the list itself without it changing
// during the removal. An absent entry, as `findEntry` gives when it finds nothing, takes no event
// out.
void TimedEventList::removeItemInWonderfulList(Ref<Object> entry) {
  std::erase(wonderfulActivityList_, entry);
}

void TimedEventList::updateInWonderfulList(int type, double endTime, double startTime, double delay,
                                           const std::string& title, const std::string& content,
                                           const std::string& arg) {
  const auto entry = make<WonderfulGuideDB>();
  entry->type = type;
  entry->startTime = startTime;
  entry->endTime = endTime;
  entry->delayTime = toInt32(delay);
  entry->setTitle(Common::replaceString(title));
  entry->setContent(Common::replaceString(content));
  entry->data = Common::replaceString(arg);

  // The old entry goes in either case, so a push whose end and delay have passed simply removes
  // the event. An entry that is still due is added at the end of the list, even before its start.
  removeItemInWonderfulList(findEntry<WonderfulGuideDB>(wonderfulActivityList_, type));
  if (endTime + delay > Common::nowSeconds()) wonderfulActivityList_.push_back(entry);
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
}

// Edits an existing entry in place, so the shop keeps its position and holders of the entry see
// the new texts and times. Once the end has passed, the entry is removed.
void TimedEventList::setDiscountShopInWonderfulList() {
  const auto shop = Global::discountMgr()->info();
  auto entry = findEntry<WonderfulGuideDB>(wonderfulActivityList_, Config::DiscountShop);
  if (shop->EndTime > Common::nowSeconds()) {
    if (!entry) {
      entry = make<WonderfulGuideDB>();
      entry->type = Config::DiscountShop;
      wonderfulActivityList_.push_back(entry);
    }
    entry->setTitle(shop->Title);
    entry->setContent(shop->Describe);
    entry->startTime = shop->StartTime;
    entry->endTime = shop->EndTime;
  } else {
    removeItemInWonderfulList(entry);
  }
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
}

// Built anew from the hub's quests, so a finished or changed quest needs no removal of its own. A
// quest whose start level is passed later appears at the next call.
void TimedEventList::updateQuestInWonderfulList() {
  eraseAll<AcceptedQuestDB>(wonderfulActivityList_);
  for (const auto& quest : hub_.quests()) {
    // A quest with `Time` 0 is left out. In the list it would count as overdue and be deleted at
    // the next read.
    const bool hasDeadlineAhead = quest->Time != 0 && quest->Time > Common::nowSeconds();
    if (hasDeadlineAhead && hub_.isQuestOpened(quest)) wonderfulActivityList_.push_back(quest);
  }
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
}

// Replaces the counting event of the same type. The times are not checked here, as `activityList`
// does that when it is read.
void TimedEventList::listCountingEvent(const Ref<WonderfulDB>& event) {
  removeItemInWonderfulList(findEntry<WonderfulDB>(wonderfulActivityList_, event->type));
  wonderfulActivityList_.push_back(event);
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
}

void TimedEventList::listDiscounts(const RecordList<DiscountActionDB>& actions) {
  eraseAll<WonderfulDiscountDB>(wonderfulActivityList_);
  const double now = Common::nowSeconds();
  for (const auto& action : actions) {
    // Both limits are strict and are tested once, at the time of the call. An action that is still
    // to start is not stored, so it needs another call after its start to be listed.
    if (action->StartTime < now && action->ExpireTime > now) {
      wonderfulActivityList_.push_back(make<WonderfulDiscountDB>(action));
    }
  }
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
}

// Replaces the daily quests as a group and keeps their order. An empty list just clears them.
void TimedEventList::listDailyQuests(const RecordList<DailyQuestDB>& quests) {
  eraseAll<DailyQuestDB>(wonderfulActivityList_);
  wonderfulActivityList_.insert(wonderfulActivityList_.end(), quests.begin(), quests.end());
  hub_.announce(GameEvent::ACTIVITY_UPDATE);
}

}  // namespace pelor
