#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace pelor {
class IntInt;
class ResourceDB;
class TradingGachaItemsDB;
}  // namespace pelor

namespace pelor::ui::tradinggacha {

/// What the trading gacha knows of one offer, by its place in the event's list: the units bought,
/// kept in the model as (offer, units) pairs of which the first for an offer counts, and the units
/// left of its stock. They read the model at every call.
namespace TradingGoods {

/// The first pair of the offer, or null.
Ref<IntInt> pairOf(int index);
int bought(int index);
/// The stock less what was bought; 0 or less once sold out. 0 for an absent offer.
int left(const TradingGachaItemsDB* offer, int index);
/// Counts `units` more bought of the offer `index`: added to its pair, or a new pair.
void addBought(int index, int units);

/// Whether the resource names a row that the sheets hold, so that its icon and name can be shown.
bool isKnown(const ResourceDB& resource);
/// Its name, or empty when it names nothing known.
std::string nameOf(const ResourceDB& resource);

}  // namespace TradingGoods

}  // namespace pelor::ui::tradinggacha
