/*
 * Lays the gamble cards side by side over the band and passes the model of a tapped card to
 * pageHandler. The pack amk must be set before init(), which draws the band from it and hands it
 * to the cards.
 */
#include "ui/gamble/TypeListCotent.h"

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleParterCell.h"
#include "ui/gamble/PageBand.h"

namespace pelor::ui::gamble {

void TypeListCotent::init() {
  // The cards stand on the band of the gamble's pages, not on the town.
  addPageGround(*this, *amk);
  std::vector<int> types = {1, 2};
  if (Global::dataMgr()->playerVipLevel() >= vipGambleLevel) types.push_back(3);
  // Two cards get half of the width each, three a third, and each card stands in the middle of its
  // share.
  const double share = Width / static_cast<double>(types.size());
  for (std::size_t place = 0; place < types.size(); ++place) {
    const auto card = make<GamebleParterCell>(
        Callback<void(const Ref<GamebleDate>&)>(this, &TypeListCotent::onChosen), amk);
    card->init(types[place]);
    addChild({.x = share * static_cast<double>(place) + (share - GamebleParterCell::Width) / 2,
              .y = (Height - GamebleParterCell::Height) / 2},
             card);
    cards_.push_back(card);
  }
}

void TypeListCotent::onChosen(const Ref<GamebleDate>& model) {
  // Taps are dropped while isRuning() holds, and without a pageHandler they lead nowhere.
  if (isRuning()) return;
  if (pageHandler) pageHandler(model);
}

void TypeListCotent::onDispose() {
  cards_.clear();
  MoveSprite::onDispose();
}

}  // namespace pelor::ui::gamble
