/*
 * Builds a line of text, coin picture and amount, and then animates it through overlapping tweens
 * that end with its disposal.
 */
#include "ui/recharge/MoneyTextPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Tween.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::recharge {

void MoneyTextPane::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
  setSize(Width, Height);
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "fish_text_bg"));
  const auto text =
      add<GameLabel>({.x = 20, .y = 20}, Common::Substitute(Lang::Fishing_Gain_Money1(), name_),
                     LabelStyle{.color = 0x00FF00, .size = 16, .html = true});
  // The label has to be laid out before its width is read, as the picture and amount are placed
  // after the text's end.
  text->validate();
  const double right = text->x() + text->width() + 10;
  addChild({.x = right, .y = 16, .width = 28, .height = 28}, Res::getImage("images/flymoney"));
  add<GameLabel>({.x = right + 32, .y = 20}, std::to_string(silver_),
                 LabelStyle{.color = kWhite, .size = 16});
  setAlpha(0.5);
}

// Call it once the pane is placed, as the rise is measured from the present y. It brightens for
// 0.1 seconds, rises 95 until 1.4, and fades out from 1.0 to 1.4, when it is disposed.
void MoneyTextPane::play() {
  const Ref<Object> self(this);
  juggler().tween(self, 0.1).fadeTo(1);
  juggler().tween(self, Lifetime - 0.1).delay(0.1).yTo(y() - 95);
  juggler().tween(self, 0.4).delay(1.0).fadeTo(0);
  juggler().delayCall({this, [this] { dispose(); }}, Lifetime);
}

}  // namespace pelor::ui::recharge
