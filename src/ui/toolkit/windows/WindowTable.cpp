/*
 * Keeps the one table of windows in memory and answers lookups by id. The rows name a kind and
 * sometimes a title, but none has a factory at first, so setFactory has to run for an id before
 * find will return its row. Lookups all go through findRow into the same vector, so a factory set
 * once is seen by later calls to find and menu. No code adds or removes rows after the table is
 * built, which keeps the returned pointers and references valid.
 */
#include "ui/toolkit/windows/WindowTable.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"

namespace pelor::WindowTable {
namespace {

using enum WindowKind;
using Id = WindowIds;

// Built on the first call, so callers need not care about the start-up order of other files. The
// reference is mutable, because setFactory writes into the rows, while menu and find hand them out
// as const.
std::vector<WindowRow>& rows() {
  // Titles are functions, not strings, so the text is fetched when a window is dressed rather than
  // when the table is built. A row that leaves the title out gets null. Ids must be unique: the
  // search stops at the first match, so a second row with the same id would never be found.
  static std::vector<WindowRow> table = {
      {Id::WINDOW_BAGLAYER, Framed, Lang::Bag},
      {Id::WINDOW_TASK, Framed, Lang::Quest},
      {Id::WINDOW_PARTNERLIST, Framed, Lang::HeroList},
      {Id::WINDOW_PARTNER, Framed, Lang::Hero},
      {Id::WINDOW_ROLEFATELAYER, Framed, Lang::RoleFateTitle},
      {Id::WINDOW_MOUNT_LAYER, Framed, Lang::Mount},
      {Id::WINDOW_LEVELLAYER, FullScreen},
      {Id::WINDOW_ENTERLAYER, Dimmed},
      {Id::WINDOW_ARENALAYER, Framed, Lang::Arena},
      {Id::WINDOW_LADDERTEAMLAYER, Framed, Lang::Ladder},
      {Id::WINDOW_KINGCOMBATLAYER, Dimmed},
      {Id::WINDOW_KINGCOMBATAUDITIONLAYER, Dimmed},
      {Id::WINDOW_HEGEMONYLAYER, Dimmed},
      {Id::WINDOW_KINGCHAMPIONLAYER, Dimmed},
      {Id::WINDOW_KINGCOMBATLOGLAYER, Dimmed},
      {Id::WINDOW_KINGCOMBATSHOPLAYER, Framed, Lang::KingCombatShopTitle},
      {Id::WINDOW_DAY_ACTIVITY, Framed, Lang::DailyAcitivty},
      {Id::WINDOW_QUEST_LAYER, Framed},
      {Id::WINDOW_QUESTTALK, Dimmed},
      {Id::WINDOW_LIFE, Framed, Lang::Life_title},
      {Id::WINDOW_LIFEBAG, Framed, Lang::Life_bag_title},
      {Id::WINDOW_LIFEGAMEBLE, FullScreen},
      {Id::WINDOW_GUILD_LAYER, Framed, Lang::Guild},
      {Id::WINDOW_GUILDLIST_LAYER, Framed, Lang::Guild},
      {Id::WINDOW_GUILD_MERCENARY, Framed, Lang::GuildMercenary},
      {Id::WINDOW_GUILDCOMBATLAYER, Framed, Lang::Guild},
      {Id::WINDOW_ZMGLAYER, FullScreen},
      {Id::WINDOW_GUILD_RECHARGE, Framed, Lang::Guild},
      {Id::HALLWINDOW_ADDMONEY_LAYER, DimmedWithoutClose},
      {Id::HALLWINDOW_MAIL_LAYER, Dimmed},
      {Id::WINDOW_CHAT, Opaque},
      {Id::WINDOW_STRATEGY_LAYER, Framed, Lang::Help},
      {Id::WINDOW_BUG_LAYER, Framed, Lang::BugLayer_Title},
      {Id::WINDOW_GIFTBAG_LAYER, Framed, Lang::GiftBagLayer_Title},
      {Id::WINDOW_LOGINREWARD_LAYER, Dimmed},
      {Id::WINDOW_ONLINEREWARD_LAYER, Dimmed},
      {Id::WINDOW_SEVENLOGINREWARD_LAYER, Dimmed},
      {Id::WINDOW_BOUND_ACCOUNT, Dimmed},
      {Id::WINDOW_ACCOUNTS_LAYER, Framed, Lang::AccountsLayer_Title},
      {Id::WINDOW_VIP_LAYER, Dimmed},
      {Id::WINDOW_VIPREWARDLAYER, Dimmed},
      {Id::WINDOW_FIRST_RECHARGE_LAYER, Dimmed},
      {Id::WINDOW_WONDERFULACTIVITY_LAYER, Framed, Lang::WonderfulActivity},
      {Id::WINDOW_COLLECTION_LAYER, Framed, Lang::CollectionLayer_Title},
      {Id::WINDOW_PROMPMSG_LAYER, Dimmed},
      {Id::WINDOW_ACHIEVEMENT_LAYER, Dimmed},
      {Id::WINDOW_DESIGNATION_LAYER, Dimmed},
      {Id::WINDOW_MARKET_LAYER, Dimmed},
      {Id::WINDOW_FORMATION_LAYER, FullScreen},
      {Id::WINDOW_GAMEBLEPARTNER, Dimmed},
      {Id::WINDOW_LIMITEDLAYER, Dimmed},
      {Id::WINDOW_CHALLENGE, Framed, Lang::DailyChallenge},
      {Id::WINDOW_BOSSCHALLENGE, Dimmed},
      {Id::WINDOW_CLIMBLAYER, FullScreen},
      {Id::WINDOW_CHALLENGE_CLASSIFICATION, Dimmed},
      {Id::WINDOW_MONTH_GIFT_LAYER, Dimmed},
      {Id::WINDOW_RISKCAPITAL_LAYER, Dimmed},
      {Id::WINDOW_MINERALLAYER, Dimmed},
      {Id::WINDOW_SPANRANKLAYER, Dimmed},
      {Id::WINDOW_BURNINGEXPEDITION, FullScreen},
      {Id::WINDOW_TIMERIFT, FullScreen},
      {Id::WINDOW_BURNINGEXPENTERLAYER, Dimmed},
      {Id::WINDOW_SHOPS, Framed, Lang::Common_Shop},
      {Id::WINDOW_SHOPLIST, Dimmed},
      {Id::WINDOW_SHOP_DISCOUNTLIST, Dimmed},
      {Id::WINDOW_GLODSHOP, Framed, Lang::GlobShopTitle},
      {Id::WINDOW_SHOP_DISCOUNT, Framed, Lang::DiscountShop},
      {Id::WINDOW_SHOP_LIFE, Framed, Lang::Life_Exchange},
      {Id::WINDOW_WONDERFUL, Dimmed},
      {Id::WINDOW_WONDERFUL_PANE, Dimmed},
      {Id::WINDOW_WONDERFUL_PARTICULAR, Dimmed},
      {Id::WINDOW_GOLDGROUP, Dimmed},
      {Id::WINDOW_TURNTABLE, Dimmed},
      {Id::WINDOW_GROWTHFUND, Dimmed},
      {Id::WINDOW_PLAYERRETURN, Dimmed},
      {Id::WINDOW_BOXGACHA, Dimmed},
      {Id::WINDOW_TRADINGGACHAPANE, Dimmed},
      {Id::WINDOW_TRADINGGACHA, Framed, Lang::TradingGacha_title},
      {Id::WINDOW_TRADINGGAHCARANK, Dimmed},
      {Id::WINDOW_CANYON, FullScreen},
      {Id::WINDOW_EQUIP, Framed, Lang::Equip_title},
      {Id::WINDOW_DEBUG_LAYER, Framed, [] { return std::string("GM"); }},
  };
  return table;
}

// Null for an unknown id, whereas a row that has no factory yet is still returned. setFactory
// depends on that difference to fill such rows.
WindowRow* findRow(int id) {
  const auto row = std::ranges::find(rows(), id, &WindowRow::id);
  return row != rows().end() ? &*row : nullptr;
}

}  // namespace

// Also lists rows without a factory, so a caller that wants to open one must still ask find.
const std::vector<WindowRow>& menu() {
  return rows();
}

const WindowRow* find(int id) {
  const WindowRow* row = findRow(id);
  // A row without a factory counts as missing, so WindowsPane::addWindow refuses it before it
  // touches the window shown.
  return row && row->factory ? row : nullptr;
}

void setFactory(int id, WindowRow::Factory factory) {
  WindowRow* row = findRow(id);
  // A row is not made up here, since its kind and title would be unknown.
  if (!row) throw Error("the window table has no row {}", id);
  // A later call for the same id replaces the factory, and a null one makes find return null
  // again.
  row->factory = factory;
}

}  // namespace pelor::WindowTable
