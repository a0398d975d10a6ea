/*
 * Compares the offer's price with what the player owns to pick a colour, then adds either an icon
 * with the price or a plain number.
 */
#include "ui/market/MarketPrice.h"

#include <string>

#include "engine/display/Sprite.h"
#include "game/records/ItemDB.h"
#include "ui/market/BackMarketDate.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::market {
namespace {

constexpr double iconScale = 0.5;

}  // namespace

Ref<IconBaseLab> addMarketPrice(Sprite& parent, double x, double y, const BackMarketDate& offer) {
  // Owning exactly the price is enough: 20 stones against 20 give white, 19 give red.
  const Rgb color =
      offer.haveItemNum() < offer.price() ? AssetsPack::LABEL_RED : AssetsPack::LABEL_WHITE;
  const int stone = BackMarketDate::coustItemId();
  if (stone == 0) {
    parent.add<GameLabel>({.x = x, .y = y}, std::to_string(offer.price()),
                          LabelStyle{.color = color});
    return nullptr;
  }
  const auto price = parent.add<IconBaseLab>({.x = x, .y = y});
  price->setScaleOff(iconScale);
  // The item's count is the price, not what the player owns.
  price->setData(ItemDB::Item(stone, offer.price()));
  price->setColor(color);
  return price;
}

}  // namespace pelor::ui::market
