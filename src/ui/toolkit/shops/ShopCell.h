#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Geometry.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

class GameLabel;
class Image;
class ResIconLabel;
class Sprite;
class ShopGrid;

/// The base of a shop's goods cell in a `ShopGrid`: 186 × 136 on the background "shops/bg". A
/// subclass calls `ShopCell::initialize` first, then adds its icon, and its name and price with
/// `addGoodsLabels`; in `commitData` it shows them with `showGoods`, and says whether the goods is
/// sold and which badge it wears.
///
/// Sold goods lie under the dark cover "shops/black_bg" with the stamp "shops/sold_out" at
/// (37, 22). A stamp that the grid asked to fall (`ShopGrid::stampNext`) starts at scale 1.8 at
/// (-15, -20) and lands there in 0.2 s; a cell that is reused for goods that are not sold drops
/// cover and stamp.
class ShopCell : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 186;
  static constexpr double Height = 136;

  /// Where the goods' name and price stand: the name wraps within 150 units, centred across the
  /// cell at `nameY`; the price stands at `price`, in `currency` until `showGoods` names another.
  struct GoodsLabels {
    double nameY = 0;
    Rgb nameColor = AssetsPack::LABEL_BROWN;
    int nameLeading = 0;
    Point price;
    int currency = 0;
    std::optional<double> iconScale;
    std::optional<int> gap;
  };

  bool showsSold() const { return stamp_ != nullptr; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<ResIconLabel>& price() const { return price_; }
  const Ref<Sprite>& stamp() const { return stamp_; }
  const Ref<Image>& badge() const { return badge_; }

 protected:
  void initialize() override;
  void onDispose() override;

  /// The grid that holds the cell's list; empty outside one.
  Ref<ShopGrid> grid() const;

  void addGoodsLabels(const GoodsLabels& look);
  /// The goods' name and its price in `currency`, coloured; goods whose item is unknown show
  /// neither.
  void showGoods(bool known, const std::string& name, int currency, int price, Rgb color);

  /// Covers the cell and stamps it, or uncovers it. `goods` is the record that the cell shows: its
  /// stamp falls when the grid asked for it.
  void showSold(bool sold, const Ref<Object>& goods);
  /// The badge at the top left, such as "shops/discount", or a little lower at `at`; an empty path
  /// takes it away. Beside a badge at the top left a name wide enough to reach it stands a little
  /// further right, clear of it; a shorter name stays centred.
  void showBadge(const std::string& path, Point at = {});

 private:
  /// Centres the name, or moves it right of a corner badge that it would reach.
  void placeName();

  Ref<GameLabel> name_;
  Ref<ResIconLabel> price_;
  Ref<Image> cover_;
  Ref<Sprite> stamp_;
  Ref<Image> badge_;
  std::string badgePath_;
  bool besideRibbon_ = false;
};

/// A goods cell for items of type T.
template <class T>
using ShopCellOf = RowOf<T, ShopCell>;

}  // namespace pelor
