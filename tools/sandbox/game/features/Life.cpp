/*
 * Keeps the life stones of a player: wearing them, feeding them to one another, buying them and
 * gambling for them, with console controls to set up test cases. A stone lies either in the
 * player's bag or in a hero's own list, and equipping moves the record from one to the other.
 * Requests name bag stones by their place, so each handler that changes the bag sends it whole
 * before it replies. `serveLife` binds the requests to a visit, `makeVeteranLife` stocks a
 * character, and `controlLife` adds the controls, which act on the player who entered last.
 */
#include "tools/sandbox/game/features/Life.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/data/sheets/SheetLifeExpData.h"
#include "game/data/sheets/SheetLifeShopData.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

// The refusals of the life-stone requests; the client shows none of them.
constexpr int refused = -1;
constexpr int bagFull = -2;
constexpr int tooPoor = -3;

/// How many stones the bag takes.
constexpr int bagRoom = 240;
// The drop level runs from 1 to 5 and then starts over; at 5 the drawn quality is lifted.
constexpr int topGambleLevel = 5;
constexpr int mostBought = 100;
/// An id that names no stone, for the scripted gamble that the client must survive.
constexpr int unknownStone = 99999;
/// The prompt that tells what the shop sold: {0} the stone's name, {1} how many. The server's
/// prompt of items gained names items only, and a stone is none.
constexpr int boughtPrompt = 9601;

struct GambleOffer {
  int currency;
  int price;
  int stones;
};
/// The silver that comes with each stone of a gamble for gold, as with a gold summons, which the
/// client's toast tells.
constexpr int goldDrawSilver = 1000;
// The request's `type` is the index into this table, so the order of the rows is part of the
// protocol: 0 and 1 cost silver, 2 and 3 gold, for one stone and ten.
constexpr GambleOffer offers[] = {
    {Enums::eResourceType_Money, 20000, 1},
    {Enums::eResourceType_Money, 200000, 10},
    {Enums::eResourceType_Gold, 50, 1},
    {Enums::eResourceType_Gold, 450, 10},
};

Ref<LifeDB> stone(int id, int exp = 0) {
  auto made = make<LifeDB>();
  made->Id = id;
  made->Exp = exp;
  return made;
}

// Takes the last step whose experience is reached, so the rows must come in rising order. With
// steps at 0, 100 and 300, an experience of 150 stops at the second. An id without a row is level
// 0.
int levelOf(int id, int exp) {
  const auto row = SheetLifeData::findByPK(id);
  if (!row) return 0;
  int level = 0;
  for (const auto step : SheetLifeExpData::findByQuality(row->Quality)) {
    if (step->Exp > exp) break;
    level = step->Level;
  }
  return level;
}

/// What a stone gives when it is eaten: its worth and its own experience, for the kinds that feed.
std::int64_t worthOf(const LifeDB& food) {
  const auto row = SheetLifeData::findByPK(food.Id);
  if (!row || (row->Type != 0 && row->Type != 2)) return 0;
  // Added in 64 bits, since `eat` sums many of these before it caps the total.
  return std::int64_t{row->TypeArg} + food.Exp.value();
}

// 0 means the stone can't be worn, either by its row or for want of one; `equip` refuses it.
int slotOf(const LifeDB& worn) {
  const auto row = SheetLifeData::findByPK(worn.Id);
  return row ? row->EquipType : 0;
}

void sendBag(Visit& visit) {
  visit.push().UpdateOneBagLife(visit.player().LifeList, 0);
}

void equip(Visit& visit, const request::EquipLife& wear) {
  auto& bag = visit.player().LifeList;
  const auto hero = heroOf(visit, wear.roleId);
  if (!hero || wear.bagIndex < 0 || wear.bagIndex >= static_cast<int>(bag.size()))
    return wear.reply(refused);
  // A copy of the reference, not an alias into the bag, so the stone outlives the `erase` below.
  const auto chosen = bag[static_cast<std::size_t>(wear.bagIndex)];
  const int slot = chosen ? slotOf(*chosen) : 0;
  // The place and the id must agree. If the client's picture of the bag is out of date, the
  // request is refused instead of equipping another stone.
  if (!chosen || chosen->Id != wear.lifeId || slot == 0) return wear.reply(refused);
  // One stone to a slot: the worn one has to be taken off first, as there is no swap.
  if (std::ranges::any_of(hero->LifeList,
                          [slot](const auto& worn) { return slotOf(*worn) == slot; }))
    return wear.reply(refused);
  hero->LifeList.push_back(chosen);
  bag.erase(bag.begin() + wear.bagIndex);
  sendBag(visit);
  wear.reply(0);
}

void takeOff(Visit& visit, const request::UnEquipLife& off) {
  const auto hero = heroOf(visit, off.roleId);
  if (!hero) return off.reply(refused);
  auto& worn = hero->LifeList;
  const auto found = std::ranges::find(worn, off.lifeId, [](const auto& life) { return life->Id; });
  if (found == worn.end()) return off.reply(refused);
  // The stone goes to the end of the bag, not to its old place. It is copied before the `erase`,
  // which makes `found` invalid.
  visit.player().LifeList.push_back(*found);
  worn.erase(found);
  sendBag(visit);
  off.reply(0);
}

/// A worn stone is named by its hero and id, one in the bag by its place.
void eat(Visit& visit, const request::LifeEat& feeding) {
  auto& bag = visit.player().LifeList;
  Ref<LifeDB> fed;
  // Stays -1 for a worn stone, which matches no valid place, so the check against a stone eating
  // itself bites only for stones in the bag.
  int fedPlace = -1;
  if (feeding.mainType != 0) {
    if (const auto hero = heroOf(visit, feeding.mainType)) {
      for (const auto& worn : hero->LifeList)
        if (worn->Id == feeding.eatArg) fed = worn;
    }
  } else if (feeding.eatArg >= 0 && feeding.eatArg < static_cast<int>(bag.size())) {
    fedPlace = feeding.eatArg;
    fed = bag[static_cast<std::size_t>(fedPlace)];
  }
  if (!fed || levelOf(fed->Id, fed->Exp) >= LifeDB::MaxLevel) return feeding.reply(refused, 0);
  // The set drops repeated places, so a smaller size than the request's list reveals a duplicate
  // that would feed one stone twice. It is also sorted, so testing its first and last place covers
  // the range of all.
  const std::set<int> places(feeding.bagLife.begin(), feeding.bagLife.end());
  const bool valid = !places.empty() && places.size() == feeding.bagLife.size() &&
                     !places.contains(fedPlace) && *places.begin() >= 0 &&
                     *places.rbegin() < static_cast<int>(bag.size());
  if (!valid) return feeding.reply(refused, 0);

  // The stone keeps its own experience: one with 50 that eats a stone worth 100 with 30 of its own
  // ends at 180. The sum is capped at the largest int before it is stored.
  std::int64_t gained = fed->Exp.value();
  for (const int place : places) gained += worthOf(*bag[static_cast<std::size_t>(place)]);
  fed->Exp = static_cast<int>(std::min<std::int64_t>(gained, INT32_MAX));
  // From the highest place down, because each `erase` shifts the stones behind it. With places 2
  // and 5, removing 2 first would move the other to 4.
  for (auto place = places.rbegin(); place != places.rend(); ++place)
    bag.erase(bag.begin() + *place);
  sendBag(visit);
  // The reply carries the new experience, which the bag just sent doesn't show when the fed stone
  // is worn.
  feeding.reply(0, fed->Exp);
}

void buy(Visit& visit, const request::BuyLife& purchase) {
  const auto good = SheetLifeShopData::findByPK(purchase.id);
  // A count below 1 would turn the price into a gain of score, so it is refused along with one
  // above the limit.
  if (!good || purchase.num <= 0 || purchase.num > mostBought) return purchase.reply(refused);
  Player& player = visit.player();
  const std::int64_t price = std::int64_t{good->Price} * purchase.num;
  if (player.LifeScore < price) return purchase.reply(tooPoor);
  player.LifeScore = static_cast<int>(player.LifeScore.value() - price);
  visit.push().UpdateLifeScore(player.LifeScore);
  for (int i = 0; i < purchase.num; ++i) player.LifeList.push_back(stone(purchase.id));
  sendBag(visit);
  const auto row = SheetLifeData::findByPK(purchase.id);
  visit.push().GamePrompt(boughtPrompt,
                          {row ? row->Name : std::string(), std::to_string(purchase.num)});
  purchase.reply(0);
}

/// The server's own rule, simple and fixed: the k-th stone takes its quality from a round of ten
/// and its slot from a round of six; a higher drop level lifts the quality by one.
int drawnStone(int k, int level) {
  // In ten stones five have quality 2, three have 3, and one each has 4 and 5.
  static constexpr int qualities[] = {2, 2, 3, 2, 3, 4, 2, 3, 2, 5};
  // The comparison adds 1 at the top drop level, and `min` holds the result at 5.
  const int quality = std::min(5, qualities[k % 10] + (level >= topGambleLevel));
  // For k = 7 at level 1 the quality is 3 and the slot part 1 + 1, which gives 302; at level 5 it
  // gives 402. An id without a row becomes stone 100.
  const int id = 100 * quality + 1 + k % 6;
  return SheetLifeData::findByPK(id) ? id : 100;
}

RecordList<LifeDB> scripted(Visit& visit) {
  // Reading the script also clears it, so it serves one gamble. An empty result tells `gamble` to
  // draw by the usual rule.
  const auto script = std::exchange(visit.nextLifeGamble, "");
  RecordList<LifeDB> won;
  if (script == "seventeen") {
    for (int k = 0; k < 17; ++k) won.push_back(stone(drawnStone(k, 1)));
  } else if (script == "quality6") {
    const auto top = SheetLifeData::findByQuality(6);
    won.push_back(stone(top.empty() ? unknownStone : top.front()->ID));
  } else if (script == "unknown") {
    won.push_back(stone(unknownStone));
  }
  return won;
}

void gamble(Visit& visit, const request::GambleLife& draw) {
  if (draw.type < 0 || draw.type > 3) return draw.reply(refused, 0, {});
  Player& player = visit.player();
  // Room and means are checked before anything is paid, so a refused gamble costs nothing.
  if (player.LifeList.size() >= bagRoom) return draw.reply(bagFull, 0, {});
  const auto& offer = offers[draw.type];
  const bool paysSilver = offer.currency == Enums::eResourceType_Money;
  if ((paysSilver ? player.Money : player.Gold) < offer.price) return draw.reply(tooPoor, 0, {});
  if (paysSilver) {
    visit.addMoney(-offer.price);
  } else {
    visit.addGold(-offer.price);
    visit.addMoney(goldDrawSilver * offer.stones);
  }
  // Silver and gold gambles each have a drop level of their own.
  auto& level = paysSilver ? player.LifeMoneyGambleLevel : player.LifeGoldGambleLevel;
  // A stored level outside 1 to 5, such as 0, is brought into range first. This draw uses `used`,
  // while the stored level moves on: 1 becomes 2, and 5 goes back to 1. The reply tells the new
  // one.
  const int used = std::clamp(level.value(), 1, topGambleLevel);
  level = used % topGambleLevel + 1;

  auto won = scripted(visit);
  if (won.empty()) {
    // Counting on from the size of the bag keeps the rounds going from one gamble to the next:
    // with 12 stones in the bag, ten draws use k = 12 to 21.
    const auto start = static_cast<int>(player.LifeList.size());
    for (int k = 0; k < offer.stones; ++k) won.push_back(stone(drawnStone(start + k, used)));
  }
  // A stone without a row is left out of the bag but stays in the reply, so the client meets the
  // unknown id there alone. The bag gets fresh records, apart from those in the reply.
  for (const auto& life : won) {
    if (SheetLifeData::findByPK(life->Id)) player.LifeList.push_back(stone(life->Id));
  }
  sendBag(visit);
  draw.reply(0, level, won);
}

/// `life.give ID COUNT`: stones into the bag of the player who entered last.
void giveStones(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes a stone and a count");
  Visit& visit = enteredLast(server);
  const int id = integerArgument(arguments, 0);
  if (!SheetLifeData::findByPK(id)) throw Error("no stone {}", id);
  auto& bag = visit.player().LifeList;
  // A negative count gives no stones instead of an error.
  const int count = std::clamp(integerArgument(arguments, 1), 0, bagRoom);
  for (int i = 0; i < count; ++i) bag.push_back(stone(id));
  sendBag(visit);
}

void setScore(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a score");
  Visit& visit = enteredLast(server);
  // A score below 0 is stored as 0, and the push sends the stored value.
  visit.player().LifeScore = std::max(0, integerArgument(arguments, 0));
  visit.push().UpdateLifeScore(visit.player().LifeScore);
}

/// `life.fill`: Stone Seeds until the bag is full.
void fillBag(GameServer& server) {
  Visit& visit = enteredLast(server);
  auto& bag = visit.player().LifeList;
  while (bag.size() < bagRoom) bag.push_back(stone(100));
  sendBag(visit);
}

void scriptGamble(GameServer& server, const Controls::Arguments& arguments) {
  // The names must match those that `scripted` tests. Any other would give an empty list there and
  // pass for an ordinary draw.
  static const std::set<std::string> scripts{"seventeen", "quality6", "unknown"};
  if (arguments.size() != 1 || !scripts.contains(arguments[0]))
    throw Error("it takes seventeen, quality6 or unknown");
  // Waits until that player's next gamble; a second script before then replaces the first.
  enteredLast(server).nextLifeGamble = arguments[0];
}

}  // namespace

void serveLife(Visit& visit) {
  visit.on<request::EquipLife>(equip);
  visit.on<request::UnEquipLife>(takeOff);
  visit.on<request::LifeEat>(eat);
  visit.on<request::BuyLife>(buy);
  visit.on<request::GambleLife>(gamble);
}

// Adds twelve stones: 201 to 206, then 301, 302 and 401, and three of 100. It works on a character
// without a visit, so nothing is sent.
void makeVeteranLife(Character& character) {
  auto& bag = character.player->LifeList;
  for (int slot = 1; slot <= 6; ++slot) bag.push_back(stone(200 + slot));
  for (const int id : {301, 302, 401}) bag.push_back(stone(id));
  for (int i = 0; i < 3; ++i) bag.push_back(stone(100));
}

void controlLife(GameServer& server) {
  server.controls.add("life.give", "STONE COUNT", "puts stones into the life bag of that player",
                      [&server](const Controls::Arguments& a) { giveStones(server, a); });
  server.controls.add("life.score", "SCORE", "sets the life score of that player",
                      [&server](const Controls::Arguments& a) { setScore(server, a); });
  server.controls.add("life.fill", "", "fills the life bag of that player with Stone Seeds",
                      [&server](const Controls::Arguments&) { fillBag(server); });
  // Changes nothing; it only repeats the push.
  server.controls.add("life.push", "", "sends that player's life bag again",
                      [&server](const Controls::Arguments&) { sendBag(enteredLast(server)); });
  server.controls.add("life.script", "seventeen|quality6|unknown",
                      "has the next life gamble of that player win 17 stones, a stone of quality "
                      "6, or a stone that no row names",
                      [&server](const Controls::Arguments& a) { scriptGamble(server, a); });
}

}  // namespace pelor::sandbox
