#include <array>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr std::array prices{20, 50, 100};
constexpr int bought = 1;

/// What an offer brings: more the dearer it is, the dearest with a purple rarity, and about as
/// much for each soul stone paid as the shops ask in gold for the same goods, a little more in a
/// dearer offer (some 90, 240 and 490 gold's worth for 20, 50 and 100 stones). The offers' stalls
/// (sample/art/market/market.svg) list them under their wares.
constexpr std::array<std::array<MarketPrize, 3>, 3> prizes{{
    {{{22, 1}, {14, 1}, {17, 2}}},
    {{{23, 1}, {22, 3}, {14, 2}}},
    {{{23, 3}, {18, 2}, {97, 1}}},
}};

/// A market of its own opens after every so many won fights while none is open, for two hours and
/// ten minutes: its notice, shown as the fight's result closes, and the town's button count whole
/// hours down, so that a market of two hours would read "1 h" from its first second.
constexpr int winsPerMarket = 3;
constexpr int marketOpenSeconds = 2 * 3600 + 10 * 60;

bool isOpen(const Visit& visit, const BlackMarketDB& market) {
  return market.Time > visit.world.now();
}

Ref<IntInt> stateOf(const BlackMarketDB& market, int number) {
  for (const auto& state : market.ItemState) {
    if (state && state->iVal1 == number) return state;
  }
  return nullptr;
}

/// Takes the soul stones of the market's hero, marks the offer, and hands out its prizes, with
/// that same hero, who comes as soul stones to a player who owns him: the offer names no other
/// hero than the one it is paid in and the broker who keeps the stall.
void buy(Visit& visit, const request::BlackMarketBuyRes& asked) {
  const auto market = visit.character->timedShops.blackMarket;
  const int number = asked.type;
  if (!market || !isOpen(visit, *market) || number < 0 || number >= std::ssize(prices))
    return asked.reply(refused, {});
  const auto state = stateOf(*market, number);
  if (state && state->iVal2 == bought) return asked.reply(refused, {});
  const auto hero = SheetPartnerInfoData::findByPK(market->RoleId);
  const int price = prices[static_cast<std::size_t>(number)];
  if (!hero || visit.countOf(hero->SoulStoneID) < price) return asked.reply(refused, {});
  visit.addItem(hero->SoulStoneID, -price);
  if (state) {
    state->iVal2 = bought;
  } else {
    const auto added = make<IntInt>();
    added->iVal1 = number;
    added->iVal2 = bought;
    market->ItemState.push_back(added);
  }
  RecordList<ResourceDB> rewards;
  for (const MarketPrize& prize : blackMarketPrizes(number))
    rewards.push_back(ResourceDB::create(Enums::eResourceType_Item, prize.count, prize.itemId));
  const bool owned = visit.ownsHero(hero->RoleId);
  rewards.push_back(ResourceDB::create(Enums::eResourceType_PARTNER, owned ? -1 : 1, hero->RoleId));
  for (const auto& reward : rewards) visit.give(*reward);
  asked.reply(0, rewards);
}

/// `market.afterwin SECONDS HERO`: the next won fight of the player who entered last opens the
/// black market for so long, paid in soul stones of the hero.
void readyMarket(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes the seconds and a hero");
  const int seconds = integerArgument(arguments, 0);
  const int hero = integerArgument(arguments, 1);
  if (seconds <= 0) throw Error("the market must stay open for a while");
  if (!SheetPartnerInfoData::findByPK(hero)) throw Error("there is no hero {}", hero);
  TimedShops& shops = enteredLast(server).character->timedShops;
  shops.marketAfterWin = make<BlackMarketDB>();
  shops.marketAfterWin->RoleId = hero;
  shops.marketSeconds = seconds;
}

/// `market.open SECONDS HERO`: opens the black market of the player who entered last now, for so
/// long, paid in soul stones of the hero, and tells it.
void openMarket(GameServer& server, const Controls::Arguments& arguments) {
  readyMarket(server, arguments);
  Visit& visit = enteredLast(server);
  TimedShops& shops = visit.character->timedShops;
  shops.blackMarket = std::exchange(shops.marketAfterWin, nullptr);
  shops.blackMarket->Time = visit.world.now() + shops.marketSeconds;
  visit.push().UpdateBlackMarket(shops.blackMarket);
}

/// The hero of the band whose soul stones the bag holds most of, the first of the band among
/// equals; 0 when the bag holds too few of any to pay the cheapest offer.
int heroToPayIn(const Visit& visit) {
  int best = 0;
  int most = -1;
  for (const auto& hero : visit.character->roles) {
    const auto row = hero ? SheetPartnerInfoData::findByPK(hero->RoleId) : nullptr;
    if (!row) continue;
    const int held = visit.countOf(row->SoulStoneID);
    if (held > most) {
      best = row->RoleId;
      most = held;
    }
  }
  return most >= prices.front() ? best : 0;
}

/// Readies a market of the server's own after every so many won fights while none is open, paid
/// in the soul stones that the player holds most of, once they pay at least the cheapest offer;
/// not after the wins that have opened a shop, whose notice the market's would hide.
void readyMarketByItself(Visit& visit, int wins, bool shopOpened) {
  TimedShops& shops = visit.character->timedShops;
  if (shops.blackMarket && isOpen(visit, *shops.blackMarket)) return;
  shops.winsSinceMarket += wins;
  if (shops.winsSinceMarket < winsPerMarket || shopOpened) return;
  const int hero = heroToPayIn(visit);
  if (hero == 0) return;
  shops.winsSinceMarket = 0;
  shops.marketAfterWin = make<BlackMarketDB>();
  shops.marketAfterWin->RoleId = hero;
  shops.marketSeconds = marketOpenSeconds;
}

}  // namespace

std::span<const MarketPrize> blackMarketPrizes(int offer) {
  if (offer < 0 || offer >= std::ssize(prizes)) return {};
  return prizes[static_cast<std::size_t>(offer)];
}

void openMarketAfterWin(Visit& visit, int wins, bool shopOpened) {
  TimedShops& shops = visit.character->timedShops;
  if (!shops.marketAfterWin && visit.world.movesByItself)
    readyMarketByItself(visit, wins, shopOpened);
  if (!shops.marketAfterWin) return;
  shops.blackMarket = std::exchange(shops.marketAfterWin, nullptr);
  shops.blackMarket->Time = visit.world.now() + shops.marketSeconds;
  visit.push().UpdateBlackMarket(shops.blackMarket);
}

void serveBlackMarket(Visit& visit) {
  visit.on<request::BlackMarketBuyRes>(buy);
}

void controlBlackMarket(GameServer& server) {
  server.controls.add("market.afterwin", "SECONDS HERO",
                      "opens the black market after the next won fight of the player who entered "
                      "last",
                      [&server](const Controls::Arguments& a) { readyMarket(server, a); });
  server.controls.add("market.open", "SECONDS HERO",
                      "opens the black market of the player who entered last now",
                      [&server](const Controls::Arguments& a) { openMarket(server, a); });
}

}  // namespace pelor::sandbox
