#include "tools/sandbox/game/features/RechargeOffers.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/records/GiftInfoDB.h"
#include "game/records/GiftItemDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/VipRechargeLevelDB.h"
#include "game/records/WeekMonthGiftStateDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int weekGift = 0;
constexpr int monthGift = 1;
constexpr int bought = 0;
constexpr int received = 1;
constexpr int weekSeconds = 7 * 86400;
constexpr int monthSeconds = 30 * 86400;
constexpr int firstEventGoods = 10;
constexpr int lastEventGoods = 15;

bool runs(int start, int end, int now) {
  return start <= now && now < end;
}

bool vipEventRuns(const Visit& visit) {
  const auto& offers = visit.world.rechargeOffers;
  return !offers.vipGoods.empty() && runs(offers.vipStart, offers.vipEnd, visit.world.now());
}

Ref<WeekMonthGiftDB> runningGift(const Visit& visit, int type) {
  const auto& offers = visit.world.rechargeOffers;
  const auto gift = type == weekGift ? offers.weekGift : offers.monthGift;
  return gift && runs(gift->start_time, gift->end_time, visit.world.now()) ? gift : nullptr;
}

WireInt& sumOf(Player& player, int type) {
  return type == weekGift ? player.WeekRechargeNum : player.MonthRechargeNum;
}

Ref<IntInt> progressOf(Player& player, int goodsId) {
  const auto& progress = player.VipRechargeProgress;
  const auto found = std::ranges::find_if(
      progress, [&](const auto& entry) { return entry && entry->iVal1 == goodsId; });
  return found == progress.end() ? nullptr : *found;
}

Ref<IntInt> pair(int first, int second) {
  const auto made = make<IntInt>();
  made->iVal1 = first;
  made->iVal2 = second;
  return made;
}

/// A week's sold gift counts as taken once any sold gift of its price is; every other gift by its
/// kind, threshold and price.
bool isTaken(const Player& player, int type, int target, int cost) {
  return std::ranges::any_of(player.WeekMonthGiftState, [&](const auto& state) {
    if (!state) return false;
    if (type == weekGift && cost > 0) return state->cost_gold == cost;
    return state->type == type && state->target_num == target && state->cost_gold == cost;
  });
}

/// The gift that a claim names, by the threshold that it sends: the tier's for a free gift and
/// for the month's sold one, the gift's own for the week's sold one.
Ref<GiftItemDB> claimedGift(const WeekMonthGiftDB& offer, int type, int target, int cost) {
  for (const auto& tier : offer.resource) {
    if (!tier) continue;
    for (const auto& item : tier->items) {
      if (!item || item->cost_gold != cost) continue;
      const int threshold = type == weekGift && cost > 0 ? item->target_num : tier->target_num;
      if (threshold == target) return item;
    }
  }
  return nullptr;
}

/// What a player's part in the offers began afresh with a new period of theirs.
struct Renewed {
  bool gifts = false;
  bool vipGoods = false;
};

/// Begins afresh the sums and gifts taken that the player counted in another period of the week's
/// or the month's gifts, and the goods bought in another run of the VIP event: each period counts
/// from none.
Renewed followPeriods(Visit& visit) {
  const auto& offers = visit.world.rechargeOffers;
  OfferPeriods& periods = visit.character->offerPeriods;
  Player& player = visit.player();
  Renewed renewed;
  for (const int type : {weekGift, monthGift}) {
    const auto gift = type == weekGift ? offers.weekGift : offers.monthGift;
    int& period = type == weekGift ? periods.week : periods.month;
    if (!gift || period == gift->start_time) continue;
    period = gift->start_time;
    sumOf(player, type) = 0;
    std::erase_if(player.WeekMonthGiftState,
                  [&](const auto& state) { return !state || state->type == type; });
    renewed.gifts = true;
  }
  if (!offers.vipGoods.empty() && periods.vip != offers.vipStart) {
    periods.vip = offers.vipStart;
    renewed.vipGoods = !player.VipRechargeProgress.empty();
    player.VipRechargeProgress.clear();
  }
  return renewed;
}

void tellOffers(Visit& visit) {
  const auto& offers = visit.world.rechargeOffers;
  Player& player = visit.player();
  if (followPeriods(visit).vipGoods) visit.push().ClearVipRechargeInfo();
  if (!offers.vipGoods.empty()) {
    visit.push().UpdateVipRechargeInfo(offers.vipStart, offers.vipEnd, offers.vipGoods);
  }
  for (const int type : {weekGift, monthGift}) {
    const auto gift = type == weekGift ? offers.weekGift : offers.monthGift;
    if (!gift) continue;
    visit.push().UpdateWeekMonthGiftInfo(type, gift);
    visit.push().UpdateWeekMonthRechargeNum(type, sumOf(player, type));
  }
  if (offers.weekGift || offers.monthGift) {
    visit.push().UpdateWeekMonthStateInfo(player.WeekMonthGiftState);
  }
}

void tellEveryone(GameServer& server) {
  for (Visit* visit : server.visits()) {
    if (visit->character) tellOffers(*visit);
  }
}

/// Tells the player of the offers again if a new period of one began its part afresh, before a
/// purchase or a claim counts in it.
void catchUp(Visit& visit) {
  const Renewed renewed = followPeriods(visit);
  if (renewed.vipGoods) visit.push().ClearVipRechargeInfo();
  if (renewed.gifts || renewed.vipGoods) tellOffers(visit);
}

/// The reward of a bought goods of the event: the tier of the highest VIP level that the player
/// has reached.
void claimVipReward(Visit& visit, const request::GetVipRechargeReward& claim) {
  catchUp(visit);
  Player& player = visit.player();
  const auto& goods = visit.world.rechargeOffers.vipGoods;
  const auto row = std::ranges::find_if(
      goods, [&](const auto& entry) { return entry && entry->Id == claim.id; });
  const auto progress = progressOf(player, claim.id);
  if (row == goods.end() || !progress || progress->iVal2 != bought) return claim.reply(refused, {});
  Ref<VipRechargeLevelDB> reached;
  for (const auto& tier : (*row)->Info) {
    if (tier && tier->VipLevel <= player.VipLevel &&
        (!reached || tier->VipLevel > reached->VipLevel))
      reached = tier;
  }
  progress->iVal2 = received;
  visit.push().UpdateVipRechargeProgress(progress);
  RecordList<ResourceDB> rewards;
  if (reached) {
    for (const auto& reward : reached->Reward) {
      if (!reward) continue;
      visit.give(*reward);
      rewards.push_back(reward);
    }
  }
  claim.reply(0, rewards);
}

void claimGift(Visit& visit, const request::GetWeekMonthGiftReward& claim) {
  catchUp(visit);
  Player& player = visit.player();
  const auto offer = runningGift(visit, claim.type);
  const auto gift =
      offer ? claimedGift(*offer, claim.type, claim.target_num, claim.cost_gold) : nullptr;
  if (!gift || sumOf(player, claim.type) < claim.target_num ||
      isTaken(player, claim.type, claim.target_num, claim.cost_gold) ||
      player.Gold < claim.cost_gold) {
    return claim.reply(refused, nullptr);
  }
  if (claim.cost_gold > 0) visit.addGold(-claim.cost_gold);
  for (const auto& reward : gift->res) {
    if (reward) visit.give(*reward);
  }
  const auto state = make<WeekMonthGiftStateDB>();
  state->type = claim.type;
  state->target_num = claim.target_num;
  state->cost_gold = claim.cost_gold;
  player.WeekMonthGiftState.push_back(state);
  claim.reply(0, state);
}

RecordList<ResourceDB> bundle(int silver, int power) {
  return {ResourceDB::create(Enums::eResourceType_Money, silver),
          ResourceDB::create(Enums::eResourceType_Power, power)};
}

/// The event of the sample world: goods 10 to 12, each with tiers for VIP 0, 3 and 6.
RecordList<VipRechargeDB> sampleVipGoods() {
  RecordList<VipRechargeDB> goods;
  for (int id = firstEventGoods; id <= firstEventGoods + 2; ++id) {
    const auto row = goods.emplace_back(make<VipRechargeDB>());
    row->Id = id;
    for (const int level : {0, 3, 6}) {
      const auto tier = row->Info.emplace_back(make<VipRechargeLevelDB>());
      tier->VipLevel = level;
      tier->GiftId = id * 100 + level;
      const int scale = (id - firstEventGoods + 1) * (level + 1);
      tier->Reward = bundle(1000 * scale, 5 * scale);
    }
  }
  return goods;
}

/// A ladder of three tiers from `start` to `end`; each tier's free gift and its gift sold for gold,
/// the week's sold one at the tier's own threshold.
Ref<WeekMonthGiftDB> sampleGift(int start, int end, int firstTarget, const std::string& title) {
  const auto gift = make<WeekMonthGiftDB>();
  gift->start_time = start;
  gift->end_time = end;
  gift->Title = title;
  gift->Describe = "Recharge {0} gold and claim a gift at each step.";
  for (int step = 1; step <= 3; ++step) {
    const int target = firstTarget * (2 * step - 1);
    const auto tier = gift->resource.emplace_back(make<GiftInfoDB>());
    tier->target_num = target;
    const auto free = tier->items.emplace_back(make<GiftItemDB>());
    free->target_num = target;
    free->cost_gold = 0;
    free->res = bundle(2000 * step, 10 * step);
    const auto sold = tier->items.emplace_back(make<GiftItemDB>());
    sold->target_num = target;
    sold->cost_gold = 50 * step;
    sold->res = bundle(8000 * step, 40 * step);
  }
  return gift;
}

/// The sample week gift (tiers 100, 300, 500) and month gift (500, 1500, 2500).
Ref<WeekMonthGiftDB> sampleWeekGift(int start, int end) {
  return sampleGift(start, end, 100, "Weekly gift");
}
Ref<WeekMonthGiftDB> sampleMonthGift(int start, int end) {
  return sampleGift(start, end, 500, "Monthly gift");
}

/// `recharge.vip`: the sample VIP event for a week, told to every player who is in.
void startVipEvent(GameServer& server) {
  auto& offers = server.world.rechargeOffers;
  offers.vipStart = server.world.now() - 60;
  offers.vipEnd = server.world.now() + weekSeconds;
  offers.vipGoods = sampleVipGoods();
  tellEveryone(server);
}

/// `recharge.gifts`: the sample week and month gifts, for a week and for thirty days.
void startGifts(GameServer& server) {
  auto& offers = server.world.rechargeOffers;
  const int start = server.world.now() - 60;
  offers.weekGift = sampleWeekGift(start, start + 60 + weekSeconds);
  offers.monthGift = sampleMonthGift(start, start + 60 + monthSeconds);
  tellEveryone(server);
}

/// `recharge.sum KIND GOLD`: the week's (0) or the month's (1) recharge sum of the player who
/// entered last.
void setSum(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes a kind and a sum");
  const int type = integerArgument(arguments, 0);
  if (type != weekGift && type != monthGift) throw Error("the kind is 0 or 1");
  Visit& visit = enteredLast(server);
  const int sum = integerArgument(arguments, 1);
  visit.push().UpdateWeekMonthRechargeNum(type, sumOf(visit.player(), type) = sum);
}

}  // namespace

bool renewRechargeOffers(World& world, int weekStart, int weekEnd, int monthStart, int monthEnd) {
  auto& offers = world.rechargeOffers;
  const int now = world.now();
  bool renewed = false;
  if (offers.vipGoods.empty() || offers.vipEnd <= now) {
    offers.vipStart = weekStart;
    offers.vipEnd = weekEnd;
    offers.vipGoods = sampleVipGoods();
    renewed = true;
  }
  if (!offers.weekGift || offers.weekGift->end_time <= now) {
    offers.weekGift = sampleWeekGift(weekStart, weekEnd);
    renewed = true;
  }
  if (!offers.monthGift || offers.monthGift->end_time <= now) {
    offers.monthGift = sampleMonthGift(monthStart, monthEnd);
    renewed = true;
  }
  return renewed;
}

void noteOfferPurchase(Visit& visit, int goodsId, int gold) {
  catchUp(visit);
  Player& player = visit.player();
  for (const int type : {weekGift, monthGift}) {
    if (!runningGift(visit, type)) continue;
    visit.push().UpdateWeekMonthRechargeNum(type, addTo(sumOf(player, type), gold));
  }
  if (goodsId < firstEventGoods || goodsId > lastEventGoods || !vipEventRuns(visit)) return;
  if (progressOf(player, goodsId)) return;
  const auto progress = player.VipRechargeProgress.emplace_back(pair(goodsId, bought));
  visit.push().UpdateVipRechargeProgress(progress);
}

void enterRechargeOffers(Visit& visit) {
  tellOffers(visit);
}

void serveRechargeOffers(Visit& visit) {
  visit.on<request::GetVipRechargeReward>(claimVipReward);
  visit.on<request::GetWeekMonthGiftReward>(claimGift);
}

void controlRecharge(GameServer& server) {
  auto& controls = server.controls;
  controls.add("recharge.vip", "",
               "runs the sample VIP recharge event for a week: goods 10 to 12, with tiers for VIP "
               "0, 3 and 6",
               [&server](const Controls::Arguments&) { startVipEvent(server); });
  controls.add("recharge.gifts", "",
               "runs the sample week gift (tiers 100, 300, 500) and month gift (500, 1500, 2500)",
               [&server](const Controls::Arguments&) { startGifts(server); });
  controls.add("recharge.sum", "KIND GOLD",
               "sets the week's (0) or the month's (1) recharge sum of the player who entered last",
               [&server](const Controls::Arguments& a) { setSum(server, a); });
}

}  // namespace pelor::sandbox
