#pragma once

#include <string>

namespace pelor::ui::pvp {

/// The tier number of a ladder score, the `Icon` of its band; 0 for a score that no band covers.
int ladderTierOf(int score);
/// The picture of a tier, or empty for none.
std::string tierPicture(int tier);

}  // namespace pelor::ui::pvp
