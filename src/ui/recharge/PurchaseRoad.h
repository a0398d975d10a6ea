#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace pelor {
class DelayedCall;
class Json;
class Sprite;
}  // namespace pelor

namespace pelor::ui::recharge {

class RechargeGoods;
class RechargeLoading;

/// The road from a goods to its payment: a store purchase through the purchase bridge, or a web
/// checkout through the pay service. The screen that sells gives it the host of its waiting
/// overlay, and the overlay lives there: it goes with the host.
///
/// The road never credits anything: the server pushes the gold and the records, and the screen
/// only redraws and takes the overlay away. What a purchase leaves pending is kept by the data
/// manager, so a store result that arrives after the screen has gone still counts, and a screen
/// built meanwhile shows the overlay again (`resume`).
class PurchaseRoad : public Object {
 public:
  explicit PurchaseRoad(const Ref<Sprite>& host);
  ~PurchaseRoad() override;

  /// Starts buying the goods. The web checkout sends the goods' name as it stands.
  void pays(const RechargeGoods& goods);
  /// A result of the purchase bridge. It may come after the host has gone.
  void payCall(int result, const std::string& desc = "");

  /// 1 shows a new overlay in the host, in place of any shown; any other type takes it away.
  void purchaseAnim(int type);
  /// Writes a status into the overlay shown, if any.
  void updateCzdesc(int status);
  /// Shows the overlay again, with its last status, while a purchase is still pending.
  void resume();
  /// Null while none is shown.
  Ref<RechargeLoading> loadingSp() const;

 private:
  bool usesWebCheckout() const;
  void PayPalCallback(const Json& values);
  void setStatus(int status);

  Weak<Sprite> host_;
  Weak<RechargeLoading> loadingSp_;
  Ref<DelayedCall> closeLater_;
  std::string currentOrder_;
};

}  // namespace pelor::ui::recharge
