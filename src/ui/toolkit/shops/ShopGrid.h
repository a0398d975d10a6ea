#pragma once

#include <ranges>

#include "engine/base/Ref.h"
#include "engine/display/Sprite.h"
#include "ui/toolkit/buttons/PageArrows.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor {

class DisplayObject;

/// The goods of a shop: cells of 186 × 136 (`ShopCell`) in a view of 744 × 280, two to a column,
/// filled column by column and scrolled sideways. The animated page arrows are made the first time
/// the goods are wider than the view, stand 16 units outside its left and right edges, and show
/// while more lies beyond the view on their side.
///
///     grid_ = add<ShopGrid>({.x = 23, .y = 52});
///     grid_->list()->setArg(state);            // what every cell reads beside its goods
///     grid_->setGoods<ShopsCell>(goods);
///
/// A purchase marks what it bought in the model, asks for the stamp of that record to fall
/// (`stampNext`), and lets its pop-up go: the pop-up was opened with `openBuyPopUp`, so the grid
/// redraws every cell once it has gone, whether after the purchase or after a tap beside it.
class ShopGrid : public Sprite {
 public:
  static constexpr double Width = 744;
  static constexpr double Height = 280;
  static constexpr double Gap = 0;

  /// `gap` stands between the cells, across and down.
  explicit ShopGrid(double gap = Gap);

  /// Starts afresh with these goods, scrolled to the start.
  template <class Cell, std::ranges::input_range Items>
  void setGoods(const Items& items) {
    list_->setRows<Cell>(items);
    afterChange();
  }
  /// Keeps the cell class and the place, and shows these goods.
  template <std::ranges::input_range Items>
  void replaceGoods(const Items& items) {
    list_->dataProvider().assign(toValues(items));
    afterChange();
  }
  /// Draws every cell in view again, against the balances of now.
  void redraw();

  const Ref<GameList>& list() const { return list_; }
  const PageArrows& arrows() const { return arrows_; }

  /// The next cell that shows `goods` sold lets its stamp fall in; any other stamp stands. The
  /// wish lasts until the next `redraw`, so goods out of view then show a standing stamp later.
  void stampNext(const Ref<Object>& goods) { falling_ = goods; }
  /// True once for the goods named by `stampNext`.
  bool takeStamp(const Ref<Object>& goods);

  /// Shows a cell's buy pop-up in the tooltip slot. When it leaves the stage, for any reason, the
  /// grid redraws its cells, so that a purchase shows its stamp and every price its colour.
  void openBuyPopUp(const Ref<DisplayObject>& popUp);

 protected:
  void onDispose() override;

 private:
  void afterChange();
  void updateArrows();

  Ref<GameList> list_;
  PageArrows arrows_;
  Weak<Object> falling_;
};

}  // namespace pelor
