/*
 * Lays out a small notice with two buttons when the pane comes on stage, and adds its picture once
 * that has loaded. The text and buttons don't wait for the picture, which onPicture() later slips
 * in beneath them. Both buttons lead out: one removes the pane, the other goes through the window
 * manager.
 */
#include "ui/market/BlackMarketOpenPane.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "ui/market/BackMarketDate.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::market {
namespace {

constexpr Rgb tipColor = 0xE5BD7C;
constexpr Rgb timeColor = 0x00F6FF;
constexpr double tipWidth = 310;
constexpr double buttonsY = 265;

}  // namespace

std::string BlackMarketOpenPane::timeLeft(int seconds) {
  return Common::formatLargestUnit(seconds);
}

void BlackMarketOpenPane::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  add<GameLabel>(
      {.x = (Width - 200) / 2, .y = 180, .width = 200},
      Lang::Black_Market_Shop() + Lang::Open_At_Time(),
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16, .align = TextAlign::Center});
  // The colour is written into the text as markup, which is why the label below is an html one;
  // only the time gets it, the rest keeps tipColor.
  const std::string left =
      Common::setColorToString(timeLeft(BackMarketDate::remainingTime()), timeColor);
  add<GameLabel>({.x = (Width - tipWidth) / 2 + 5, .y = 215, .width = tipWidth},
                 Common::Substitute(Lang::BlackMarket_tip(), left),
                 LabelStyle{.color = tipColor, .size = 12, .html = true, .wrap = true});
  later_ = add<GameButton>({.x = 60, .y = buttonsY}, Lang::Go_After());
  later_->on(Event::Triggered, this, &BlackMarketOpenPane::remove);
  WayOut::mark(*later_);
  go_ = add<GameButton>({.x = 190, .y = buttonsY}, Lang::Go_Now());
  go_->on(Event::Triggered, this, &BlackMarketOpenPane::onGo);
  load_.image("images/blackmarket", {this, &BlackMarketOpenPane::onPicture});
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

void BlackMarketOpenPane::onPicture(const Ref<Texture>& picture) {
  const auto image = make<Image>(picture);
  image->setTouchable(false);
  glow_ = Res::getMovieClip("ui/slguang", "slguang");
  if (glow_) {
    glow_->setScale(0.5);
    glow_->setTouchable(false);
    // Index 0 is the panel, so 1 puts the glow over it and under the labels and buttons; the
    // picture then goes to 2, or to 1 when there is no glow.
    addChildAt(glow_, 1);
    // The picture's top is at 10, so its middle is half its height further down: 90 for a picture
    // 160 high.
    glow_->setPosition(Width / 2, 10 + image->height() / 2);
    juggler().add(glow_);
  }
  addChildAt(image, glow_ ? 2 : 1);
  image->setPosition((Width - image->width()) / 2, 10);
}

void BlackMarketOpenPane::onGo() {
  // The market is opened first; clearing the pop-ups can take this pane with it, and nothing of
  // the pane is used afterwards.
  Global::windowMgr()->open(WindowIds::WINDOW_MARKET_LAYER);
  PopUpManager::removeAll();
}

void BlackMarketOpenPane::onDispose() {
  load_.cancel();
  disposeAndReset(glow_);
  later_ = nullptr;
  go_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::market
