#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/Enums.h"
#include "game/records/ResourceDB.h"
#include "game/records/ResourceInfoDB.h"
#include "game/records/TurntablePlayerRankDB.h"
#include "game/records/TurntableRankRewardDB.h"
#include "game/records/TurntableWinnerDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"

// The prize wheel, on every server. Which slot a spin wins follows from the spins made, so
// that a journey knows it: the first wins slot 3, and each later one five slots on. Every tenth
// spin, or the next one after `wheel.jackpot`, wins the jackpot.

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int noWinners = 1;
constexpr int slots = 8;
constexpr int cost = 100;
/// The silver that comes with every spin, beside its slot's prize, which the client's toast tells.
/// The prize that the spin answers with holds it, and a jackpot's gold, so that the pop-up lists
/// all that came.
constexpr int spinSilver = 1000;
/// What each spin adds to the jackpot.
constexpr int poolGain = 40;
constexpr int jackpotEvery = 10;
/// The jackpot's cap and its bar's full mark: what the spins before a tenth one fill, so that the
/// bar rises by a tenth a spin and stands full as the tenth spin wins it.
constexpr int poolMax = poolGain * jackpotEvery;
constexpr int places = 50;
constexpr int hour = 3600;
constexpr int day = 24 * hour;
constexpr int serverIdShift = 54;
constexpr std::uint64_t firstFolk = 3'000'000;

struct Folk {
  const char* name;
  int score;
};

/// The townsfolk who spin too; places 4 and 9 stay vacant unless the player holds them.
constexpr std::array townsfolk{
    Folk{"Edda", 120}, Folk{"Corwin", 95}, Folk{"Mira", 80},  Folk{"Hamlin", 64}, Folk{"Alys", 50},
    Folk{"Quill", 41}, Folk{"Ysolde", 33}, Folk{"Garet", 20}, Folk{"Fenna", 12},  Folk{"Osric", 7}};
constexpr std::array vacantPlaces{4, 9};

Ref<ResourceInfoDB> bundle(RecordList<ResourceDB> prizes) {
  const auto made = make<ResourceInfoDB>();
  made->res = std::move(prizes);
  return made;
}

/// One prize a slot: the wheel pictures a slot by the first prize of its bundle alone, so that a
/// second one would come unseen until it was won.
RecordList<ResourceInfoDB> slotBundles() {
  using namespace Enums;
  return {bundle({ResourceDB::create(eResourceType_Money, 5000)}),
          bundle({ResourceDB::create(eResourceType_Gold, 20)}),
          bundle({ResourceDB::create(eResourceType_Item, 2, 22)}),
          bundle({ResourceDB::create(eResourceType_Item, 1, 14)}),
          bundle({ResourceDB::create(eResourceType_Power, 20)}),
          bundle({ResourceDB::create(eResourceType_Item, 3, 17)}),
          bundle({ResourceDB::create(eResourceType_Gold, 50)}),
          bundle({ResourceDB::create(eResourceType_Item, 1, TurntableItemId)})};
}

Ref<TurntableRankRewardDB> band(int minRank, int maxRank, int minScore, int gold, int items) {
  const auto made = make<TurntableRankRewardDB>();
  made->minRank = minRank;
  made->maxRank = maxRank;
  made->minScore = minScore;
  made->rewards = {ResourceDB::create(Enums::eResourceType_Gold, gold),
                   ResourceDB::create(Enums::eResourceType_Item, items, Enums::TurntableItemId)};
  if (maxRank == 1) made->rewards.push_back(ResourceDB::create(Enums::eResourceType_Item, 1, 16));
  return made;
}

/// Places 1, 2-3 and 4-10 win; 11 on wins nothing.
RecordList<TurntableRankRewardDB> rankRewards() {
  return {band(1, 1, 100, 2000, 10), band(2, 3, 60, 1000, 5), band(4, 10, 10, 300, 2)};
}

/// The wheel turns for a day from the first entry after its last turn ended, having opened an hour
/// before, and its results show a day longer.
void tell(Visit& visit) {
  Wheel& wheel = visit.character->wheel;
  const int now = visit.world.now();
  if (wheel.endTime <= now) wheel.endTime = now + day;
  const int start = wheel.endTime - day - hour;
  visit.push().UpdateTurntableInfo(start, wheel.endTime, wheel.endTime + day, cost, wheel.pool,
                                   "Wheel of Fortune",
                                   "Spin for prizes, fill the jackpot and climb the ranking.",
                                   slotBundles(), rankRewards(), wheel.isFree, poolMax);
}

Ref<TurntablePlayerRankDB> entry(EntityId id, std::string name, int score) {
  const auto made = make<TurntablePlayerRankDB>();
  made->Id = id;
  made->Name = std::move(name);
  made->Score = score;
  return made;
}

/// Townsfolk and player by score, the player ahead of a townsman of the same score; the player
/// ranks once it has spun.
RecordList<TurntablePlayerRankDB> ranking(const Visit& visit) {
  RecordList<TurntablePlayerRankDB> ranked;
  for (std::size_t i = 0; i < townsfolk.size(); ++i) {
    const auto id =
        EntityId(static_cast<std::uint64_t>(visit.serverId) << serverIdShift | (firstFolk + i));
    ranked.push_back(entry(id, townsfolk[i].name, townsfolk[i].score));
  }
  const int score = visit.character->wheel.score;
  if (score > 0) {
    const auto own = entry(visit.player().entityId, visit.player().Name, score);
    const auto after = std::ranges::find_if(
        ranked, [score](const auto& folk) { return folk->Score.value() <= score; });
    ranked.insert(after, own);
  }
  int place = 0;
  RecordList<TurntablePlayerRankDB> shown;
  for (const auto& held : ranked) {
    ++place;
    while (std::ranges::find(vacantPlaces, place) != vacantPlaces.end() &&
           held->Id != visit.player().entityId) {
      ++place;
    }
    if (place > places) break;
    held->Rank = place;
    shown.push_back(held);
  }
  return shown;
}

int rankOf(const Visit& visit) {
  for (const auto& held : ranking(visit)) {
    if (held->Id == visit.player().entityId) return held->Rank;
  }
  return 0;
}

void info(Visit& visit, const request::RequestTurntableInfo& asked) {
  const Wheel& wheel = visit.character->wheel;
  asked.reply(0, rankOf(visit), wheel.score, wheel.pool, poolMax);
}

/// Adds an amount of a currency to a prize: to the prize's own of that currency, or after its
/// goods.
void addToPrize(RecordList<ResourceDB>& prizes, int type, int amount) {
  const auto own =
      std::ranges::find_if(prizes, [type](const auto& each) { return each->Type == type; });
  if (own == prizes.end()) {
    prizes.push_back(ResourceDB::create(type, amount));
  } else {
    *own = ResourceDB::create(type, (*own)->Num.value() + amount);
  }
}

/// Pays with the free spin, else a voucher, else gold; false when none will do.
bool pay(Visit& visit) {
  Wheel& wheel = visit.character->wheel;
  if (wheel.isFree == 1) {
    wheel.isFree = 0;
    return true;
  }
  if (visit.countOf(Enums::TurntableItemId) > 0) {
    visit.addItem(Enums::TurntableItemId, -1);
    return true;
  }
  if (visit.player().Gold < cost) return false;
  visit.addGold(-cost);
  return true;
}

void spin(Visit& visit, const request::BuyTurntableItem& asked) {
  Wheel& wheel = visit.character->wheel;
  if (visit.world.now() >= wheel.endTime || !pay(visit))
    return asked.reply(refused, 0, nullptr, 0, 0, wheel.isFree);
  const int index = (wheel.score * 5 + 3) % slots;
  RecordList<ResourceDB> prizes = slotBundles()[static_cast<std::size_t>(index)]->res;
  addToPrize(prizes, Enums::eResourceType_Money, spinSilver);
  ++wheel.score;
  const int gain = std::max(0, std::min(poolGain, poolMax - wheel.pool));
  wheel.pool += gain;
  const bool jackpot = wheel.jackpotNext || wheel.score % jackpotEvery == 0;
  wheel.jackpotNext = false;
  if (jackpot) {
    const auto won = make<TurntableWinnerDB>();
    won->Id = visit.player().entityId;
    won->Name = visit.player().Name;
    won->WinGold = wheel.pool;
    won->WinTime = visit.world.now();
    wheel.winners.insert(wheel.winners.begin(), won);
    // Listed on its own line, so that the pop-up names the jackpot that the panel showed.
    prizes.push_back(ResourceDB::create(Enums::eResourceType_Gold, wheel.pool));
    wheel.pool = 0;
  }
  const auto prize = bundle(std::move(prizes));
  for (const auto& each : prize->res) visit.give(*each);
  asked.reply(0, index, prize, jackpot ? 1 : 0, gain, wheel.isFree);
}

void ranks(Visit& visit, const request::RequestTurntableRanks& asked) {
  asked.reply(0, ranking(visit));
}

void winners(Visit& visit, const request::RequestTurntableWinner& asked) {
  const auto& won = visit.character->wheel.winners;
  if (won.empty()) return asked.reply(noWinners, {});
  asked.reply(0, won);
}

}  // namespace

void enterTurntable(Visit& visit) {
  tell(visit);
}

void serveTurntable(Visit& visit) {
  visit.on<request::RequestTurntableInfo>(info);
  visit.on<request::BuyTurntableItem>(spin);
  visit.on<request::RequestTurntableRanks>(ranks);
  visit.on<request::RequestTurntableWinner>(winners);
}

void controlTurntable(GameServer& server) {
  server.controls.add("wheel.jackpot", "",
                      "has the next spin of the player who entered last win the jackpot",
                      [&server](const Controls::Arguments&) {
                        enteredLast(server).character->wheel.jackpotNext = true;
                      });
}

}  // namespace pelor::sandbox
