#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace pelor {
class GoldShopDB;
}  // namespace pelor

namespace pelor::ui::goldshop {

/// Whether the timed gold shop is open, over the record that the player model keeps. A record
/// whose end has passed is closed in place, for every reader, until the server sends the next.
class GoldMarketState : public Object {
 public:
  /// Never absent: without a sale, an empty record, which the player model then keeps.
  Ref<GoldShopDB> info() const;
  /// The end of the sale, after the check for its end.
  int MarketCloseTime() const;
  bool shopClose() const;
  /// Sets the start and the end.
  void changeValue(int start, int end) const;

 private:
  void expire() const;
};

}  // namespace pelor::ui::goldshop
