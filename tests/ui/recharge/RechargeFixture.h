#pragma once

#include "assets/storage/provider/Settings.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/PushRechargeDB.h"
#include "game/records/PushRechargeInfoDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/recharge/FirstRechargeLayer.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {

/// The recharge windows in the table, and a player who may be given a pushed offer.
class RechargeFixture : public TestUi {
 public:
  explicit RechargeFixture(int height = 450) : TestUi(height) {
    WindowTable::provide<ui::recharge::VIPLayer>(WindowIds::WINDOW_VIP_LAYER);
    WindowTable::provide<ui::recharge::FirstRechargeLayer>(WindowIds::WINDOW_FIRST_RECHARGE_LAYER);
    Settings::setInReview(false);
  }
  ~RechargeFixture() { Settings::reset(); }

  /// An offer of the goods, open for a day to everyone, with `rewards` silver bundles.
  void pushOffer(int goodsId, int rewards = 0) {
    const auto offers = make<PushRechargeDB>();
    offers->StartTime = now() - 10;
    offers->EndTime = now() + 86400;
    const auto offer = make<PushRechargeInfoDB>();
    offer->GoodsId = goodsId;
    offer->MaxGold = -1;
    offer->LimitTimes = 3;
    for (int i = 0; i < rewards; ++i)
      offer->Resourse.push_back(ResourceDB::create(1, 100 * (i + 1)));
    offers->Info = {offer};
    server.push().UpdatePushRechargeInfo(offers);
    settle();
  }

  /// The VIP window on top, or null.
  Ref<ui::recharge::VIPLayer> vipWindow() const {
    const auto found = findAll<ui::recharge::VIPLayer>(stage.get());
    return found.empty() ? nullptr : found.back();
  }
};

}  // namespace pelor::test
