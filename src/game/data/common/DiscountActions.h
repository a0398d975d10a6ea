#pragma once

#include <optional>
#include <string>

// An `actionId` is one of Enums::DiscountAction_*.

namespace pelor::Common {

/// The kind of the action's entry in the list of timed events (see Config.h), or 0.
int getdiscountTypeByActionId(int actionId);

/// None unless the action concerns a shop.
std::optional<std::string> getShopNameByActionId(int actionId);

/// None unless the action concerns a daily challenge.
std::optional<std::string> getChallengeNameByActionId(int actionId);

/// The name of the common, mystical or gem shop. Empty for any other of Enums::ShopType_*.
std::string shopName(int shopType);

}  // namespace pelor::Common
