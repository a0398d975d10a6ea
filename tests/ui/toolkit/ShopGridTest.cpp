/*
 * Checks a shop grid that shows goods in cells, two to a column, and scrolls sideways. The fixture
 * hands the grid unsold goods, and the tests then change those goods directly; a cell takes up
 * such a change when it is drawn again. From there the tests follow the sold stamp, the discount
 * badge and the name that has to make room for the badge, through redraws, scrolling, replaced
 * goods and a pop-up that goes away.
 */
#include <string>

#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/shops/ShopCell.h"
#include "ui/toolkit/shops/ShopGrid.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::test {
namespace {

struct Goods : Object {
  explicit Goods(bool sold = false) : sold(sold) {}
  bool sold;
  std::string name = "Cinder of the Academy";
};

class GoodsCell : public ShopCellOf<Goods> {
 protected:
  void commitData() override {
    showSold(item()->sold, item());
    // An empty badge name takes the badge away, which a cell needs once its goods are sold.
    showBadge(item()->sold ? "" : "shops/discount");
  }
};

/// Goods with their name (by default one as wide as its room), on sale unless sold.
class NamedCell : public ShopCellOf<Goods> {
 protected:
  void initialize() override {
    ShopCellOf<Goods>::initialize();
    addGoodsLabels({.nameY = 6, .price = {50, 106}, .currency = 1});
  }
  // showSold() is not called: here `sold` just decides whether the badge is there, which gives a
  // test two cells alike but for the ribbon.
  void commitData() override {
    showGoods(true, item()->name, 1, 10, 0xFFFFFF);
    showBadge(item()->sold ? "" : "shops/discount");
  }
};

class ShopGrids : public testing::Test, public TestUi {
 protected:
  void show(int count) {
    goods.clear();
    for (int i = 0; i < count; ++i) goods.push_back(make<Goods>());
    grid->setGoods<GoodsCell>(goods);
    settle();
  }
  // Null while the row has no cell, as for goods scrolled out of view.
  Ref<GoodsCell> cell(int index) const { return refCast<GoodsCell>(grid->list()->rowAt(index)); }

  Ref<ShopGrid> grid = screen->add<ShopGrid>({.x = 23, .y = 52});
  std::vector<Ref<Goods>> goods;
};

TEST_F(ShopGrids, FillsColumnsOfTwoAndShowsArrowsOnlyWhileMoreLiesBeyond) {
  show(8);  // four columns: 744 wide, just what the view holds
  EXPECT_FALSE(grid->arrows());
  EXPECT_EQ(cell(1)->x(), cell(0)->x());
  EXPECT_EQ(cell(2)->x(), ShopCell::Width);

  // The ninth item starts a fifth column: at 186 each, five columns need 930 and no longer fit
  // into 744.
  show(9);
  ASSERT_TRUE(grid->arrows());
  EXPECT_FALSE(grid->arrows().left->visible());
  EXPECT_TRUE(grid->arrows().right->visible());
  grid->list()->setHorizontalScrollPosition(grid->list()->maxHorizontalScrollPosition());
  settle();
  EXPECT_TRUE(grid->arrows().left->visible());
  EXPECT_FALSE(grid->arrows().right->visible());

  show(2);
  EXPECT_FALSE(grid->arrows().left->visible());
  EXPECT_FALSE(grid->arrows().right->visible());
}

TEST_F(ShopGrids, OnlyTheStampAskedForFallsAndReusedCellsDropIt) {
  show(3);
  goods[0]->sold = goods[2]->sold = true;
  // The request has to come before the redraw that draws the stamp. The checks follow without
  // settling, so they catch the stamp at the start of its fall, enlarged and off its place.
  grid->stampNext(goods[2]);
  grid->redraw();
  ASSERT_TRUE(cell(0)->showsSold());
  EXPECT_EQ(cell(0)->stamp()->scaleX(), 1);
  EXPECT_EQ(cell(0)->stamp()->position(), (Point{37, 22}));
  EXPECT_EQ(cell(2)->stamp()->scaleX(), 1.8);
  EXPECT_EQ(cell(2)->stamp()->position(), (Point{-15, -20}));
  EXPECT_FALSE(cell(1)->showsSold());
  EXPECT_TRUE(cell(1)->badge());
  EXPECT_FALSE(cell(2)->badge());
  settle();
  EXPECT_EQ(cell(2)->stamp()->scaleX(), 1);
  EXPECT_EQ(cell(2)->stamp()->position(), (Point{37, 22}));

  // A second redraw lets nothing fall again.
  grid->redraw();
  EXPECT_EQ(cell(2)->stamp()->scaleX(), 1);

  grid->replaceGoods(std::vector{make<Goods>(), make<Goods>(), make<Goods>()});
  settle();
  EXPECT_FALSE(cell(0)->showsSold());
  EXPECT_FALSE(cell(2)->showsSold());
}

TEST_F(ShopGrids, ANameBesideTheCornerRibbonStartsClearOfIt) {
  goods = {make<Goods>(), make<Goods>(true)};
  grid->setGoods<NamedCell>(goods);
  settle();
  const auto ribboned = refCast<NamedCell>(grid->list()->rowAt(0));
  const auto plain = refCast<NamedCell>(grid->list()->rowAt(1));
  ASSERT_TRUE(ribboned->badge());
  ASSERT_FALSE(plain->badge());
  // The ribbon fills the corner up to the line from (31, 3) to (3, 31); the name's first letter,
  // on its widest line, stands beyond it.
  auto& name = *ribboned->name();
  const Rect first = name.textField().charBounds(0);
  // Both ends of the line add up to 34 (31 + 3 and 3 + 31), so a point whose x and y add up to
  // more lies beyond the ribbon.
  EXPECT_GT(name.x() + first.x + name.y() + first.y, 34);
  EXPECT_LE(name.x() + name.width(), ShopCell::Width);
  EXPECT_EQ(plain->name()->x(), (ShopCell::Width - plain->name()->width()) / 2);
}

TEST_F(ShopGrids, AShortNameBesideTheCornerRibbonStaysCentredAsAnUndiscountedOne) {
  goods = {make<Goods>(), make<Goods>(true)};
  grid->setGoods<NamedCell>(goods);
  settle();
  // A name as wide as its room first stands beside the ribbon.
  ASSERT_GT(refCast<NamedCell>(grid->list()->rowAt(0))->name()->x(),
            refCast<NamedCell>(grid->list()->rowAt(1))->name()->x());
  // The cells drawn again with a short name, the badge unchanged.
  for (const char* name : {"Minor Elixir", "Gem Shard", ""}) {
    SCOPED_TRACE(name);
    goods[0]->name = goods[1]->name = name;
    grid->redraw();
    settle();
    const auto ribboned = refCast<NamedCell>(grid->list()->rowAt(0));
    const auto plain = refCast<NamedCell>(grid->list()->rowAt(1));
    ASSERT_TRUE(ribboned->badge());
    EXPECT_EQ(ribboned->name()->x(), plain->name()->x());
    EXPECT_EQ(ribboned->name()->x() + ribboned->name()->width() / 2, ShopCell::Width / 2);
  }
}

TEST_F(ShopGrids, GoodsOutOfViewAtTheRedrawShowTheirStampStandingLater) {
  show(20);
  goods[19]->sold = true;
  grid->stampNext(goods[19]);
  grid->redraw();
  // Index 19 lies in the tenth column and the view holds four, so the redraw finds no cell to drop
  // the stamp on.
  ASSERT_FALSE(cell(19));
  grid->list()->setHorizontalScrollPosition(grid->list()->maxHorizontalScrollPosition());
  // settle() would let a fall finish unseen; after this short advance a scale of 1 means that the
  // stamp stood from the start.
  advance(0.05);
  ASSERT_TRUE(cell(19)->showsSold());
  EXPECT_EQ(cell(19)->stamp()->scaleX(), 1);
}

TEST_F(ShopGrids, RedrawsOnceTheBuyPopUpHasGoneWhateverTookItAway) {
  show(2);
  const auto popUp = make<ScaleDisplayObjectAnimatable>(200, 100);
  WayOut::keep(*popUp, KeptBy::Reveal);
  grid->openBuyPopUp(popUp);
  settle();
  goods[1]->sold = true;
  // Changing the goods alone does not reach the cell. The redraw comes when the pop-up goes, here
  // by remove() and without a purchase.
  EXPECT_FALSE(cell(1)->showsSold());
  popUp->remove();
  settle();
  EXPECT_TRUE(cell(1)->showsSold());
}

}  // namespace
}  // namespace pelor::test
