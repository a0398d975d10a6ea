#include "ui/toolkit/shops/ShopCell.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/shops/ShopGrid.h"

namespace pelor {
namespace {

constexpr Point stampAt{37, 22};
constexpr Point stampFrom{-15, -20};
constexpr double stampFromScale = 1.8;
constexpr double stampSeconds = 0.2;
constexpr double nameWidth = 150;
/// A badge at the top left is a corner ribbon whose edge runs from (31, 3) to (3, 31): beside it
/// a name's widest line starts at least this far right of its room's left edge, so that a name as
/// wide as its room keeps its first letter clear of the ribbon.
constexpr double nameBesideBadge = 12;

}  // namespace

void ShopCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false}, Common::gameImage("shops/bg"));
}

void ShopCell::addGoodsLabels(const GoodsLabels& look) {
  name_ = add<GameLabel>(
      {.x = (Width - nameWidth) / 2, .y = look.nameY, .width = nameWidth, .touchable = false}, "",
      LabelStyle{.color = look.nameColor,
                 .align = TextAlign::Center,
                 .leading = look.nameLeading,
                 .wrap = true});
  price_ = add<ResIconLabel>({.x = look.price.x, .y = look.price.y, .touchable = false},
                             ResourceAmount{.type = look.currency});
  if (look.iconScale) price_->setIconScale(*look.iconScale);
  if (look.gap) price_->setGap(*look.gap);
}

void ShopCell::showGoods(bool known, const std::string& name, int currency, int price, Rgb color) {
  name_->setText(known ? name : "");
  placeName();
  price_->setVisible(known);
  price_->setResType(currency);
  price_->setCount(price);
  price_->setColor(color);
}

Ref<ShopGrid> ShopCell::grid() const {
  const auto list = owner();
  return list ? refCast<ShopGrid>(list->parent()) : nullptr;
}

void ShopCell::showSold(bool sold, const Ref<Object>& goods) {
  if (!sold) {
    if (cover_) cover_->dispose();
    if (stamp_) stamp_->dispose();
    cover_ = nullptr;
    stamp_ = nullptr;
    return;
  }
  const auto shop = grid();
  const bool falls = shop && shop->takeStamp(goods);
  if (stamp_ && !falls) return;
  if (!cover_) {
    cover_ = addChild({.width = Width, .height = Height, .touchable = false},
                      Common::gameImage("shops/black_bg"));
  }
  if (!stamp_) {
    // The picture scales itself as it loads; the stamp's own scale is its holder's.
    stamp_ = add<Sprite>({.x = stampAt.x, .y = stampAt.y, .touchable = false});
    stamp_->addChild(Common::gameImage("shops/sold_out"));
  }
  // The badge stays on top of the cover.
  if (badge_) addChild(badge_);
  juggler().removeTweens(stamp_);
  if (!falls) {
    stamp_->setScale(1);
    stamp_->setPosition(stampAt.x, stampAt.y);
    return;
  }
  stamp_->setScale(stampFromScale);
  stamp_->setPosition(stampFrom.x, stampFrom.y);
  juggler().tween(stamp_, stampSeconds).scaleTo(1).moveTo(stampAt.x, stampAt.y);
}

void ShopCell::showBadge(const std::string& path, Point at) {
  if (path == badgePath_) return;
  badgePath_ = path;
  if (badge_) badge_->dispose();
  badge_ = path.empty()
               ? nullptr
               : addChild({.x = at.x, .y = at.y, .touchable = false}, Common::gameImage(path));
  besideRibbon_ = badge_ && at.x == 0 && at.y == 0;
  placeName();
}

void ShopCell::placeName() {
  if (!name_) return;
  // A centred name stays centred unless its widest line would start within the ribbon's reach:
  // then it moves right by just what it lacks.
  const double margin = (nameWidth - name_->textField().textWidth()) / 2;
  const double shift = besideRibbon_ ? std::max(0.0, nameBesideBadge - margin) : 0;
  name_->setX((Width - nameWidth) / 2 + shift);
}

void ShopCell::onDispose() {
  if (stamp_) juggler().removeTweens(stamp_);
  name_ = nullptr;
  price_ = nullptr;
  cover_ = nullptr;
  stamp_ = nullptr;
  badge_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor
