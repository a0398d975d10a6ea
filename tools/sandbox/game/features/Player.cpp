#include "game/data/Enums.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Shops.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
/// The VIP level's purchases of power for the day are used up.
constexpr int noPowerPurchaseLeft = -2;
constexpr int bindingRewardId = 80020;
/// What one purchase of power brings, which the questions that sell it name.
constexpr int powerPortion = 120;

int powerPrice(int boughtToday) {
  if (boughtToday < 2) return 50;
  return boughtToday < 6 ? 100 : boughtToday < 10 ? 200 : 400;
}

/// As often a day as the VIP level allows, at the price of the day's next purchase under the
/// discount of the power purchase.
void buyPower(Visit& visit, const request::BuyPower& purchase) {
  followDay(visit);
  Player& player = visit.player();
  const auto allowance = SheetVipLevelData::findByPK(visit.vipLevel());
  if (!allowance || player.BoughtPowerTime >= allowance->BuyPowerTime)
    return purchase.reply(noPowerPurchaseLeft);
  const auto price = static_cast<int>(
      discounted(visit.world, Enums::DiscountAction_BuyPower, powerPrice(player.BoughtPowerTime)));
  if (player.Gold < price) return purchase.reply(refused);
  visit.addGold(-price);
  visit.addPower(powerPortion);
  visit.push().BoughtPowerTimesUpdated(++player.BoughtPowerTime);
  purchase.reply(0);
}

void claimBindingReward(Visit& visit, const request::GetBoundAccountReward& claim) {
  if (!visit.passport.isBound(visit.account) || visit.player().BoundAccountFlag != 0)
    return claim.reply(refused);
  visit.player().BoundAccountFlag = 1;
  visit.giveReward(bindingRewardId);
  claim.reply(0);
}

}  // namespace

void servePlayer(Visit& visit) {
  visit.on<request::BuyPower>(buyPower);
  visit.on<request::GetBoundAccountReward>(claimBindingReward);
  visit.on<request::UpdateClientFirstState>([](Visit& v, const auto& flags) {
    v.player().ClientFirstState = flags.value;
    flags.reply();
  });
}

}  // namespace pelor::sandbox
