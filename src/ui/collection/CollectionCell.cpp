/*
 * Draws one row of the newbie book from the item the list hands it: a sheet row becomes a full
 * entry, a bare int the locked preview. A commit first stops the ring of the item before, then
 * sets picture, texts and colours, with the name laid out last because its place depends on the
 * level's width. The background follows the selection instead of the data and is replaced on its
 * own, beneath the other children.
 */
#include "ui/collection/CollectionCell.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetNewbieBooksData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::collection {
namespace {

constexpr double pictureSide = 60;
constexpr double textX = 80;
constexpr double rightPadding = 8;
constexpr double nameGap = 12;
constexpr int nameSize = 15;
constexpr int smallestNameSize = 11;

/// "Chapter-Level" for a level of the campaign, or "" for one that the sheets lack.
std::string placeOf(int levelId) {
  const auto level = SheetDungeonLevelData::findByPK(levelId);
  if (!level) return "";
  const auto chapter = SheetDungeonData::findByPK(level->DungeonId);
  // A level whose chapter is missing still shows its own name: a level named 3 gives "-3".
  return (chapter ? chapter->Name : "") + "-" + level->Name;
}

}  // namespace

void CollectionCell::initialize() {
  setSize(Width, Height);
  showBackground(false);
  level_ = add<GameLabel>({.x = textX, .y = 6, .touchable = false}, "", LabelStyle{.size = 15});
  name_ = add<GameLabel>({.x = textX + 70, .y = 6, .touchable = false}, "",
                         LabelStyle{.size = nameSize});
  intro_ = add<GameLabel>({.x = textX, .y = 34, .width = Width - textX - 6, .touchable = false}, "",
                          LabelStyle{.size = 14});
}

void CollectionCell::commitData() {
  // This comes before the early returns below, so a cell that turned for one item does not keep
  // its ring for the next.
  stopTurning();
  if (const auto preview = data().tryAs<int>()) {
    setTouchable(false);
    showPicture(*preview);
    level_->setText("?" + Lang::Level());
    name_->setText(
        "??????"
        "-"
        "??????");
    intro_->setText("???????");
    layOutName();
    for (const auto& label : {level_, name_, intro_}) label->setColor(greyColor);
    return;
  }
  // The cell may have shown the preview before, which switched touches off.
  setTouchable(true);
  const auto entry = data().tryAs<Row<SheetNewbieBooksData>>().value_or(nullptr);
  if (!entry) return;
  showPicture(entry->ID);
  level_->setText(std::to_string(entry->Level) + Lang::Level());
  name_->setText(placeOf(entry->LevelId));
  intro_->setText(entry->Intro);
  layOutName();
  if (index() != 0) {
    for (const auto& label : {level_, name_, intro_}) label->setColor(greyColor);
    return;
  }
  intro_->setColor(introColor);
  const bool reached = Global::dataMgr()->player()->MaxNormalDungeonId >= entry->LevelId;
  level_->setColor(reached ? reachedColor : unreachedColor);
  name_->setColor(reached ? reachedColor : unreachedColor);
  if (!reached) return;
  // A missing clip leaves the cell without a ring. The ring's origin sits at the middle of the
  // picture: 8 + 30 = 38 across and 7 + 30 = 37 down.
  if ((turning_ = Res::getMovieClip("ui/zhuanzhuan", "zhuanzhuan"))) {
    addChild({.x = 8 + pictureSide / 2, .y = 7 + pictureSide / 2, .scale = 0.8, .touchable = false},
             turning_);
    juggler().add(turning_);
  }
}

void CollectionCell::layOutName() {
  // The place follows the level, and a long one takes a smaller font to keep within the cell.
  level_->validate();
  // With a level label 40 wide, the name starts at 80 + 40 + 12 = 132 and has 330 - 132 - 8 = 190
  // to fit in.
  name_->setX(textX + level_->width() + nameGap);
  // Back to full size before fitting, or a size shrunk for an earlier long name could carry over.
  name_->setFontSize(nameSize);
  fitToWidth(*name_, Width - name_->x() - rightPadding, smallestNameSize);
}

void CollectionCell::commitSelection() {
  const auto list = owner();
  // The test on the index keeps a cell without a place in the list from matching a negative
  // selected index.
  showBackground(list && index() >= 0 && list->selectedIndex() == index());
}

void CollectionCell::showBackground(bool selected) {
  if (background_) disposeAndReset(background_);
  const auto skin =
      Res::getScale9Image("ui/main", selected ? "smallcellbg1_select" : "smallcellbg1");
  if (!skin) return;
  background_ = skin;
  background_->place({.width = Width, .height = Height, .touchable = false});
  addChildAt(background_, 0);
}

void CollectionCell::showPicture(int id) {
  if (picture_) disposeAndReset(picture_);
  picture_ = Res::getImage("collection/" + std::to_string(id));
  if (picture_) {
    addChild({.x = 8, .y = 7, .width = pictureSide, .height = pictureSide, .touchable = false},
             picture_);
  }
}

void CollectionCell::stopTurning() {
  if (!turning_) return;
  // The juggler lets go of the clip first, so that it does not go on advancing a disposed one.
  juggler().remove(turning_);
  disposeAndReset(turning_);
}

void CollectionCell::onDispose() {
  stopTurning();
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor::ui::collection
