/*
 * Builds the notice of a shop's temporary opening from its market record and carries out its two
 * buttons. The record gives the type, which picks the name, the picture and the keeper to walk to,
 * and the closing time, which becomes the time left. The content is put together in
 * `addToStageHandler`, which also starts the glow on the juggler, and `onDispose` takes the glow
 * off again.
 */
#include "ui/shop/ShopOpenPane.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/records/MarketStateDB.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::shop {
namespace {

// Keepers are the ids handed to `walkToNpcInItsCity`. `goNow` uses 0 for a shop without a keeper,
// so neither id may become 0.
constexpr int mysticalKeeper = 11;
constexpr int gemKeeper = 8;
/// The shop's card picture, about 170 × 190, stands near the top over its glow; the lines and
/// buttons follow below it.
constexpr double pictureTop = 12;
constexpr double pictureHalfWidth = 85;
// The glow's centre is half the picture's height of 190 below its top: 12 + 95 = 107.
constexpr double glowY = pictureTop + 95;
constexpr double nameY = 206;
constexpr double tipY = 230;

}  // namespace

ShopOpenPane::ShopOpenPane(Ref<MarketStateDB> market)
    : ScaleDisplayObjectAnimatable(Width, Height), market_(std::move(market)) {}

ShopOpenPane::~ShopOpenPane() = default;

std::string ShopOpenPane::nameOf(int type) {
  switch (type) {
    case Enums::ShopType_Money:
      return Lang::Common_Shop();
    case Enums::ShopType_Mystical:
      return Lang::Mystical_Shop();
    case Enums::ShopType_Expedition:
      return Lang::Combat_Shop();
    case Enums::ShopType_Arena:
      return Lang::Arena_Shop();
    case Enums::ShopType_Gem:
      return Lang::Gem_Shop();
    default:
      return {};
  }
}

std::string ShopOpenPane::timeLeft(double closeTime) {
  // The fraction of a second is dropped before the test, so 90.7 seconds left count as 90, and
  // both 0.4 and a time already past count as 0.
  const double left = std::trunc(closeTime - Common::nowSeconds());
  // The cap comes before the cast because a double beyond the range of int has no defined
  // conversion; 2e9 still fits in 32 bits.
  return Common::formatLargestUnit(left <= 0 ? 0 : static_cast<int>(std::min(left, 2e9)));
}

void ShopOpenPane::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  // Without a record the type is 0 and, further down, the closing time is 0 too, which `timeLeft`
  // writes as no time left.
  const int type = market_ ? market_->Type.value() : 0;
  const std::string name = nameOf(type);
  glow_ = addChild({.x = Width / 2, .y = glowY, .scale = 0.5, .touchable = false},
                   Res::getMovieClip("ui/slguang", "slguang"));
  // The clip may be missing, so it is tested here and again in `onDispose`, which must undo this
  // registration.
  if (glow_) juggler().add(glow_);
  const auto picture =
      addChild({.touchable = false}, Common::gameImage("shops/" + std::to_string(type)));
  picture->setPosition(Width / 2 - pictureHalfWidth, pictureTop);
  add<GameLabel>(
      {.y = nameY, .width = Width}, name + Lang::Open_At_Time(),
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16, .align = TextAlign::Center});
  const auto yellow = [](const std::string& text) {
    return Common::setColorToString(text, AssetsPack::LABEL_YELLOW, 12);
  };
  // Worked out once: the text does not count down while the notice stays open.
  const std::string left = timeLeft(market_ ? market_->MarketCloseTime.value() : 0);
  add<GameLabel>(
      {.x = (Width - 310) / 2, .y = tipY, .width = 310},
      Common::Substitute(Lang::Charge_Tip(), yellow(Lang::Shop_Interface()), yellow(name), name,
                         yellow(left)),
      LabelStyle{.color = AssetsPack::LABEL_LIGHTBROWN, .size = 12, .html = true, .wrap = true});
  const auto later = add<GameButton>({.x = 40, .y = Height - 56, .width = 110}, Lang::Go_After());
  later->on(Event::Triggered, this,
            [this] { Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true); });
  WayOut::mark(*later);
  const auto now =
      add<GameButton>({.x = Width - 150, .y = Height - 56, .width = 110}, Lang::Go_Now());
  now->on(Event::Triggered, this, &ShopOpenPane::goNow);
  startOpen();
}

void ShopOpenPane::goNow() {
  // Type and keeper are settled before anything closes, since the calls below take away the window
  // and then this notice.
  const int type = market_ ? market_->Type.value() : 0;
  const int keeper = type == Enums::ShopType_Mystical ? mysticalKeeper
                     : type == Enums::ShopType_Gem    ? gemKeeper
                                                      : 0;
  Global::windowMgr()->closeWindow();
  // The town may come back in the other city, where the fight or sweep was left from.
  if (const auto director = Global::sceneMgr(); director && keeper)
    director->walkToNpcInItsCity(keeper);
  // This comes last because the notice is itself among the pop-ups removed; nothing after it may
  // use the members.
  PopUpManager::removeAll();
}

void ShopOpenPane::onDispose() {
  // The glow leaves the juggler before the base class disposes of the pane, so that the juggler
  // does not go on advancing a clip whose pane is gone.
  if (glow_) juggler().remove(glow_);
  glow_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::shop
