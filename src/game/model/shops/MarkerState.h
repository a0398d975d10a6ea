#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace pelor {

class MarketStateDB;

/// The state of one refreshable shop, over the player model's record of its type
/// (`getShopStateByShopType`): whether it is open and until when, when its goods next refresh,
/// and how many of its refresh vouchers the bag holds. It holds the record itself, so what it
/// writes is seen by every reader of a pushed record, and only through its holders for a default
/// one. A temporary opening whose time has passed turns into a closed shop at the next read of
/// `MarketState` or `MarketCloseTime`.
class MarkerState {
 public:
  explicit MarkerState(Ref<MarketStateDB> record);

  int Type() const;
  /// 0 closed, 1 open until `MarketCloseTime`, 2 open for good.
  int MarketState() const;
  int MarketCloseTime() const;
  void changeValue(int state, int time);
  /// Buying and refreshing are refused: closed, or open for a time that ended before this second.
  bool shopClose() const;
  /// When the goods next refresh, for the screen: today or tomorrow at the type's next hour.
  std::string getTimeValue() const;
  /// The hour of the next refresh of a type at an hour of the day; it is today when later.
  static int nextRefreshHour(int type, int hourNow);
  /// The refresh vouchers of this type in the bag; 0 for a type without one.
  int refeashItemCount() const;
  /// The voucher item of a type, or 0.
  static int voucherOf(int type);

  /// Today's refreshes, as the shop window last heard them; not part of the record.
  int refreshTime = 0;

  const Ref<MarketStateDB>& record() const { return record_; }

 private:
  void expire() const;

  Ref<MarketStateDB> record_;
};

}  // namespace pelor
