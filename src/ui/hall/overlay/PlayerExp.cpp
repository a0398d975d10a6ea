/*
 * Loads the bar's picture, then cuts it to the experience share and writes the numbers over it;
 * values that arrive earlier are stored and drawn by onLoaded.
 */
#include "ui/hall/overlay/PlayerExp.h"

#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/bars/CutPicture.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::hall {

void PlayerExp::onCreate() {
  Sprite::onCreate();
  load_.image("hall/exp_bar", {this, &PlayerExp::onLoaded});
}

void PlayerExp::onLoaded(const Ref<Texture>& texture) {
  bar_ = make<Image>(texture);
  // Taken before the first cut, as update needs the uncut width every time.
  fullWidth_ = bar_->width();
  addChildAt(bar_, 0);
  label_ = add<GameLabel>(
      {.y = -4, .width = fullWidth_}, "",
      LabelStyle{
          .color = kWhite, .size = 15, .filter = FilterType::Outline, .align = TextAlign::Center});
  update();
}

void PlayerExp::setValue(int current, int maximum) {
  current_ = current;
  maximum_ = maximum;
  update();
}

std::string PlayerExp::valueText() const {
  if (Global::dataMgr()->player()->Level >= Player::PlayerMaxLevel) return "0/0";
  return std::to_string(current_) + "/" + std::to_string(maximum_);
}

// Does nothing until the picture has loaded. A maximum of 0 counts as an empty bar, which avoids
// dividing by zero; 150 of 600 gives 0.25. At the highest level only the text changes to "0/0".
void PlayerExp::update() {
  if (!bar_) return;
  const double ratio = maximum_ > 0 ? static_cast<double>(current_) / maximum_ : 0;
  cutPicture(*bar_, fullWidth_, limitedFraction(ratio));
  label_->setText(valueText());
}

void PlayerExp::onDispose() {
  load_.cancel();
  bar_ = nullptr;
  label_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::hall
