/*
 * Finds the text of a timed event and prepares it for an HTML label. `describe` chooses the source
 * by the entry's class: a quest's model, the activity sheet's row or the announced event's own
 * content, with values filled in where the text takes them. `init` hands the result to
 * `setDescription`, which makes the line breaks and can also be called alone with a finished text.
 */
#include "ui/wonderful/WonderfulDesc.h"

#include "engine/base/Numbers.h"
#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/common/DiscountActions.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetActivityConfigData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/activities/WonderfulDiscountDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/GiftInfoDB.h"
#include "game/records/WeekMonthGiftDB.h"

namespace pelor::ui::wonderful {
namespace {

std::string descrOf(const WonderfulEntry& entry) {
  const auto config = entry.activityConfig();
  return config ? config->Descr : std::string();
}

// A rate of 80 gives the percentage "-20%" and a factor made from 0.8. Dividing by 100.0 keeps the
// fraction: for a rate of 150, whole-number division would give 1 instead of 1.5.
std::string discountText(const WonderfulDiscountDB& discount) {
  const int action = discount.discountDB()->ActionId;
  const int rate = discount.discountDB()->Discount;
  const std::string percentage = "-" + std::to_string(100 - rate) + "%";
  const std::string factor = formatNumber(rate / 100.0);
  const std::string format = descrOf(discount);
  switch (discount.type) {
    case Config::ActvityDiscount_Shop:
      // An unknown shop fills its place with nothing, so that the percentage remains the second
      // value.
      return Common::Substitute(format, Common::getShopNameByActionId(action).value_or(""),
                                percentage);
    case Config::GetDoublePower:
      return Common::Substitute(format, factor);
    case Config::ChallengeDropMore:
      return Common::Substitute(format, Common::getChallengeNameByActionId(action).value_or(""),
                                factor);
    // A type without a case of its own gets the percentage as its first and only value.
    default:
      return Common::Substitute(format, percentage);
  }
}

/// The recharge sums of the offer's tiers, joined by "/".
std::string tiersOf(const Ref<WeekMonthGiftDB>& offer) {
  std::string tiers;
  if (!offer) return tiers;
  for (const auto& tier : offer->resource) {
    if (!tier) continue;
    // The separator goes before each sum but the first, and skipped tiers leave no gap: sums of
    // 100, 500 and 1000 give "100/500/1000".
    if (!tiers.empty()) tiers += "/";
    tiers += std::to_string(tier->target_num.value());
  }
  return tiers;
}

// Only the week and month gifts have tiers to fill in; the content of other events is returned as
// it is. Without an offer the tiers are an empty string.
std::string announcedText(const WonderfulGuideDB& event) {
  const auto data = Global::dataMgr();
  if (event.type == Config::WeekGiftsActivity) {
    return Common::Substitute(event.content(), tiersOf(data->weekGift()));
  }
  if (event.type == Config::MonthGiftsActivity) {
    return Common::Substitute(event.content(), tiersOf(data->monthGift()));
  }
  return event.content();
}

}  // namespace

WonderfulDesc::WonderfulDesc()
    : GameLabel("", LabelStyle{.size = 16, .leading = 5, .html = true, .wrap = true}) {}

// An entry of a class not tested here gets an empty text, as does a quest without a model.
std::string WonderfulDesc::describe(const Ref<Object>& entry) {
  if (const auto quest = refCast<AcceptedQuestDB>(entry)) {
    return quest->Model ? quest->Model->Desc : std::string();
  }
  if (const auto discount = refCast<WonderfulDiscountDB>(entry)) return discountText(*discount);
  if (const auto event = refCast<WonderfulDB>(entry)) {
    return Common::Substitute(descrOf(*event), event->target);
  }
  if (const auto event = refCast<WonderfulGuideDB>(entry)) return announcedText(*event);
  return {};
}

void WonderfulDesc::init(const Ref<Object>& entry) {
  setDescription(describe(entry));
}

void WonderfulDesc::setDescription(std::string text) {
  std::string broken;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Looks for two characters, a backslash and an "n", not for a real newline. The length test
    // comes before the look ahead, so a backslash at the very end is kept, as is one before
    // another letter.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      broken += "<br>";
      // Skips the "n", which belongs to the break just written.
      ++i;
    } else {
      broken += text[i];
    }
  }
  setText(broken);
}

}  // namespace pelor::ui::wonderful
