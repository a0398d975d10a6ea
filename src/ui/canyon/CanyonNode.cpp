/*
 * Draws one square from its sheet row and the player's record. The row has to be set first, since
 * without it nothing is drawn; after that the square can be redrawn whenever the record changes,
 * each time replacing its clip.
 */
#include "ui/canyon/CanyonNode.h"

#include <algorithm>
#include <string>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"

namespace pelor::ui::canyon {

void CanyonNode::init(Row<SheetCanyonLevelData> row) {
  row_ = row;
  if (row_) setPosition(row_->BoxPosX, row_->BoxPosY);
}

void CanyonNode::updata() {
  if (clip_) {
    // The old clip leaves its jugglers before it is disposed, so none goes on advancing it.
    clip_->leaveJugglers();
    disposeAndReset(clip_);
  }
  if (!row_) return;
  if (type() == MonsterIcon) {
    clip_ = Res::getMovieClip("role/combat/2015", "Stand");
    clip_->setScaleX(-1);
    juggler().add(clip_);
  } else {
    const auto& passed = Global::dataMgr()->player()->CanyonPassLevel;
    // A passed square of type 3 shows box_3_open, one not yet reached box_3.
    const bool opened = std::ranges::find(passed, id()) != passed.end();
    clip_ =
        Res::getMovieClip("ui/cayonbox", "box_" + std::to_string(type()) + (opened ? "_open" : ""));
  }
  clip_->setTouchable(false);
  addChild(clip_);
}

void CanyonNode::onDispose() {
  if (clip_) clip_->leaveJugglers();
  clip_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::canyon
