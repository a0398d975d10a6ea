/*
 * Fills one column of mount properties: onCreate builds the title and an empty container, and each
 * setLevel call clears that container and rebuilds it from the sheet rows of the level. The
 * container is made in onCreate, so setLevel must come after it.
 */
#include "ui/mount/MountProp.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPropTypeData.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::mount {
namespace {

// Four rows end above the middle of the screen, where the toast of each feed stands.
constexpr double rowGap = 26;
constexpr double firstRow = 28;

}  // namespace

void MountProp::onCreate() {
  SpritePane::onCreate();
  add<GameLabel>({.width = Width}, title_,
                 LabelStyle{.color = AssetsPack::TITLE, .size = 18, .align = TextAlign::Center});
  rows_ = add<Sprite>({.x = (Width - 160) / 2, .y = firstRow});
}

void MountProp::setLevel(int level) {
  rows_->disposeChildren();
  // Rows are 25 high and 26 apart, so they start at 0, 26, 52 and so on. The offset also tells
  // whether there was a row: it is still 0 only when the sheet gave none.
  double y = 0;
  for (const auto row : SheetMountPropData::findByMountId(level)) {
    rows_->add<MountPropCell>({.y = y}, row->PropId, row->PropValue);
    y += rowGap;
  }
  if (y == 0) {
    rows_->add<GameLabel>({.width = 160}, Lang::Mount_Desc4(),
                          LabelStyle{.color = AssetsPack::LABEL_ORANGE,
                                     .size = AssetsPack::lable_size3,
                                     .align = TextAlign::Center,
                                     .wrap = true});
  }
}

void MountPropCell::onCreate() {
  SpritePane::onCreate();
  addChild({.width = 160, .height = 25, .alpha = 0.3, .touchable = false},
           Res::getImage("images/shadow"));
  // An unknown property still gets its row, with an empty name before the colon.
  const auto type = SheetPropTypeData::findByPK(propId_);
  add<TitleLabel>({.x = 8, .y = 3}, (type ? type->Name : std::string()) + ": ",
                  std::to_string(value_));
}

}  // namespace pelor::ui::mount
