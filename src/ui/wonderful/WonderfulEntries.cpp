/*
 * Brings the different classes of timed event to one form for display, and answers questions about
 * them from the live model. `faceOf` tests the class of an entry and fills the common fields; the
 * daily quest helpers join a quest to its sheet row and its progress. `isNew` and `markSeen` work
 * on the same set of related entries, so that seeing one clears the mark for that set. Claims in
 * flight are tracked by tokens: `beginClaim` hands one out, and `isClaiming` holds for as long as
 * it lives.
 */
#include "ui/wonderful/WonderfulEntries.h"

#include <algorithm>
#include <map>
#include <utility>

#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/common/DiscountActions.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/activities/TimedEvents.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/activities/WonderfulDiscountDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DailyQuestDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/services/Setting.h"

namespace pelor::ui::wonderful {
namespace {

std::string configTitle(const WonderfulEntry& entry) {
  const auto config = entry.activityConfig();
  return config ? config->Title : std::string();
}

std::string iconOf(const WonderfulEntry& entry) {
  const auto config = entry.activityConfig();
  // Without a sheet row the path ends in icon 0.
  return "activity/banner/" + std::to_string(config ? config->Icon : 0);
}

// Only shop discounts and challenge drops name a place in their title; an unknown place leaves its
// slot empty.
std::string discountName(const WonderfulDiscountDB& discount) {
  const int action = discount.discountDB()->ActionId;
  const std::string title = configTitle(discount);
  if (discount.type == Config::ActvityDiscount_Shop) {
    return Common::Substitute(title, Common::getShopNameByActionId(action).value_or(""));
  }
  if (discount.type == Config::ChallengeDropMore) {
    return Common::Substitute(title, Common::getChallengeNameByActionId(action).value_or(""));
  }
  return title;
}

bool isUnseen(const Ref<Object>& entry) {
  return !Setting::getActivityNew(TimedEvents::getNewkey(entry));
}

using ClaimKey = std::pair<QuestKind, int>;

/// Each claim's token lives as long as its request, which alone owns it.
std::map<ClaimKey, std::weak_ptr<const void>>& claims() {
  // The map holds weak pointers, so it never prolongs a claim: letting go of the token is what
  // ends it.
  static std::map<ClaimKey, std::weak_ptr<const void>> inFlight;
  return inFlight;
}

}  // namespace

// Fields that a branch does not set, such as the type of a quest, keep the defaults of
// `EntryFace`. An entry of no known class gets a face made of defaults alone.
EntryFace faceOf(const Ref<Object>& entry) {
  if (const auto quest = refCast<DailyQuestDB>(entry)) {
    // Progress comes from the player's daily records: with a target of 5, a count of 4 is
    // incomplete, and 5 or more is complete.
    return {.banner = "activity/banner/d_" + std::to_string(counterGroupOf(*quest)),
            .name = quest->Title,
            .endTime = quest->endTime,
            .complete = countOf(*quest) >= quest->targetNum};
  }
  if (const auto quest = refCast<AcceptedQuestDB>(entry)) {
    const auto& model = *quest->Model;
    // Here the quest's own `TargetNum` is the progress and the model's is the goal, so 3 against 5
    // is incomplete.
    return {.banner = "activity/banner/r_" + std::to_string(model.Shape),
            .name = model.Title,
            .endTime = quest->Time,
            .complete = quest->TargetNum >= model.TargetNum};
  }
  if (const auto discount = refCast<WonderfulDiscountDB>(entry)) {
    return {
        .banner = "activity/banner/s_" + std::to_string(discount->discountDB()->ActionId.value()),
        .name = discountName(*discount),
        .endTime = discount->discountDB()->ExpireTime,
        .type = discount->type};
  }
  if (const auto event = refCast<WonderfulDB>(entry)) {
    // Of these events only the gamble can be complete, once the player's `GambleFreeGoldTimes` is
    // above 0.
    return {.banner = iconOf(*event),
            .name = configTitle(*event),
            .endTime = event->endTime,
            .type = event->type,
            .complete = event->type == Config::ActvityGameble &&
                        Global::dataMgr()->player()->GambleFreeGoldTimes > 0};
  }
  if (const auto event = refCast<WonderfulGuideDB>(entry)) {
    return {.banner = iconOf(*event),
            .name = event->title(),
            .endTime = event->endTime,
            .type = event->type};
  }
  return {};
}

// A quest without a daily record yet counts as 0.
int countOf(const DailyQuestDB& quest) {
  const auto status = Global::dataMgr()->getDailyActivityById(quest.id);
  return status ? status->iVal2.value() : 0;
}

int counterGroupOf(const DailyQuestDB& quest) {
  const auto row = SheetDailyQuestData::findByPK(quest.id);
  return row ? row->CounterGroup : 0;
}

int counterTypeOf(const DailyQuestDB& quest) {
  const auto row = SheetDailyQuestData::findByPK(quest.id);
  return row ? row->CounterType : 0;
}

// For quests of group and type (1, 1), (1, 2) and (2, 1), asking with the first returns the first
// two, or only the first when `sameType` is set. The order of the model's data is kept. Quests
// without a sheet row have group 0 and so fall together.
RecordList<DailyQuestDB> groupOf(const DailyQuestDB& quest, bool sameType) {
  const int group = counterGroupOf(quest);
  const int type = counterTypeOf(quest);
  RecordList<DailyQuestDB> quests;
  for (const auto& entry : Global::activityMgr()->getWonderfulData()) {
    const auto other = refCast<DailyQuestDB>(entry);
    if (!other || counterGroupOf(*other) != group) continue;
    if (!sameType || counterTypeOf(*other) == type) quests.push_back(other);
  }
  return quests;
}

std::vector<Ref<Object>> listedEntries() {
  return TimedEvents::listedEntries(Global::activityMgr()->getWonderfulData());
}

bool isNew(const Ref<Object>& entry) {
  // An event that is over is not new, even if the player never opened it.
  if (TimedEvents::hasEnded(entry, Common::nowSeconds())) return false;
  return std::ranges::any_of(
      TimedEvents::seenWith(entry, Global::activityMgr()->getWonderfulData()), isUnseen);
}

// Marks the whole set that `isNew` tests; marking this entry alone could leave another unseen one
// to keep it new.
void markSeen(const Ref<Object>& entry) {
  for (const auto& seen : TimedEvents::seenWith(entry, Global::activityMgr()->getWonderfulData()))
    Setting::setActivityNew(TimedEvents::getNewkey(seen));
}

// The caller has to keep the token until the request ends, as a dropped one frees the claim at
// once. A second claim of the same quest is not refused here but replaces the first one's token,
// so ask `isClaiming` beforehand.
std::shared_ptr<const void> beginClaim(QuestKind kind, int questId) {
  // Clears out ended claims, so that the map does not grow with each quest claimed.
  std::erase_if(claims(), [](const auto& claim) { return claim.second.expired(); });
  const ClaimKey key{kind, questId};
  auto token = std::make_shared<const ClaimKey>(key);
  claims()[key] = token;
  return token;
}

bool isClaiming(QuestKind kind, int questId) {
  const auto claim = claims().find({kind, questId});
  // An ended claim may stay in the map until the next `beginClaim`, so finding the key is not
  // enough.
  return claim != claims().end() && !claim->second.expired();
}

}  // namespace pelor::ui::wonderful
