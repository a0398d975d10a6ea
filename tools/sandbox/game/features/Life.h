#pragma once

namespace pelor::sandbox {

struct Character;

/// The veteran's first life stones, all in the bag: one for each slot, a few better, and food.
void makeVeteranLife(Character& character);

}  // namespace pelor::sandbox
