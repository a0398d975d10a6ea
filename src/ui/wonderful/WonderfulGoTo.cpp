/*
 * Turns an event that is no quest into a step the player can take. The entry's class picks one of
 * three handlers, and the event's type within that class picks the window, the web page or the
 * message. The windows that are opened by id here go through one helper that sets the way back. An
 * entry of another class, or a type without a case in the counting or announced handler, does
 * nothing.
 */
#include "ui/wonderful/WonderfulGoTo.h"

#include <string>

#include "engine/base/Markup.h"
#include "engine/runtime/Url.h"
#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/model/activities/WonderfulDB.h"
#include "game/model/activities/WonderfulDiscountDB.h"
#include "game/model/activities/WonderfulGuideDB.h"
#include "game/model/common/PlayerRules.h"
#include "game/records/DiscountActionDB.h"
#include "game/services/ServiceSettings.h"
#include "ui/toolkit/common/DiscountLinks.h"
#include "ui/toolkit/common/WebPage.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::wonderful {
namespace {

using Ids = WindowIds;

// The last argument is the way back: closing the opened window leads to the timed-event list
// again.
void open(int window, Value argument = {}) {
  Global::windowMgr()->open(window, std::move(argument), {{Ids::WINDOW_WONDERFUL}});
}

/// Only web addresses open, and never through a shell. The link comes over the game's plain
/// connection: one that leads off the hosts of the settings' own pages is shown first. Where no
/// browser opens it, the player is told so.
void openLink(const std::string& address) {
  if (!isWebAddress(address)) return;
  if (ServiceSettings::current().namesPageHostOf(address)) {
    WebPage::open(address);
    return;
  }
  // The address is quoted so that characters in it which look like markup are shown as text. The
  // lambda holds its own copy, since the answer comes after this function has returned.
  Global::windowMgr()->confirmMsg(
      Common::Substitute(Lang::WonderfulLinkAsk(), quoteMarkup(address)),
      {Global::windowMgr(), [address](bool agreed) {
         if (agreed) WebPage::open(address);
       }});
}

void goToDiscount(const WonderfulDiscountDB& discount) {
  switch (discount.type) {
    case Config::GetDoublePower:
      return open(Ids::WINDOW_DAY_ACTIVITY);
    case Config::ChallengeDropMore:
      return open(Ids::WINDOW_CHALLENGE);
    default:
      return Common::actionWindowActionId(discount.discountDB()->ActionId);
  }
}

// Only the arena is checked for being open; while it is closed the player gets a message instead
// of a window.
void goToCounting(const WonderfulDB& event) {
  if (event.type == Config::ActvityGameble) return open(Ids::WINDOW_GAMEBLEPARTNER);
  if (event.type != Config::ActvityArenaRank) return;
  if (Common::IsActionOpen(Ids::WINDOW_ARENALAYER)) return open(Ids::WINDOW_ARENALAYER);
  Global::windowMgr()->showMsg(Common::Substitute(Lang::ShopNotOpen(), Lang::Arena()));
}

void goToAnnounced(const WonderfulGuideDB& event) {
  switch (event.type) {
    case Config::LimitTimeActivity:
      return open(Ids::WINDOW_LIMITEDLAYER);
    case Config::DiscountShop:
      return open(Ids::WINDOW_SHOP_DISCOUNTLIST);
    case Config::TurntableActivity:
      return open(Ids::WINDOW_TURNTABLE);
    case Config::WeekGiftsActivity:
      // Weekly and monthly gifts share one window; the argument, 0 or 1, tells it which of them to
      // show.
      return open(Ids::WINDOW_MONTH_GIFT_LAYER, 0);
    case Config::MonthGiftsActivity:
      return open(Ids::WINDOW_MONTH_GIFT_LAYER, 1);
    case Config::RiskCapitalActivity:
      return open(Ids::WINDOW_RISKCAPITAL_LAYER);
    case Config::BoxGachaActivity:
      return open(Ids::WINDOW_BOXGACHA);
    case Config::MultipleVipExpActivity:
      return open(Ids::WINDOW_VIP_LAYER);
    case Config::GambleProActivity:
      return open(Ids::WINDOW_GAMEBLEPARTNER);
    case Config::UrlActivity:
      // The data may hold something other than a string; then the tap does nothing.
      if (const auto address = event.data.tryAs<std::string>()) openLink(*address);
      return;
    case Config::PlayerReturnActivity:
      return open(Ids::WINDOW_PLAYERRETURN);
    // The banner ends here too, but `hasGoTo` gives it no button.
    default:
      return;
  }
}

}  // namespace

bool hasGoTo(const Ref<Object>& entry) {
  // The cast yields null for an entry of another class, which therefore counts as having a button.
  const auto event = refCast<WonderfulGuideDB>(entry);
  return !event || event->type != Config::BannerActivity;
}

void goToEvent(const Ref<Object>& entry) {
  if (const auto discount = refCast<WonderfulDiscountDB>(entry)) return goToDiscount(*discount);
  if (const auto event = refCast<WonderfulDB>(entry)) return goToCounting(*event);
  if (const auto event = refCast<WonderfulGuideDB>(entry)) return goToAnnounced(*event);
}

}  // namespace pelor::ui::wonderful
