#pragma once

#include "engine/base/Ref.h"

namespace pelor {
class IconBaseLab;
class Sprite;
}  // namespace pelor

namespace pelor::ui::market {

class BackMarketDate;

/// Adds the offer's price to `parent`: the soul stone with the count, red while the player owns
/// fewer. Where the market's hero has no soul stone, the count alone, and no icon (absent result).
Ref<IconBaseLab> addMarketPrice(Sprite& parent, double x, double y, const BackMarketDate& offer);

}  // namespace pelor::ui::market
