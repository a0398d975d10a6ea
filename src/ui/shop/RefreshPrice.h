#pragma once

#include <optional>
#include <string>

namespace pelor::ui::shop {

/// What the next refresh of a shop's goods costs when the bag holds no voucher for it.
struct RefreshPrice {
  int price = 0;
  /// One of `Enums::eResourceType_*`, or 0 for the mystical scroll.
  int currencyType = 0;
  /// The currency's name, as the prompt writes it after the price.
  std::string currencyName;
  /// Whether the player's balance covers it now; a scroll always does.
  bool covered = false;
};

/// Refreshes a day: 10 for the common shop, 5 for the others, 0 for a shop without refreshes.
int refreshLimit(int shopType);

/// The price after `refreshesToday` refreshes of a shop type, discounted where its rule says;
/// empty for a type that has no refresh. A count out of the ladder's range takes its nearest step.
std::optional<RefreshPrice> refreshPrice(int shopType, int refreshesToday);

/// The `Name` of a resource type's row, or "".
std::string resourceName(int type);

}  // namespace pelor::ui::shop
