/*
 * Dresses a pop-up that it holds by reference, adding the parts straight to that pop-up as its
 * children. The frame itself keeps only the two clips, so that stop can dispose of them. The
 * pop-up has to call stop when it is disposed, as LevelUpTip does before its base class's own
 * clean-up.
 */
#include "ui/prompts/GrowthFrame.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "ui/prompts/ComparisonLab.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::prompts {
namespace {

constexpr double clipX = GrowthFrame::Width / 2;
constexpr double clipY = -2;
constexpr double rowX = 30;
constexpr double rowGap = 45;

}  // namespace

void GrowthFrame::addBackground(double height) {
  const auto plate = Res::getScale9Image("ui/ui", "challenge_level_bg");
  plate->place({.width = Width, .height = height});
  // Index 0 puts the plate at the back even if other parts were added before it.
  tip_.addChildAt(plate, 0);
}

Ref<GameImageButton> GrowthFrame::addCloseButton() {
  const auto close = tip_.add<GameImageButton>({.x = 390, .y = -20});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, &tip_,
            [tip = &tip_] { Global::windowMgr()->removePopUp(Ref<DisplayObject>(tip), true); });
  return close;
}

void GrowthFrame::addGlow() {
  glow_ = tip_.addChild({.x = clipX, .y = clipY, .touchable = false},
                        Res::getMovieClip("ui/guang2", "guang2"));
  juggler().add(glow_);
}

void GrowthFrame::addTitle(const std::string& pack, const std::string& clip, bool drops) {
  if (drops) {
    // This clip is left to playOnce, while the one that stays is put on the juggler below.
    title_ = tip_.addChild({.x = clipX, .y = clipY}, playOnce(pack, clip));
    return;
  }
  title_ =
      tip_.addChild({.x = clipX, .y = clipY, .touchable = false}, Res::getMovieClip(pack, clip));
  title_->setCompleteCB({title_, [] {}});
  juggler().add(title_);
}

// With `top` at 70, rows 0 to 3 lie at 70, 115, 160 and 205, and rows 0 and 2 are tinted. The
// caller still has to call init to fill the row.
Ref<ComparisonLab> GrowthFrame::addRow(int index, double top, Rgb tint) {
  const auto row = tip_.add<ComparisonLab>({.x = rowX, .y = top + index * rowGap});
  if (index % 2 == 0) row->setbackground(tint);
  return row;
}

void GrowthFrame::stop() {
  disposeAndReset(glow_);
  disposeAndReset(title_);
}

}  // namespace pelor::ui::prompts
