#include <algorithm>
#include <cstdint>
#include <string>

#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/IntInt.h"
#include "game/records/RechargeDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/TriggerEventEnum.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/RechargeOffers.h"
#include "tools/sandbox/game/features/TimedShops.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int firstRechargeGift = 50000;
constexpr int giftClaimed = -1;
constexpr int stateBought = 1;
constexpr int stateClaimed = 2;
constexpr int monthCard = 2;
constexpr int monthCardDays = 30;
constexpr int silverVoucher = 264;
/// The row of the prompt sheet that tells the player the VIP level a purchase has brought: {0}.
constexpr int vipRisenPrompt = 9701;
/// The client tells the purchase itself with a toast that stands 1.7 s, and each toast takes the
/// place of the last.
constexpr std::int64_t vipRisenAfterMillis = 2000;

/// What each goods costs, in cents, the gold it credits and the bonus on top. Goods 1, 4 and 6
/// double their gold the first time instead. The month card credits no gold at once. Goods 10 to
/// 15 are those of the VIP recharge event.
struct Goods {
  int id;
  int cents;
  int gold;
  int bonus;
};

constexpr Goods goodsTable[] = {{1, 499, 300, 30},    {2, 499, 0, 0},       {3, 999, 620, 80},
                                {4, 1999, 1280, 180}, {5, 4999, 3200, 500}, {6, 9999, 7200, 1300},
                                {7, 299, 180, 0},     {8, 1999, 1280, 0},   {9, 4999, 3200, 0},
                                {10, 299, 180, 0},    {11, 499, 300, 0},    {12, 999, 620, 0},
                                {13, 1999, 1280, 0},  {14, 4999, 3200, 0},  {15, 9999, 7200, 0}};
constexpr int monthCardExperience = 500;

bool doublesFirstTime(int goodsId) {
  return goodsId == 1 || goodsId == 4 || goodsId == 6;
}

int timesBought(const Player& player, int goodsId) {
  const auto& records = player.RechargeRecords;
  const auto found = std::ranges::find(records, goodsId, [](const auto& r) { return r->GoodsId; });
  return found != records.end() ? (*found)->Times.value() : 0;
}

const Goods* findGoods(int goodsId) {
  const auto found = std::ranges::find(goodsTable, goodsId, &Goods::id);
  return found != std::end(goodsTable) ? &*found : nullptr;
}

int stateRewardOf(int goodsId) {
  return goodsId == 8 ? 600 : goodsId == 9 ? 601 : 0;
}

void raiseVip(Visit& visit, int experience) {
  Player& player = visit.player();
  visit.push().VipExpUpdated(addTo(player.VipExp, experience));
  int level = player.VipLevel;
  while (const auto next = SheetVipLevelData::findByPK(level + 1)) {
    if (player.VipExp < next->RechargeAmount) break;
    ++level;
  }
  if (level != player.VipLevel) {
    visit.push().VipLevelUpdated(player.VipLevel = level);
    // A toast, over whatever window the player bought from, once the purchase's own has stood: a
    // notice of the town's would wait unseen behind that window, and scroll in only as it closed.
    visit.world.timetable.at(visit.world.nowMillis() + vipRisenAfterMillis,
                             {&visit, [&visit, level] {
                                visit.push().GamePrompt(vipRisenPrompt, {std::to_string(level)});
                              }});
    reachFeat(visit, feats::vipLevel, level);
  }
}

void recordPurchase(Visit& visit, const Goods& goods, int gold) {
  Player& player = visit.player();
  auto& records = player.RechargeRecords;
  auto record = std::ranges::find(records, goods.id, [](const auto& r) { return r->GoodsId; });
  if (record == records.end()) {
    const auto made = make<RechargeDB>();
    made->GoodsId = goods.id;
    record = records.insert(records.end(), made);
  }
  ++(*record)->Times;
  (*record)->rmb += goods.cents;
  (*record)->gold += gold;
  visit.push().UpdateRechargeRecordsInfo(records);
}

void claimFirstRecharge(Visit& visit, const request::GetFirstRechargeReward& claim) {
  Player& player = visit.player();
  if (player.FirstRecharge <= 0) return claim.reply(refused, {});
  player.FirstRecharge = giftClaimed;
  claim.reply(0, visit.giveReward(firstRechargeGift));
}

void claimStateReward(Visit& visit, const request::GetRechargeStateReward& claim) {
  auto& states = visit.player().RechargeState;
  const auto state = std::ranges::find(states, claim.id, [](const auto& s) { return s->iVal1; });
  if (state == states.end() || (*state)->iVal2 != stateBought) return claim.reply(refused, {});
  (*state)->iVal2 = stateClaimed;
  claim.reply(0, visit.giveReward(stateRewardOf(claim.id)));
}

int fishPrice(int done) {
  return done < 10 ? (done + 1) * 2 : 20;
}

/// Every fifth cast of the day brings in twice as much.
int fishSilver(const Player& player, int done) {
  const auto level = SheetRoleLevelData::findByPK(player.Level);
  const double base = level ? level->BuyMoney : 0;
  const double silver = base + base * done * 0.02 + base * (done / 5) * 0.05;
  const int shown = std::min(static_cast<int>(silver), static_cast<int>(4 * base));
  return done % 5 == 4 ? shown * 2 : shown;
}

void fish(Visit& visit, const request::BuyMoney& purchase) {
  Player& player = visit.player();
  const int casts = purchase.way == 1 ? 10 : 1;
  const auto allowance = SheetVipLevelData::findByPK(visit.vipLevel());
  if (!allowance || player.BoughtMoneyTime + casts > allowance->BuyMoneyTime)
    return purchase.reply(refused, {});
  const int vouchers = std::min(visit.countOf(silverVoucher), casts);
  int price = 0;
  for (int n = player.BoughtMoneyTime + vouchers; n < player.BoughtMoneyTime + casts; ++n)
    price += fishPrice(n);
  if (player.Gold < price) return purchase.reply(refused, {});

  if (vouchers > 0) visit.addItem(silverVoucher, -vouchers);
  if (price > 0) visit.addGold(-price);
  std::vector<int> amounts;
  for (int n = 0; n < casts; ++n) amounts.push_back(fishSilver(player, player.BoughtMoneyTime + n));
  player.BoughtMoneyTime += casts;
  int sum = 0;
  for (const int amount : amounts) sum += amount;
  visit.addMoney(sum);
  visit.push().BoughtMoneyTimesUpdated(player.BoughtMoneyTime);
  purchase.reply(0, std::vector<WireInt>(amounts.begin(), amounts.end()));
}

}  // namespace

bool creditPurchase(Visit& visit, int goodsId, const std::string& orderId) {
  const Goods* goods = findGoods(goodsId);
  if (!goods) return false;
  Player& player = visit.player();
  const bool doubles = doublesFirstTime(goods->id) && timesBought(player, goods->id) == 0;
  const int gold = goods->gold + (doubles ? goods->gold : goods->bonus);
  // What the player recharged is the pack's own gold: its bonus, and the first purchase's double,
  // are a present on top, which every count of gold recharged leaves out, as the VIP's does.
  const int recharged = goods->gold;
  if (gold > 0) visit.addGold(gold);
  countDeed(visit, Deed::GoldRecharged, recharged);
  countEventRecharge(visit, recharged);
  raiseVip(visit, goods->id == monthCard ? monthCardExperience : goods->gold);
  // The VIP's daily quest is counted by the level, which the credit may just have raised.
  tellDailyQuestsOf(visit, TriggerEventEnum::DailyVipReward);
  visit.push().TotalRechargeUpdated(addTo(player.TotalRecharge, goods->cents));
  if (player.FirstRecharge == 0) visit.push().UpdateFirstRechargeInfo(player.FirstRecharge = 1);
  if (goods->id == monthCard) {
    player.MonthCardTime =
        std::max(player.MonthCardTime.value(), visit.world.now()) + monthCardDays * 86400;
    visit.push().UpdateMonthCardTime(player.MonthCardTime);
    // Its daily quest is ready from the day of the purchase: told as not yet done, its claim would
    // lead the player to buy the card again.
    tellDailyQuestsOf(visit, TriggerEventEnum::MonthCardReward);
  }
  recordPurchase(visit, *goods, gold);
  noteOfferPurchase(visit, goods->id, recharged);
  giveRechargeBag(visit, goods->cents);
  noteRechargeDay(visit);
  noteDiscountRechargeDay(visit);
  if (const int reward = stateRewardOf(goods->id); reward != 0) {
    auto& states = player.RechargeState;
    if (std::ranges::none_of(states, [&](const auto& s) { return s->iVal1 == goods->id; })) {
      const auto state = make<IntInt>();
      state->iVal1 = goods->id;
      state->iVal2 = stateBought;
      states.push_back(state);
      visit.push().RechargeStateUpdated(states);
    }
  }
  const auto credited = make<RechargeDB>();
  credited->GoodsId = goods->id;
  credited->Times = 1;
  credited->rmb = goods->cents;
  credited->gold = gold;
  visit.push().rechargeOrderId(orderId, credited);
  return true;
}

void serveRecharge(Visit& visit) {
  visit.on<request::GetFirstRechargeReward>(claimFirstRecharge);
  visit.on<request::GetRechargeStateReward>(claimStateReward);
  visit.on<request::BuyMoney>(fish);
  serveRechargeOffers(visit);
}

}  // namespace pelor::sandbox
