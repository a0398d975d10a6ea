/*
 * Fills the speech bubble from a step's row, then slides and fades it in. `init` may be called
 * again, as it clears the children and any running tween first.
 */
#include "ui/guide/HelpLabel.h"

#include <string>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/sheets/SheetHelpData.h"
#include "ui/guide/GuideActions.h"
#include "ui/guide/HelpArrow.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::guide {

void HelpLabel::init(const Row<SheetHelpData>& row) {
  disposeChildren();
  const bool facesRight = row->DescDirection == 0;
  addChild({.touchable = false},
           Res::getMovieClip("ui/help", "desc_" + std::to_string(row->DescDirection)));

  const auto text = add<GameLabel>(
      {.x = facesRight ? 140.0 : 30.0, .width = 200, .touchable = false}, row->Desc,
      LabelStyle{.color = kWhite, .size = 16, .filter = FilterType::Outline, .wrap = true});
  text->validate();
  // Centres the text in its band, once validated: 40 high, it starts at 88 + 18 = 106.
  text->setY(kBandY + (kBandHeight - text->height()) / 2);

  if (npcOf(row->ActionId)) {
    addChild({.x = facesRight ? 350.0 : -70.0, .y = 95, .touchable = false},
             Res::getImage("images/go"));
    const auto pointer =
        add<HelpArrow>({.x = facesRight ? 400.0 : -18.0, .y = 120}, row->Direction);
    // Passed on as the bubble's own event, which is what `GuidePane` listens for.
    pointer->on(Event::Triggered, this, [this] { dispatch(Event::Triggered); });
  }

  // `DescY` counts upwards from the bottom: 100 on a screen 640 high gives 385.
  const double y = designArea().height - row->DescY - 155;
  setPosition(row->DescX - 100, y);
  setAlpha(0);
  juggler().removeTweens(Ref<Object>(this));
  juggler().tween(Ref<Object>(this), 0.5).xTo(row->DescX).fadeTo(1);
}

}  // namespace pelor::ui::guide
