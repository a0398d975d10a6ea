/*
 * Fills the pop-up as it enters the stage: a sound, then background, light, one-shot level clip
 * and the text naming the piece, stacked in that order from back to front, before the base class's
 * handler runs.
 */
#include "ui/toolkit/popups/UpdateEquipSuccess.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/records/PlayerEquipmentDB.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

void UpdateEquipSuccess::addToStageHandler() {
  Res::playSound("sound/ui/upgrade_quality");
  addChild({.width = width(), .height = height()},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  // The clip plays only while a juggler advances it.
  juggler().add(
      addChild({.x = width() / 2, .touchable = false}, Res::getMovieClip("ui/guang2", "guang2")));
  addChild({.x = width() / 2}, playOnce("ui/update_level", "update_level"));

  // The name carries its own colour, which is why the label below is set to html.
  const std::string name =
      Common::setColorToString(equipdb_ ? equipdb_->name() : "?", AssetsPack::LABEL_GREEN, 18);
  add<GameLabel>({.x = 30, .y = 110, .width = width() - 60},
                 Common::Substitute(Lang::Equip_EatGetExpSuccess(), name),
                 LabelStyle{.size = 18, .align = TextAlign::Center, .html = true, .wrap = true});
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

}  // namespace pelor
