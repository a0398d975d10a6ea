/*
 * Makes three cards for the types 1 to 3 and passes a chosen offer to pageHandler.
 */
#include "ui/market/TypeListCotent.h"

#include "ui/market/BackMarketDate.h"
#include "ui/market/BalckMarketCell.h"

namespace pelor::ui::market {

void TypeListCotent::init() {
  const double share = Width / 3;
  for (int type = 1; type <= 3; ++type) {
    const auto card = make<BalckMarketCell>(
        Callback<void(const Ref<BackMarketDate>&)>(this, &TypeListCotent::onChosen), amk);
    card->init(type);
    // Each card stands in the middle of its third: were Width 780, the cards would start at 15,
    // 275 and 535.
    addChild({.x = share * (type - 1) + (share - BalckMarketCell::Width) / 2}, card);
    cards_.push_back(card);
  }
}

void TypeListCotent::onChosen(const Ref<BackMarketDate>& offer) {
  if (isRuning()) return;
  if (pageHandler) pageHandler(offer);
}

void TypeListCotent::onDispose() {
  cards_.clear();
  MoveSprite::onDispose();
}

}  // namespace pelor::ui::market
