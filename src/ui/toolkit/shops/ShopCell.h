#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {

class Image;
class Sprite;
class ShopGrid;

/// The base of a shop's goods cell in a `ShopGrid`: 186 × 136 on the background "shops/bg". A
/// subclass calls `ShopCell::initialize` first, then adds its icon, name and price, and in
/// `commitData` says whether the goods is sold and which badge it wears.
///
/// Sold goods lie under the dark cover "shops/black_bg" with the stamp "shops/sold_out" at
/// (37, 22). A stamp that the grid asked to fall (`ShopGrid::stampNext`) starts at scale 1.8 at
/// (-15, -20) and lands there in 0.2 s; a cell that is reused for goods that are not sold drops
/// cover and stamp.
class ShopCell : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 186;
  static constexpr double Height = 136;

  bool showsSold() const { return stamp_ != nullptr; }
  const Ref<Sprite>& stamp() const { return stamp_; }
  const Ref<Image>& badge() const { return badge_; }

 protected:
  void initialize() override;
  void onDispose() override;

  /// The grid that holds the cell's list; empty outside one.
  Ref<ShopGrid> grid() const;

  /// Covers the cell and stamps it, or uncovers it. `goods` is the record that the cell shows: its
  /// stamp falls when the grid asked for it.
  void showSold(bool sold, const Ref<Object>& goods);
  /// The badge at the top left, such as "shops/discount", or a little lower at `at`; an empty path
  /// takes it away.
  void showBadge(const std::string& path, Point at = {});

 private:
  Ref<Image> cover_;
  Ref<Sprite> stamp_;
  Ref<Image> badge_;
  std::string badgePath_;
};

/// A goods cell for items of type T.
template <class T>
using ShopCellOf = RowOf<T, ShopCell>;

}  // namespace pelor
