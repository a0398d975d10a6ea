/*
 * Draws one prompt as a list row; commitData sets the band, the text and its position anew each
 * time.
 */
#include "ui/prompts/PrompListCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/records/PromptDB.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::prompts {

void PrompListCell::initialize() {
  setSize(Width, Height);
  band_ = Res::getImage("guild/cell_gray_bg");
  band_->place({.width = Width, .height = Height, .touchable = false});
  text_ = add<GameLabel>({.x = 10, .width = 534, .touchable = false}, "",
                         LabelStyle{.html = true, .wrap = true});
}

void PrompListCell::commitData() {
  if (index() % 2 == 0) {
    // Index 0 puts the band behind the text.
    if (band_->parent() != this) addChildAt(band_, 0);
  } else {
    band_->removeFromParent();
  }
  const auto row = SheetErrorCodeData::findByPK(item()->StrId);
  text_->setText(row ? Common::substitutePushed(row->Text, item()->Args) : "");
  // The height is measured after validation, so that it belongs to the new text: one 20 high is
  // placed at y = 20.
  text_->validate();
  text_->setY((Height - text_->height()) / 2);
}

}  // namespace pelor::ui::prompts
