/*
 * Builds the tip when it is added to the stage, from top to bottom. The running height `h` starts
 * below the icon and grows with the property lines. The frame is made last, because only then is
 * the height known, and `startOpen` follows once everything is in place.
 */
#include "ui/toolkit/life/LifeGambleToopTip.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/sheets/SheetLifeData.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/life/LifeStones.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor {
namespace {

constexpr double contentTop = 87;
constexpr Rgb lineColor = 0xE5BD7C;
constexpr Rgb stripColor = 0x57381A;

}  // namespace

LifeGambleToopTip::LifeGambleToopTip(Ref<LifeDB> life)
    : ScaleDisplayObjectAnimatable(Width, 107), life_(std::move(life)) {}

LifeGambleToopTip::~LifeGambleToopTip() = default;

void LifeGambleToopTip::addToStageHandler() {
  // Without a stone nothing is added to it, and the tip ends at 87 + 20 = 107, the height given to
  // the base constructor.
  double h = contentTop;
  if (life_ && life_->Model) {
    const SheetLifeData& row = *life_->Model;
    const auto icon = add<IconBase>({.x = 40, .y = 25, .touchable = false});
    icon->setScaleOff(0.75);
    icon->setData(life_);
    if (!row.Name.empty())
      add<GameLabel>({.x = 113, .y = 30}, row.Name, LabelStyle{.color = kWhite});
    if (isReadable(*life_)) {
      add<GameLabel>({.x = 113, .y = 54}, "Lv." + std::to_string(life_->level()),
                     LabelStyle{.html = true});
    }
    std::vector<std::string> lines;
    if (isReadable(*life_)) {
      if (row.Prop1 != 0)
        lines.push_back(PropTool(row.Prop1).porpName() + ": " +
                        std::to_string(life_->getlifePorpValue(row.PropNum1)));
      if (row.Prop2 != 0)
        lines.push_back(PropTool(row.Prop2).porpName() + ": " +
                        std::to_string(life_->getlifePorpValue(row.PropNum2)));
    }
    if (!lines.empty()) {
      // Added before the labels so that it lies behind them; its height has to wait until they are
      // measured.
      const auto strip = addChild({.x = 10, .y = h}, Common::gameImage("images/hook_bg"));
      strip->setColor(stripColor);
      double y = h + 3;
      for (const auto& line : lines) {
        const auto label = add<GameLabel>({.x = 40, .y = y, .width = 290}, line,
                                          LabelStyle{.color = lineColor, .size = 12, .wrap = true});
        // Lays the wrapped text out now, so that `height()` is right for placing the next line.
        label->validate();
        y += label->height();
      }
      // Two lines of 15 each take `y` from 90 to 120: the strip is then 39 high and reaches from
      // 87 to 126, where `h` goes on.
      strip->place({.x = 10, .y = h, .width = 330, .height = y - h + 6});
      h = y + 6;
    }
  }
  h += 20;
  setReportedSize({Width, h});
  const auto frame = Res::getScale9Image("ui/ui", "challenge_level_bg");
  frame->place({.width = Width, .height = h, .touchable = false});
  // At index 0 the frame lies behind the content added before it.
  addChildAt(frame, 0);
  startOpen();
}

}  // namespace pelor
