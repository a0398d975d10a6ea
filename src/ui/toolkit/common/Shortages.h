#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace pelor::Common {

// Each check says at once whether the player has enough. If not, it also tells the player, and
// offers a way to get more; the caller only stops. Callbacks are optional.

/// `onRecharge` runs if the player agrees, just before the recharge window opens.
bool isEnoughGlod(int need, StrongCallback<void()> onRecharge = {});
bool isEnoughVip(int level, const std::string& question, StrongCallback<void()> onRecharge = {});
/// `onAnswer` runs first. If the player agrees, all pop-ups then close and the silver window opens.
bool isEnoughMoney(int need, StrongCallback<void(bool)> onAnswer = {});

/// For silver, gold, power or an item. Any other of `Enums::eResourceType_*` throws.
bool checkResource(int type, int count, int itemId = 0);

/// Offers the best way to more power: the day's free portion, a purchase, or a higher VIP level.
/// `afterDaily` runs as the player takes the free portion, just before its window opens; where
/// that window cannot open, the hall comes back.
void getMorePower(StrongCallback<void()> afterDaily = {});

/// Asks `question`, and on OK buys power at the price of that moment.
void offerPowerPurchase(const std::string& question);

}  // namespace pelor::Common
