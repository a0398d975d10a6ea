/*
 * Builds a tip whose height follows its wrapped text, once, when it first goes on stage. The size
 * must be reported before the base handler runs, so the building comes first and the base call
 * last.
 */
#include "ui/guild/GuildContributePane.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::guild {

void GuildContributePane::addToStageHandler() {
  if (!built_) {
    built_ = true;
    // The text shows tenths: a contribution of 1239 reads as 123.
    const int contribution = Global::dataMgr()->player()->GuildContribution;
    const auto background = addChild({.width = Width, .height = 60, .touchable = false},
                                     Res::getScale9Image("ui/ui", "create_guild"));
    const auto text =
        add<GameLabel>({.x = 20, .y = 25, .width = Width - 40},
                       Common::Substitute(Lang::GuildContributeMsg(), shown(contribution)),
                       LabelStyle{.color = kWhite, .size = 16, .wrap = true});
    // Lays the text out now, so that the height read next is that of the wrapped lines. A text 40
    // high gives a background of 90, with 25 above and 25 below.
    text->validate();
    const double height = text->height() + 50;
    background->setHeight(height);
    setReportedSize({Width, height});
  }
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

}  // namespace pelor::ui::guild
