#pragma once

#include <string>
#include <vector>

namespace pelor {

class ItemDB;

/// What an item's panel says of it, as markup: the properties of equipment, the description, and
/// how many fragments it takes to make something.
std::vector<std::string> itemLines(const ItemDB& item);

}  // namespace pelor
