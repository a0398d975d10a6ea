/*
 * Answers a connected player's guild requests against two shared states: the player's own record
 * and the guild hall that guildOf finds for the visit. Each handler checks first, replies with a
 * code on refusal, and changes state only once every check has passed, so a refused request costs
 * nothing. Requests for items are kept in two places, on the player and on the storehouse entry,
 * and a hand-out clears both. Stationed heroes sit in one list for the whole guild, which is
 * filtered by owner whenever one player's heroes are needed. serveGuildServices ties the handlers
 * to the request types.
 */
#include <algorithm>
#include <map>

#include "game/data/CombinedName.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Guild.h"

// What a guild offers its members beside its membership: the day's supply and the cake, the
// storehouse with its requests and hand-outs, and the mercenary camp.

namespace pelor::sandbox {
namespace {

// The answer where no code below fits, such as a player without a guild or a malformed request.
// The codes below start again at 1 for each request, so a number has a meaning only together with
// its request.
constexpr int refused = -1;
constexpr int minute = 60;
constexpr int hour = 60 * minute;

// getGuildSupply
constexpr int noSupplyLeft = 1;
constexpr int cakeClosed = 2;
constexpr int tooPoor = 3;
// openGuildSupply
constexpr int cakeOpenAlready = 1;
constexpr int cakeTooDear = 2;
// Also the position of the cake in foods, so the two must change together.
constexpr int cakeType = 2;
constexpr int cakeKey = Enums::OpenCakeConfirmItemId;
constexpr int cakeGold = 2500;
constexpr int cakeSeconds = 2 * hour;
// This power and silver go to the player who opens the cake; the other members get only the right
// to eat from it.
constexpr int cakePower = 400;
constexpr int cakeSilver = 400000;
// RequirementGuildItem
constexpr int requestsUsed = 1;
constexpr int kindGone = 2;
constexpr int askedAlready = 3;
constexpr int mostRequests = 2;
// AllocationGuildItem
constexpr int notChairman = 1;
constexpr int notInStock = 2;
constexpr int noSuchReceiver = 3;
// DispatchGuildMercenary
constexpr int noSuchHero = 1;
constexpr int stationedAlready = 2;
constexpr int campFull = 3;
/// What another member pays to hire a stationed hero.
constexpr int hirePrice = 2000;
/// A hero stands more than so many whole minutes before it may be recalled.
constexpr int recallAfterMinutes = 30;
/// Income is paid by five-minute periods, for five days at most.
constexpr int periodSeconds = 5 * minute;
// 1440 periods of 300 seconds are 432000 seconds, which is five days.
constexpr int mostPeriods = 1440;

// One kind of supply. The type in the request is used directly as an index into the table below,
// so the order of the rows is part of the protocol.
struct Food {
  // Anything but eResourceType_Money is charged as gold by supply.
  int currency;
  int price;
  int power;
};

/// The crystal, the snacks and the cake.
constexpr Food foods[] = {{Enums::eResourceType_Money, 10000, 15},
                          {Enums::eResourceType_Money, 30000, 35},
                          {Enums::eResourceType_Gold, 50, 120}};

/// The row of the VIP level in force.
const SheetVipLevelData* vipRow(const Visit& visit) {
  // Null when the sheet has no row for the level. The callers take that as no allowance at all:
  // supply refuses, and station counts zero slots.
  const auto row = SheetVipLevelData::findByPK(visit.vipLevel());
  return row ? &*row : nullptr;
}

// Sells one portion. The day's count is checked before the cake and the price, so a player with no
// portion left hears that first, whatever was asked for.
void supply(Visit& visit, const request::getGuildSupply& asked) {
  GuildHall* guild = guildOf(visit);
  Player& player = visit.player();
  // The range check has to come before foods is indexed below.
  if (!guild || asked.type < 0 || asked.type >= std::ssize(foods)) return asked.reply(refused);
  const auto vip = vipRow(visit);
  if (!vip || player.SupplyTimes >= vip->SupplyTimes) return asked.reply(noSupplyLeft);
  // The end time itself is already closed, which agrees with openCake: a cake whose cakeEnd equals
  // now may be replaced by a new one.
  if (asked.type == cakeType && guild->cakeEnd <= visit.world.now()) {
    return asked.reply(cakeClosed);
  }
  const Food& food = foods[asked.type];
  const bool silver = food.currency == Enums::eResourceType_Money;
  if ((silver ? player.Money : player.Gold) < food.price) return asked.reply(tooPoor);
  if (silver) {
    visit.addMoney(-food.price);
  } else {
    visit.addGold(-food.price);
  }
  visit.addPower(food.power);
  player.SupplyTimes = player.SupplyTimes + 1;
  asked.reply(0);
}

// Opens the cake for the whole guild for two hours. The gold or the key is taken only after it is
// clear that no cake is open, so two members who ask one after the other do not both pay.
void openCake(Visit& visit, const request::openGuildSupply& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild || asked.type != cakeType) return asked.reply(refused, 0, {});
  const int now = visit.world.now();
  if (guild->cakeEnd > now) return asked.reply(cakeOpenAlready, 0, {});
  // The confirmation asks for the gold: a key opens the cake only for a player short of it.
  if (visit.player().Gold >= cakeGold) {
    visit.addGold(-cakeGold);
  } else if (visit.countOf(cakeKey) > 0) {
    visit.addItem(cakeKey, -1);
  } else {
    return asked.reply(cakeTooDear, 0, {});
  }
  // supply compares this time with the clock, so nothing has to close the cake when it runs out.
  guild->cakeEnd = now + cakeSeconds;
  const Player& player = visit.player();
  guild->cakeOpener = CombinedName::getPlayerName(player.entityId, player.Name);
  visit.addPower(cakePower);
  visit.addMoney(cakeSilver);
  // The opener is left out here because the reply below carries the same end time, along with the
  // rewards.
  for (Visit* member : onlineMembers(visit, *guild)) {
    if (member != &visit)
      member->push().OpenSupplyCake(cakeType, guild->cakeEnd, guild->cakeOpener);
  }
  asked.reply(0, guild->cakeEnd,
              {ResourceDB::create(Enums::eResourceType_Power, cakePower, 0),
               ResourceDB::create(Enums::eResourceType_Money, cakeSilver, 0)});
}

// Sends the stock together with the player's own open requests, so that the client can show both
// at once.
void storehouse(Visit& visit, const request::RequestGuildItems& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused, {}, std::vector<WireInt>{});
  asked.reply(0, guild->storehouse, visit.player().RequirementItems);
}

// Notes a wish for an item that the storehouse has. The wish goes into the player's list and into
// the entry's list of askers; allocate removes it from both, so a change to one list needs the
// same change to the other.
void requestItem(Visit& visit, const request::RequirementGuildItem& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused);
  Player& player = visit.player();
  const auto entry = std::ranges::find_if(
      guild->storehouse, [&](const auto& stock) { return stock->Id == asked.itemId; });
  if (entry == guild->storehouse.end()) {
    // The kind may have run out while the request was open, since allocate clears only the
    // receiver's request. Dropping it here gives the player back one of the two places.
    std::erase(player.RequirementItems, WireInt(asked.itemId));
    return asked.reply(kindGone);
  }
  // Tested before the limit, so a player with both places taken who asks for one of those items
  // again hears that it was already asked for, not that the requests are used up.
  if (std::ranges::find(player.RequirementItems, asked.itemId) != player.RequirementItems.end()) {
    return asked.reply(askedAlready);
  }
  if (std::ssize(player.RequirementItems) >= mostRequests) return asked.reply(requestsUsed);
  player.RequirementItems.push_back(asked.itemId);
  (*entry)->RequirementPlayer.push_back(player.entityId);
  asked.reply(0);
}

/// Puts items into a player's bag, and tells the player if connected.
void handTo(Visit& visit, EntityId receiver, int itemId, int count) {
  std::vector<Visit*> connected =
      visit.world.connected ? visit.world.connected() : std::vector<Visit*>{&visit};
  // A connected receiver has to be served through their own visit, which is what tells their
  // client. Without a list of connections, only the asking player's visit can be found this way.
  for (Visit* other : connected) {
    if (other->character && other->player().entityId == receiver) {
      return other->addItem(itemId, count);
    }
  }
  // The receiver is not connected, so the stored character is changed directly and nothing is
  // pushed.
  const auto character = characterOf(visit.world, receiver);
  if (!character) return;
  auto& bag = character->player->ItemList;
  // An existing stack grows; a new record is made only if the bag has none of the kind, which
  // keeps one stack for each kind added here.
  const auto held = std::ranges::find_if(bag, [&](const auto& item) { return item->Id == itemId; });
  const Ref<ItemDB> item = held != bag.end() ? *held : bag.emplace_back(make<ItemDB>());
  item->Id = itemId;
  addTo(item->Num, count);
}

// Lets the chairman hand stock to a member. The items come as a flat list of item and count: 7, 3,
// 9, 1 means three of item 7 and one of item 9. The first two loops only check and the last one
// applies, so one bad pair leaves the whole storehouse untouched.
void allocate(Visit& visit, const request::AllocationGuildItem& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused);
  if (visit.player().GuildPosition != guildChairman) return asked.reply(notChairman);
  const auto receiver = memberOf(*guild, asked.playerId);
  if (!receiver) return asked.reply(noSuchReceiver);
  if (asked.items.empty() || asked.items.size() % 2 != 0) return asked.reply(refused);
  // Counts by item, used for checking only; the last loop goes through the request again in its
  // own order.
  std::map<int, std::int64_t> wanted;
  for (std::size_t i = 0; i < asked.items.size(); i += 2) {
    // A negative count would add to the stock and take from the receiver.
    if (asked.items[i + 1] <= 0) return asked.reply(refused);
    // Each kind once: the pairs are applied one by one below.
    if (!wanted.emplace(asked.items[i], asked.items[i + 1]).second) return asked.reply(refused);
  }
  for (const auto& [itemId, count] : wanted) {
    const auto entry = std::ranges::find_if(guild->storehouse,
                                            [&](const auto& stock) { return stock->Id == itemId; });
    if (entry == guild->storehouse.end() || (*entry)->Num < count) return asked.reply(notInStock);
  }
  const int now = visit.world.now();
  const auto character = characterOf(visit.world, asked.playerId);
  for (std::size_t i = 0; i < asked.items.size(); i += 2) {
    const int itemId = asked.items[i];
    const int count = asked.items[i + 1];
    // Looked up afresh for each pair, because the erase below may have moved the entries. It is
    // certain to be found: the stock was checked above and no kind occurs twice.
    const auto entry = std::ranges::find_if(guild->storehouse,
                                            [&](const auto& stock) { return stock->Id == itemId; });
    std::erase((*entry)->RequirementPlayer, asked.playerId);
    // An emptied entry leaves the storehouse, and entry must not be used after that. This is why
    // the asker is removed from it first.
    if (addTo((*entry)->Num, -count) == 0) guild->storehouse.erase(entry);
    if (character) std::erase(character->player->RequirementItems, WireInt(itemId));
    const auto line = make<AllocationGuildItemDD>();
    line->ItemId = itemId;
    line->ItemCount = count;
    line->PlayerName = receiver->playerName();
    line->Time = now;
    // Put at the front, so the list runs from the newest hand-out to the oldest.
    guild->handOuts.insert(guild->handOuts.begin(), line);
    handTo(visit, asked.playerId, itemId, count);
  }
  asked.reply(0);
}

void handOuts(Visit& visit, const request::RequestAllocationGuildItemList& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused, {});
  asked.reply(0, guild->handOuts);
}

// Picks one player's heroes out of the guild's list, in the order they were stationed. station
// also uses the length of the result to count the slots taken.
RecordList<GuildMercenaryDB> stationedBy(const GuildHall& guild, EntityId owner) {
  RecordList<GuildMercenaryDB> own;
  for (const auto& mercenary : guild.mercenaries) {
    if (mercenary->playerId == owner) own.push_back(mercenary);
  }
  return own;
}

void myMercenaries(Visit& visit, const request::RequestMyMercenaryList& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused, {});
  asked.reply(0, stationedBy(*guild, visit.player().entityId));
}

void guildMercenaries(Visit& visit, const request::RequestGuildMercenaryList& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused, {});
  asked.reply(0, guild->mercenaries);
}

bool isStationed(const GuildHall& guild, EntityId owner, int roleId) {
  return std::ranges::any_of(guild.mercenaries, [&](const auto& mercenary) {
    return mercenary->playerId == owner && mercenary->role && mercenary->role->RoleId == roleId;
  });
}

// Puts one of the player's heroes into the camp. A hero can stand there once, and the VIP level
// limits how many heroes a player has there at a time.
void station(Visit& visit, const request::DispatchGuildMercenary& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused, nullptr);
  const Player& player = visit.player();
  const auto& roles = visit.character->roles;
  const auto hero =
      std::ranges::find_if(roles, [&](const auto& role) { return role->RoleId == asked.roleId; });
  if (hero == roles.end()) return asked.reply(noSuchHero, nullptr);
  if (isStationed(*guild, player.entityId, asked.roleId)) {
    return asked.reply(stationedAlready, nullptr);
  }
  const auto vip = vipRow(visit);
  const int slots = vip ? vip->MercenaryNum : 0;
  if (std::ssize(stationedBy(*guild, player.entityId)) >= slots) {
    return asked.reply(campFull, nullptr);
  }
  const auto mercenary = make<GuildMercenaryDB>();
  mercenary->playerId = player.entityId;
  mercenary->playerName = player.Name;
  mercenary->role = *hero;
  mercenary->time = visit.world.now();
  mercenary->gotMoney = 0;
  mercenary->invaiteMoney = hirePrice;
  mercenary->initMp = 0;
  guild->mercenaries.push_back(mercenary);
  asked.reply(0, mercenary);
}

/// What a hero has earned by standing in the camp, as the camp shows it.
std::int64_t standingIncome(const GuildMercenaryDB& mercenary, int now) {
  // Only whole periods count: 899 seconds make 2. The clamp also turns a start time later than now
  // into zero instead of a negative income.
  const std::int64_t periods = std::clamp<std::int64_t>(
      (std::int64_t{now} - mercenary.time.value()) / periodSeconds, 0, mostPeriods);
  const int score = mercenary.role ? mercenary.role->CombatScore.value() : 0;
  // The divisions are whole-numbered and run in this order before the periods are multiplied in. A
  // score of 1000 gives 15000, then 312, then 52 for each period, so an hour of 12 periods earns
  // 624.
  return (std::int64_t{score} * 5 + 10000) / 48 / 6 * periods;
}

// Takes a hero out of the camp and pays its owner. The reply is the silver paid, and 0 stands for
// a refusal. The two do not clash: a hero that may leave has stood at least 6 periods, worth 204
// silver even at a score of 0.
void recall(Visit& visit, const request::RecallGuildMercenary& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(0);
  const EntityId owner = visit.player().entityId;
  const auto found = std::ranges::find_if(guild->mercenaries, [&](const auto& mercenary) {
    return mercenary->playerId == owner && mercenary->role &&
           mercenary->role->RoleId == asked.roleId;
  });
  if (found == guild->mercenaries.end()) return asked.reply(0);
  const int now = visit.world.now();
  // Whole minutes are compared, so 1859 seconds count as 30 and are refused, while 1860 seconds
  // count as 31 and pass.
  if ((std::int64_t{now} - (*found)->time.value()) / minute <= recallAfterMinutes)
    return asked.reply(0);
  // Summed in 64 bits and cut to the 32-bit maximum afterwards, so a large sum cannot wrap. It
  // must be worked out before the erase, which ends the use of found.
  const std::int64_t earned =
      standingIncome(**found, now) + std::max(0, (*found)->gotMoney.value());
  const int silver = static_cast<int>(std::min<std::int64_t>(earned, INT32_MAX));
  guild->mercenaries.erase(found);
  visit.addMoney(silver);
  asked.reply(silver);
}

}  // namespace

// A handler above is reached only through its line here, so a new request needs both.
void serveGuildServices(Visit& visit) {
  visit.on<request::getGuildSupply>(supply);
  visit.on<request::openGuildSupply>(openCake);
  visit.on<request::RequestGuildItems>(storehouse);
  visit.on<request::RequirementGuildItem>(requestItem);
  visit.on<request::AllocationGuildItem>(allocate);
  visit.on<request::RequestAllocationGuildItemList>(handOuts);
  visit.on<request::RequestMyMercenaryList>(myMercenaries);
  visit.on<request::RequestGuildMercenaryList>(guildMercenaries);
  visit.on<request::DispatchGuildMercenary>(station);
  visit.on<request::RecallGuildMercenary>(recall);
}

}  // namespace pelor::sandbox
