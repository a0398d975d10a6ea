#include "tools/sandbox/game/features/Shops.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Error.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetGoodsData.h"
#include "game/data/sheets/SheetItemData.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int shopClosed = -2;
constexpr int soldAlready = -3;
constexpr int tooPoor = -4;
constexpr int noRefreshLeft = -5;

constexpr int goodsPerType = 100;
/// A cycle's goods fill the window's grid, two rows of four, and no more: goods beyond it would
/// stand in a fifth column, and the grid scrolled to it would show six of the eight again.
constexpr int goodsPerCycle = 8;
constexpr int fullPrice = 100;
constexpr std::array ladder{10, 20, 50, 100, 200};
/// In a world that moves by itself, every so many won fights open the mystic or the gem shop for
/// a while, the one closed the longer first: for two hours and ten minutes from the win by the
/// server's clock, as long as the black market stays, so that the notice, which counts whole hours
/// down and names them as the least that is left, still says "at least 2h" after a long result
/// screen, and the shop's card, counting 02:09 down, bears it out.
constexpr int winsPerShop = 5;
constexpr int shopOpenSeconds = 2 * 3600 + 10 * 60;

Shops& shopsOf(Visit& visit) {
  return visit.character->shops;
}

bool openByDefault(int type) {
  return type == Enums::ShopType_Money || type == Enums::ShopType_Expedition ||
         type == Enums::ShopType_Arena;
}

/// The rows of the prompt sheet that say why a shop is not opened for good.
namespace openingPrompts {
constexpr int notForGood = 9301;
/// {0} the VIP level needed, {1} the player's.
constexpr int vipTooLow = 9302;
/// {0} the price, {1} the gold held.
constexpr int goldShort = 9303;
constexpr int openAlready = 9304;
}  // namespace openingPrompts

Ref<MarketStateDB> stateOf(Shops& shops, int type) {
  const auto held =
      std::ranges::find_if(shops.states, [type](const auto& s) { return s->Type == type; });
  return held == shops.states.end() ? nullptr : *held;
}

bool isGuildMember(Visit& visit) {
  return !visit.player().GuildId.isEmpty();
}

Ref<MarketStateDB> guildShopState(Visit& visit) {
  const auto state = make<MarketStateDB>();
  state->Type = Enums::ShopType_Guild;
  state->MarketState = isGuildMember(visit) ? MarketStateDB::open : MarketStateDB::closed;
  return state;
}

/// Open now: for good, or for a while that has not passed.
bool isOpen(Visit& visit, int type) {
  if (type == Enums::ShopType_Guild) return isGuildMember(visit);
  const auto state = stateOf(shopsOf(visit), type);
  if (!state) return openByDefault(type);
  if (state->MarketState == MarketStateDB::open) return true;
  return state->MarketState == MarketStateDB::openForATime &&
         visit.world.now() <= state->MarketCloseTime;
}

/// The hours at which a type's goods change.
std::vector<int> refreshHours(int type) {
  if (type == Enums::ShopType_Money) return {9, 12, 18, 21};
  return {22};
}

/// The start of the cycle under way, in server seconds: the last refresh hour that has passed.
std::int64_t cycleStart(const World& world, int type) {
  const std::int64_t now = world.nowMillis();
  LocalTime day = LocalTime::fromMillis(now);
  std::int64_t latest = 0;
  for (int back = 0; back < 2 && latest == 0; ++back) {
    LocalTime date = day;
    date.day -= back;
    for (const int hour : refreshHours(type)) {
      const std::int64_t at = date.at(hour).toMillis();
      if (at <= now) latest = std::max(latest, at);
    }
  }
  return latest / 1000;
}

/// New goods for a type, none sold: eight of its rows in the sheet's order, or all of them if it
/// has fewer. Each time they start a whole grid further on, so that a refresh brings what the last
/// goods left out; a type of no more rows than a grid starts one row further on.
void stockUp(Shops& shops, int type) {
  std::vector<int> ids;
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->GoodsId / goodsPerType == type) ids.push_back(row->GoodsId);
  }
  auto& goods = shops.goods[type];
  goods.clear();
  if (ids.empty()) return;
  const int turn = shops.turns[type]++;
  const auto count = static_cast<int>(ids.size());
  const int step = count > goodsPerCycle ? goodsPerCycle : 1;
  const int first = static_cast<int>(static_cast<std::int64_t>(turn) * step % count);
  for (int i = 0; i < std::min(count, goodsPerCycle); ++i) {
    const auto item = goods.emplace_back(make<MarketItemDB>());
    item->ID = ids[static_cast<std::size_t>((first + i) % count)];
  }
}

/// Begins the day's refreshes again once the play day has changed.
int& refreshesToday(Visit& visit, int type) {
  Shops& shops = shopsOf(visit);
  const int day = playDay(visit.world);
  if (shops.refreshDay != day) {
    shops.refreshDay = day;
    shops.refreshes.clear();
  }
  return shops.refreshes[type];
}

/// The goods of the cycle under way; a new cycle brings new ones.
const RecordList<MarketItemDB>& goodsNow(Visit& visit, int type) {
  Shops& shops = shopsOf(visit);
  const std::int64_t start = cycleStart(visit.world, type);
  if (shops.cycles[type] != start || !shops.goods.contains(type)) {
    shops.cycles[type] = start;
    stockUp(shops, type);
  }
  return shops.goods[type];
}

}  // namespace

std::int64_t discounted(const World& world, int action, std::int64_t cost) {
  if (!world.timedEvents) return cost;
  const int now = world.now();
  for (const auto& discount : world.timedEvents->discounts) {
    if (discount->ActionId != action) continue;
    const bool inForce = (discount->StartTime == 0 || discount->StartTime <= now) &&
                         (discount->ExpireTime == 0 || now < discount->ExpireTime);
    if (!inForce) continue;
    if (discount->Discount >= fullPrice) return cost;
    return static_cast<std::int64_t>(
        std::ceil(static_cast<double>(cost) * discount->Discount.value() / fullPrice));
  }
  return cost;
}

namespace {

std::int64_t balance(Visit& visit, int currency) {
  Player& player = visit.player();
  switch (currency) {
    case Enums::eResourceType_Gold:
      return player.Gold.value();
    case Enums::eResourceType_ArenaMoney:
      return player.ArenaMoney.value();
    case Enums::eResourceType_ExpeditionMoney:
      return player.ExpeditionMoney.value();
    case Enums::eResourceType_guildMoney:
      return player.GuildMoney.value();
    default:
      return player.Money.value();
  }
}

void pay(Visit& visit, int currency, std::int64_t amount) {
  const int change = static_cast<int>(-amount);
  switch (currency) {
    case Enums::eResourceType_Gold:
      return visit.addGold(change);
    case Enums::eResourceType_Money:
      return visit.addMoney(change);
    case Enums::eResourceType_ArenaMoney:
      visit.push().ArenaMoneyUpdated(addTo(visit.player().ArenaMoney, change), 0);
      return;
    case Enums::eResourceType_ExpeditionMoney:
      visit.push().ExpeditionMoneyUpdated(addTo(visit.player().ExpeditionMoney, change), 0);
      return;
    case Enums::eResourceType_guildMoney:
      visit.push().GuildMoneyUpdated(addTo(visit.player().GuildMoney, change), 0);
      return;
    default:
      return;
  }
}

struct Price {
  int currency;
  std::int64_t amount;
};

/// What a goods row costs in a type's shop, after the discount in force.
Price goodsPrice(const World& world, int type, const SheetGoodsData& row) {
  switch (type) {
    case Enums::ShopType_Expedition:
      return {Enums::eResourceType_ExpeditionMoney,
              discounted(world, Enums::DiscountAction_Expedition, row.ExpeditionCurrency)};
    case Enums::ShopType_Arena:
      return {Enums::eResourceType_ArenaMoney,
              discounted(world, Enums::DiscountAction_Arena, row.ArenaCurrency)};
    case Enums::ShopType_Guild:
      return {Enums::eResourceType_guildMoney,
              discounted(world, Enums::DiscountAction_GuildMoneyRefreshGoods, row.GuildCurrency)};
    default: {
      const int currency = row.Type == Enums::eResourceType_Gold ? Enums::eResourceType_Gold
                                                                 : Enums::eResourceType_Money;
      const int action = type == Enums::ShopType_Money      ? Enums::DiscountAction_Money
                         : type == Enums::ShopType_Mystical ? Enums::DiscountAction_Mystical
                         : type == Enums::ShopType_Gem      ? Enums::DiscountAction_Gem
                                                            : -1;
      return {currency, discounted(world, action, row.Num)};
    }
  }
}

int voucherOf(int type) {
  switch (type) {
    case Enums::ShopType_Money:
      return 270;
    case Enums::ShopType_Mystical:
      return 275;
    case Enums::ShopType_Gem:
      return 276;
    default:
      return 0;
  }
}

int refreshLimit(int type) {
  if (type == Enums::ShopType_Money) return 10;
  const bool refreshes = type == Enums::ShopType_Mystical || type == Enums::ShopType_Expedition ||
                         type == Enums::ShopType_Arena || type == Enums::ShopType_Gem ||
                         type == Enums::ShopType_Guild;
  return refreshes ? 5 : 0;
}

/// What a refresh costs without a voucher; no price for a type without refreshes. The mystical
/// shop takes a mystic scroll while the bag holds one.
std::optional<Price> refreshPrice(Visit& visit, int type, int done) {
  const World& world = visit.world;
  const auto step = ladder[static_cast<std::size_t>(std::clamp(done, 0, int{ladder.size()} - 1))];
  switch (type) {
    case Enums::ShopType_Money:
      return Price{Enums::eResourceType_Gold,
                   discounted(world, Enums::DiscountAction_GoldRefreshGoods, 50)};
    case Enums::ShopType_Mystical:
      if (visit.countOf(Enums::ITEMID_MYSTICALSCROLL) > 0)
        return Price{Enums::eResourceType_Item, 1};
      return Price{Enums::eResourceType_Gold,
                   discounted(world, Enums::DiscountAction_GoldRefreshGoods, 100)};
    case Enums::ShopType_Gem:
      return Price{Enums::eResourceType_Gold,
                   discounted(world, Enums::DiscountAction_GoldRefreshGoods, 200)};
    case Enums::ShopType_Expedition:
      return Price{Enums::eResourceType_ExpeditionMoney, step};
    case Enums::ShopType_Arena:
      return Price{Enums::eResourceType_ArenaMoney,
                   discounted(world, Enums::DiscountAction_ArenaRefreshGoods, step)};
    case Enums::ShopType_Guild:
      return Price{
          Enums::eResourceType_guildMoney,
          discounted(world, Enums::DiscountAction_FirstRefresh_GuildStoreGoodsPrice, step)};
    default:
      return std::nullopt;
  }
}

void requestGoods(Visit& visit, const request::RequestMarketGoods& asked) {
  const auto& goods = goodsNow(visit, asked.marketType);
  asked.reply(0, refreshesToday(visit, asked.marketType), goods);
}

void refreshGoods(Visit& visit, const request::RefreshMarketGoods& asked) {
  const int type = asked.marketType;
  int& done = refreshesToday(visit, type);
  const auto price = refreshPrice(visit, type, done);
  if (!price || !isOpen(visit, type)) return asked.reply(shopClosed, done, {});
  const int voucher = voucherOf(type);
  if (voucher && visit.countOf(voucher) > 0) {
    visit.addItem(voucher, -1);
  } else if (done >= refreshLimit(type)) {
    return asked.reply(noRefreshLeft, done, {});
  } else if (price->currency == Enums::eResourceType_Item) {
    visit.addItem(Enums::ITEMID_MYSTICALSCROLL, -1);
  } else if (balance(visit, price->currency) < price->amount) {
    return asked.reply(tooPoor, done, {});
  } else {
    pay(visit, price->currency, price->amount);
  }
  ++done;
  goodsNow(visit, type);
  stockUp(shopsOf(visit), type);
  asked.reply(0, done, shopsOf(visit).goods[type]);
}

void buyGoods(Visit& visit, const request::BuyMarketGoods& asked) {
  const int type = asked.marketType;
  const auto& goods = goodsNow(visit, type);
  const auto slot = asked.goodsIdx >= 0 && asked.goodsIdx < static_cast<int>(goods.size())
                        ? goods[static_cast<std::size_t>(asked.goodsIdx)]
                        : nullptr;
  const auto row = slot ? SheetGoodsData::findByPK(slot->ID) : Row<SheetGoodsData>{};
  if (!slot || slot->ID != asked.goodsId || !row) return asked.reply(refused);
  if (slot->isSold == 1) return asked.reply(soldAlready);
  if (!isOpen(visit, type)) return asked.reply(shopClosed);
  const Price price = goodsPrice(visit.world, type, *row);
  if (balance(visit, price.currency) < price.amount) return asked.reply(tooPoor);
  pay(visit, price.currency, price.amount);
  visit.addItem(row->ItemId, row->ItemNum);
  visit.tellBought(row->ItemId, row->ItemNum);
  slot->isSold = 1;
  asked.reply(0);
}

/// Junk only, each within the bag; the silver is counted in 64 bits and paid up to what a purse
/// holds.
void sellJunk(Visit& visit, const request::SellItems& asked) {
  const auto& list = asked.items;
  if (list.empty() || list.size() % 2 != 0) return asked.reply(refused, 0);
  std::map<int, std::int64_t> selling;
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    const int id = list[i];
    const int count = list[i + 1];
    if (std::ranges::find(junkItems, id) == std::end(junkItems) || count <= 0)
      return asked.reply(refused, 0);
    selling[id] += count;
  }
  std::int64_t silver = 0;
  for (const auto& [id, count] : selling) {
    const auto item = SheetItemData::findByPK(id);
    if (!item || visit.countOf(id) < count) return asked.reply(refused, 0);
    silver += std::int64_t{item->SellMoney} * count;
  }
  for (const auto& [id, count] : selling) visit.addItem(id, static_cast<int>(-count));
  const int paid = static_cast<int>(std::min<std::int64_t>(silver, INT32_MAX));
  visit.addMoney(paid);
  asked.reply(0, paid);
}

/// Opens a closed shop for good, for its price in gold, from its VIP level on.
void openMarket(Visit& visit, const request::OpenMarket& opening) {
  Shops& shops = shopsOf(visit);
  auto market = stateOf(shops, opening.marketType);
  const auto terms = make<MarketStateDB>();
  terms->Type = opening.marketType;
  const int price = terms->needGlod();
  // The reply carries only its result, so a refusal's words come as the server's prompt.
  const auto refuse = [&](int prompt, std::vector<std::string> arguments = {}) {
    visit.push().GamePrompt(prompt, arguments);
    opening.reply(refused);
  };
  if (price < 0) return refuse(openingPrompts::notForGood);
  if (market && market->MarketState == MarketStateDB::open)
    return refuse(openingPrompts::openAlready);
  if (visit.vipLevel() < terms->needVip()) {
    return refuse(openingPrompts::vipTooLow,
                  {std::to_string(terms->needVip()), std::to_string(visit.vipLevel())});
  }
  if (visit.player().Gold < price) {
    return refuse(openingPrompts::goldShort,
                  {std::to_string(price), std::to_string(visit.player().Gold.value())});
  }
  visit.addGold(-price);
  if (!market) market = shops.states.emplace_back(terms);
  market->MarketState = MarketStateDB::open;
  market->MarketCloseTime = 0;
  visit.push().ChangeShopState(market);
  opening.reply(0);
}

/// `shops.open TYPE SECONDS`: the shop opens for so long after the next won fight of the player
/// who entered last.
void openAfterWin(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes a shop type and seconds");
  const int type = integerArgument(arguments, 0);
  const int seconds = integerArgument(arguments, 1);
  if (seconds < 1) throw Error("the seconds are above 0");
  // Only these two open for a while: the market, the caravan's and the arena's shops are open
  // for good, and a notice of their opening would send the player to a shop already open.
  if (type != Enums::ShopType_Mystical && type != Enums::ShopType_Gem)
    throw Error("only the mystic shop (2) and the gem shop (5) open for a while");
  enteredLast(server).character->shops.openAfterWin.emplace_back(type, seconds);
}

}  // namespace

void enterShops(Visit& visit) {
  RecordList<MarketStateDB> states = shopsOf(visit).states;
  std::erase_if(states, [](const auto& state) { return state->Type == Enums::ShopType_Guild; });
  if (isGuildMember(visit)) states.push_back(guildShopState(visit));
  visit.push().ShopState(states);
}

void tellGuildShop(Visit& visit) {
  visit.push().ChangeShopState(guildShopState(visit));
}

namespace {

void openForAWhile(Visit& visit, int type, int seconds) {
  Shops& shops = shopsOf(visit);
  auto market = stateOf(shops, type);
  if (market && market->MarketState == MarketStateDB::open) return;
  if (!market) {
    market = shops.states.emplace_back(make<MarketStateDB>());
    market->Type = type;
  }
  market->MarketState = MarketStateDB::openForATime;
  market->MarketCloseTime = visit.world.now() + seconds;
  visit.push().ChangeShopState(market);
}

/// Counts the wins, and at every so many opens the shop of the two that has been closed the
/// longer (the mystic shop first), while one of them is closed; tells whether it opened one.
bool openAShopByItself(Visit& visit, int wins) {
  Shops& shops = shopsOf(visit);
  shops.winsToAShop =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{shops.winsToAShop} + wins, winsPerShop));
  if (shops.winsToAShop < winsPerShop) return false;
  int chosen = 0;
  int closedSince = INT32_MAX;
  for (const int type : {Enums::ShopType_Mystical, Enums::ShopType_Gem}) {
    if (isOpen(visit, type)) continue;
    const auto market = stateOf(shops, type);
    const int since = market ? market->MarketCloseTime.value() : 0;
    if (since < closedSince) {
      chosen = type;
      closedSince = since;
    }
  }
  if (chosen == 0) return false;
  shops.winsToAShop = 0;
  openForAWhile(visit, chosen, shopOpenSeconds);
  return true;
}

}  // namespace

bool shopsAfterWin(Visit& visit, int wins) {
  Shops& shops = shopsOf(visit);
  for (const auto& [type, seconds] : std::exchange(shops.openAfterWin, {}))
    openForAWhile(visit, type, seconds);
  return visit.world.movesByItself && openAShopByItself(visit, wins);
}

void serveShops(Visit& visit) {
  visit.on<request::RequestMarketGoods>(requestGoods);
  visit.on<request::RefreshMarketGoods>(refreshGoods);
  visit.on<request::BuyMarketGoods>(buyGoods);
  visit.on<request::SellItems>(sellJunk);
  visit.on<request::OpenMarket>(openMarket);
}

void controlShops(GameServer& server) {
  server.controls.add("shops.open", "TYPE SECONDS",
                      "opens the mystic shop (2) or the gem shop (5) for so long after the next "
                      "won fight of the player who entered last",
                      [&server](const Controls::Arguments& a) { openAfterWin(server, a); });
}

}  // namespace pelor::sandbox
