#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/GuildSpanRankDB.h"
#include "game/records/ItemDB.h"
#include "game/records/RankRewardDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/TradingGachaItemsDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/Mail.h"

namespace pelor::sandbox {
namespace {

// The trading gacha. Each character is told one at its first entry of a start, running for two
// hours, or the timed events' fair over its period while they run: a Star Crystal for three Talent
// Stones, three times at most, and Dawn Shards for five Elixirs each, with prizes for the players'
// board and the guilds'. A trade asks goods worth what the shops ask in gold for what it brings:
// three Talent Stones are 90 gold, what a Star Crystal costs in a pack of three, and five Elixirs
// 100, a Dawn Shard's price. Each unit bought scores ten points, for the player and for its guild.

constexpr int refused = -1;
constexpr int runSeconds = 2 * 60 * 60;
/// Purchases are taken until a day after the end.
constexpr int exchangeSeconds = 86400;
constexpr int pointsPerUnit = 10;
constexpr int talentStone = 14;
constexpr int elixir = 22;
constexpr int starCrystal = 97;
constexpr int dawnShard = 400;

/// The rows of the prompt sheet that say why a trade is refused.
namespace prompts {
constexpr int fairClosed = 9201;
constexpr int noSuchOffer = 9202;
/// {0} the units asked for, {1} those left.
constexpr int tooMany = 9203;
/// {0} the units needed, {1} the item, {2} those held.
constexpr int itemsShort = 9204;
}  // namespace prompts

Ref<ResourceDB> resource(int type, int num, int arg = 0) {
  return ResourceDB::create(type, num, arg);
}

Ref<ItemDB> need(int id, int count) {
  const auto item = make<ItemDB>();
  item->Id = id;
  item->Num = count;
  return item;
}

Ref<TradingGachaItemsDB> offer(Ref<ResourceDB> reward, RecordList<ItemDB> needs) {
  const auto made = make<TradingGachaItemsDB>();
  made->Item = std::move(reward);
  made->NeedItems = std::move(needs);
  return made;
}

constexpr auto band = &RankRewardDB::create;

Ref<TradingGachaDB> sampleGacha(int start, int end) {
  using namespace Enums;
  const auto gacha = make<TradingGachaDB>();
  gacha->StartTime = start;
  gacha->EndTime = end;
  gacha->Title = "Traders' Fair";
  gacha->Des =
      "Trade the stones and elixirs you can spare for rarer goods.\n"
      "Every unit you trade scores ten points for you and for your guild; the best traders and "
      "guilds of the fair win a prize, which comes by mail when the fair ends.";
  gacha->Items = {offer(resource(eResourceType_Item, 3, starCrystal), {need(talentStone, 3)}),
                  offer(resource(eResourceType_Item, 5, dawnShard), {need(elixir, 5)})};
  gacha->PlayerReward = {
      band(1, 1,
           {resource(eResourceType_Gold, 500), resource(eResourceType_Money, 100000),
            resource(eResourceType_Item, 2, starCrystal), resource(eResourceType_Item, 2, 18),
            resource(eResourceType_Power, 60)}),
      band(2, 3, {resource(eResourceType_Gold, 300), resource(eResourceType_Item, 1, starCrystal)}),
      band(4, 10, {resource(eResourceType_Gold, 100)}),
      band(11, 0, {resource(eResourceType_Money, 20000)})};
  // The guilds rank by their traders' points too, so that both boards have prizes.
  gacha->GuildReward = {
      band(1, 1, {resource(eResourceType_guildMoney, 500), resource(eResourceType_Gold, 200)}),
      band(2, 3, {resource(eResourceType_guildMoney, 300), resource(eResourceType_Gold, 100)}),
      band(4, 0, {resource(eResourceType_guildMoney, 100)})};
  return gacha;
}

RecordList<IntInt> boughtList(const Character& character) {
  RecordList<IntInt> pairs;
  for (const auto& [index, units] : character.tradingBought) {
    const auto pair = pairs.emplace_back(make<IntInt>());
    pair->iVal1 = index;
    pair->iVal2 = units;
  }
  return pairs;
}

void payFairPrizes(Visit& visit);

/// Pays the fair's prizes as it ends while the player is in.
void awaitFairEnd(Visit& visit) {
  const auto& gacha = visit.character->tradingGacha;
  if (!gacha) return;
  visit.world.timetable.at(std::int64_t{gacha->EndTime.value()} * 1000,
                           {&visit, [&visit] { payFairPrizes(visit); }});
}

void tell(Visit& visit) {
  Character& character = *visit.character;
  if (!character.tradingGacha) {
    const int now = visit.world.now();
    character.tradingGacha = sampleGacha(now - 60, now + runSeconds);
  }
  visit.push().UpdateTradingGachaInfo(character.tradingGacha, boughtList(character));
  payFairPrizes(visit);
  awaitFairEnd(visit);
}

/// Refuses a trade, and says why: the reply carries only its result, so the words come as the
/// server's prompt, a toast of the prompt sheet's row.
void refuse(Visit& visit, const request::BuyTradingGachaShopGoods& asked, int prompt,
            std::vector<std::string> arguments = {}) {
  visit.push().GamePrompt(prompt, arguments);
  asked.reply(refused);
}

/// Checks the period, the offer, the units against the stock left and the needed items, then takes
/// the items, gives the units and counts them.
void buy(Visit& visit, const request::BuyTradingGachaShopGoods& asked) {
  Character& character = *visit.character;
  const auto& gacha = character.tradingGacha;
  const int now = visit.world.now();
  if (!gacha || now < gacha->StartTime ||
      now > std::int64_t{gacha->EndTime.value()} + exchangeSeconds)
    return refuse(visit, asked, prompts::fairClosed);
  const auto& offers = gacha->Items;
  const auto chosen = asked.index >= 0 && asked.index < std::ssize(offers)
                          ? offers[static_cast<std::size_t>(asked.index)]
                          : nullptr;
  if (!chosen || !chosen->Item) return refuse(visit, asked, prompts::noSuchOffer);
  const std::int64_t units = asked.num;
  int& bought = character.tradingBought[asked.index];
  const std::int64_t left = std::int64_t{chosen->Item->Num.value()} - bought;
  if (units < 1 || units > left) {
    return refuse(visit, asked, prompts::tooMany,
                  {std::to_string(units), std::to_string(std::max<std::int64_t>(left, 0))});
  }
  for (const auto& needed : chosen->NeedItems) {
    if (!needed) continue;
    const std::int64_t wanted = std::int64_t{needed->Num.value()} * units;
    const int held = visit.countOf(needed->Id);
    if (held < wanted) {
      const auto item = SheetItemData::findByPK(needed->Id);
      return refuse(
          visit, asked, prompts::itemsShort,
          {std::to_string(wanted), item ? item->Name : std::string(), std::to_string(held)});
    }
  }
  for (const auto& needed : chosen->NeedItems) {
    if (needed) visit.addItem(needed->Id, static_cast<int>(-needed->Num.value() * units));
  }
  visit.give(*resource(chosen->Item->Type, static_cast<int>(units), chosen->Item->Arg));
  // The prompt names items alone; the fair trades nothing else.
  if (chosen->Item->Type == Enums::eResourceType_Item)
    visit.tellBought(chosen->Item->Arg, static_cast<int>(units));
  bought += static_cast<int>(units);
  character.tradingScore += static_cast<int>(units) * pointsPerUnit;
  asked.reply(0);
}

Ref<ActivityRankDB> line(EntityId id, const std::string& name, int level, int roleId, int score) {
  const auto made = make<ActivityRankDB>();
  made->Id = id;
  made->Name = name;
  made->Level = level;
  made->RoleId = roleId;
  made->score = score;
  return made;
}

/// What a townsperson trades at the fair, in points.
int townsfolkPoints(int level, int vipLevel) {
  return level * 2 + vipLevel * 5;
}

/// The townsfolk of the player's server, who trade a little, and the player once it has traded,
/// best first.
RecordList<ActivityRankDB> playerLines(Visit& visit) {
  const Player& player = visit.player();
  const int own = visit.character->tradingScore;
  RecordList<ActivityRankDB> lines;
  for (const auto& folk : cityPlayers(visit.serverId)) {
    lines.push_back(line(folk->Id, folk->Name, folk->Level, folk->RoleId,
                         townsfolkPoints(folk->Level.value(), folk->VipLevel.value())));
  }
  // The player stands on the board once it has traded, as a board of the fair's traders lists.
  if (own > 0) lines.push_back(line(player.entityId, player.Name, player.Level, player.Sex, own));
  std::ranges::stable_sort(lines, std::greater{}, [](const auto& l) { return l->score.value(); });
  return lines;
}

void playerBoard(Visit& visit, const request::RequestTradingGachaPlayerRankInfo& asked) {
  asked.reply(0, playerLines(visit), visit.character->tradingScore);
}

/// Whether the character trades at the same fair as the one who asks: each is told a fair of its
/// own, and its points are of that fair alone.
bool atSameFair(const Character& character, const Character& asking) {
  const auto& theirs = character.tradingGacha;
  const auto& ours = asking.tradingGacha;
  return theirs && ours && theirs->StartTime.value() == ours->StartTime.value() &&
         theirs->EndTime.value() == ours->EndTime.value();
}

/// The guilds of the player's server, each by the points of all its members at this fair: the
/// players' who trade at it and the townsfolk's, as the players' board counts them.
RecordList<GuildSpanRankDB> guildLines(Visit& visit) {
  RecordList<GuildSpanRankDB> lines;
  for (const auto& guild : guildsOf(visit.world, visit.serverId).guilds) {
    std::int64_t points = 0;
    for (const auto& member : guild.members) {
      const auto character = characterOf(visit.world, member->Id);
      if (!character) {
        points += townsfolkPoints(member->Level.value(), member->VipLevel.value());
      } else if (character == visit.character || atSameFair(*character, *visit.character)) {
        points += character->tradingScore;
      }
    }
    const auto made = lines.emplace_back(make<GuildSpanRankDB>());
    made->guildId = guild.id;
    made->guildName = guild.name;
    made->score = static_cast<int>(std::min<std::int64_t>(points, INT_MAX));
  }
  std::ranges::stable_sort(lines, std::greater{}, [](const auto& l) { return l->score.value(); });
  return lines;
}

/// The guilds' board, with its own score that of the player's guild as its row reads it: 0 for a
/// player without a guild.
void guildBoard(Visit& visit, const request::RequestTradingGachaGuildRankInfo& asked) {
  auto lines = guildLines(visit);
  const EntityId own = visit.player().GuildId;
  int ownScore = 0;
  if (!own.isEmpty())
    for (const auto& line : lines)
      if (line->guildId == own) ownScore = line->score;
  asked.reply(0, std::move(lines), ownScore);
}

/// The place of the line whose id, as `idOf` reads it, is `wanted` on the board, from 1; 0 when it
/// is not on it.
template <class Line, class IdOf>
int placeOf(const RecordList<Line>& lines, IdOf idOf, EntityId wanted) {
  const auto found = std::ranges::find_if(lines, [&](const auto& l) { return idOf(*l) == wanted; });
  return found == lines.end() ? 0 : static_cast<int>(found - lines.begin()) + 1;
}

/// The rewards of the band that covers the place, as the boards show them; none for no place.
RecordList<ResourceDB> prizeOf(const RecordList<RankRewardDB>& bands, int place) {
  if (place <= 0) return {};
  for (const auto& band : bands) {
    const int last = band->maxRank <= 0 ? INT_MAX : band->maxRank.value();
    if (band->minRank <= place && place <= last) return band->rewards;
  }
  return {};
}

/// Once the fair has ended, a trader's prizes by mail: the band of its place on the players' board
/// and that of its guild's on the guilds' board. Each fair pays once, and only those who traded.
void payFairPrizes(Visit& visit) {
  Character& character = *visit.character;
  const auto& gacha = character.tradingGacha;
  if (!gacha || gacha->EndTime > visit.world.now() ||
      character.tradingPaidEnd == gacha->EndTime.value() || character.tradingScore <= 0)
    return;
  character.tradingPaidEnd = gacha->EndTime;
  const int place = placeOf(
      playerLines(visit), [](const ActivityRankDB& l) { return l.Id; }, visit.player().entityId);
  const EntityId guild = visit.player().GuildId;
  const int guildPlace =
      guild.isEmpty()
          ? 0
          : placeOf(guildLines(visit), [](const GuildSpanRankDB& l) { return l.guildId; }, guild);
  std::string body = fmt::format("The fair has ended: you held place {} among its traders", place);
  if (guildPlace > 0) body += fmt::format(", and your guild place {} among its guilds", guildPlace);
  const auto mail = make<MailInfo>();
  mail->Subject = gacha->Title;
  mail->Body = body + ". Your prize:";
  for (const auto* prizes : {&gacha->PlayerReward, &gacha->GuildReward}) {
    const int at = prizes == &gacha->PlayerReward ? place : guildPlace;
    for (const auto& reward : prizeOf(*prizes, at))
      mail->Resources.push_back(ResourceDB::create(reward->Type, reward->Num, reward->Arg));
  }
  if (!mail->Resources.empty()) deliver(visit, mail);
}

}  // namespace

void enterTradingGacha(Visit& visit) {
  tell(visit);
}

void runTradingGacha(Visit& visit, int start, int end, const std::string& title,
                     const std::string& description) {
  Character& character = *visit.character;
  const auto& held = character.tradingGacha;
  if (!held || held->StartTime.value() != start || held->EndTime.value() != end) {
    // The fair that this one replaces pays its prizes before its points go.
    payFairPrizes(visit);
    character.tradingGacha = sampleGacha(start, end);
    character.tradingBought.clear();
    character.tradingScore = 0;
  }
  character.tradingGacha->Title = title;
  character.tradingGacha->Des = description;
  tell(visit);
}

void serveTradingGacha(Visit& visit) {
  visit.on<request::BuyTradingGachaShopGoods>(buy);
  visit.on<request::RequestTradingGachaPlayerRankInfo>(playerBoard);
  visit.on<request::RequestTradingGachaGuildRankInfo>(guildBoard);
}

}  // namespace pelor::sandbox
