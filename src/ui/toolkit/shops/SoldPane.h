#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/WireInt.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {

class GameButton;
class ItemDB;

/// Offers to sell the junk in the bag (items 10, 11 and 12) for silver all at once: their icons
/// and counts, the silver they fetch, a sell button and a close button. The counts are those of
/// the bag when the pane is built. A sale that goes through tells the silver that the server paid
/// and takes the pane away at once; a refusal leaves it as it is. One sale is asked at a time.
class SoldPane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 500;
  static constexpr double Height = 290;

  SoldPane();
  ~SoldPane() override;

  /// The junk in the bag, in id order.
  const std::vector<Ref<ItemDB>>& entries() const { return entries_; }
  /// Item id, count, for each entry.
  const std::vector<int>& saleList() const { return saleList_; }
  /// The sum of each entry's `SellMoney` times its count.
  std::int64_t total() const { return total_; }
  const Ref<GameButton>& sellButton() const { return sell_; }

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  void onSell();
  void onSold(int result, WireInt silver);

  std::vector<Ref<ItemDB>> entries_;
  std::vector<int> saleList_;
  std::int64_t total_ = 0;
  Ref<GameButton> sell_;
  InFlight selling_;
};

/// The items that count as junk.
inline constexpr int junkItemIds[] = {10, 11, 12};

/// Shows `SoldPane` in the tooltip slot when the bag holds any junk that the item sheet knows; says
/// whether it did. Every shop calls this once it has its goods.
bool offerJunkSale();

}  // namespace pelor
