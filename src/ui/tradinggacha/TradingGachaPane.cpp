/*
 * Shows the event's title, picture and countdown, and leads on to the rules, the boards and the
 * exchange. The event is read once, while the window is built; without one the title is empty and
 * the countdown shows its ended text. The rules open as a tip, while the boards and the exchange
 * open as windows that are handed this pane's id. Closing opens the timed events instead of
 * calling the base class.
 */
#include "ui/tradinggacha/TradingGachaPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/records/TradingGachaDB.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/tradinggacha/TradingGachaCountdown.h"
#include "ui/tradinggacha/TradingGachaRulePane.h"

namespace pelor::ui::tradinggacha {
namespace {

constexpr double buttonsY = 362;
constexpr double buttonWidth = 150;

}  // namespace

TradingGachaPane::TradingGachaPane() : GameWindows(Width, Height) {}

TradingGachaPane::~TradingGachaPane() = default;

void TradingGachaPane::initialize() {
  const auto& gacha = Global::dataMgr()->tradingGachaInfo;
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  add<GameLabel>(
      {.y = 14, .width = Width}, Lang::WonderfulDetails(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 22, .align = TextAlign::Center});
  add<LaceBg>({.x = 20, .y = 50, .touchable = false}, Width - 40, 40);
  title_ = add<GameLabel>({.y = 58, .width = Width}, gacha ? gacha->Title : "",
                          LabelStyle{.size = 18, .align = TextAlign::Center});
  addChild({.x = 20, .y = 100, .touchable = false}, Common::gameImage("tradinggacha/gacha_bg"));
  countdown_ = add<GameTimeCtlSelf>({.x = 40, .y = 320, .touchable = false}, TimeStyle::Digital,
                                    AssetsPack::LABEL_YELLOW);
  countDown(*countdown_, gacha ? gacha->EndTime.value() : 0.0, gacha != nullptr);

  // Gathers the buttons in display order. Their number depends on the event, so they get their
  // positions only in the loop at the end.
  std::vector<Ref<GameButton>> buttons;
  rules_ = buttons.emplace_back(add<GameButton>({.width = buttonWidth}, Lang::Arena_Rules()));
  rules_->on(Event::Triggered, this,
             [] { Global::windowMgr()->toopTip(make<TradingGachaRulePane>()); });
  // One rewarded board is enough for this button. Otherwise rank_ stays null and the row holds two
  // buttons.
  if (gacha && (!gacha->PlayerReward.empty() || !gacha->GuildReward.empty())) {
    rank_ =
        buttons.emplace_back(add<GameButton>({.width = buttonWidth}, Lang::ExamineLimitedRank()));
    rank_->on(Event::Triggered, this, [] {
      Global::windowMgr()->open(WindowIds::WINDOW_TRADINGGAHCARANK, {},
                                {{WindowIds::WINDOW_TRADINGGACHAPANE}});
    });
  }
  exchange_ =
      buttons.emplace_back(add<GameButton>({.width = buttonWidth}, Lang::TradingGacha_title()));
  exchange_->on(Event::Triggered, this, &TradingGachaPane::openExchange);
  // Shares the 600 between the side margins evenly and centres each button in its share. Three
  // buttons get 200 each and stand at x 45, 245 and 445; two get 300 each and stand at 95 and 395.
  const double step = (Width - 40) / static_cast<double>(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->setPosition(20 + step * static_cast<double>(i) + (step - buttonWidth) / 2,
                            buttonsY);
  }
}

// Asks at each tap whether the activity is over, so a hub that has long been open follows the
// model's present answer and not the one from when it was built.
void TradingGachaPane::openExchange() {
  if (Global::dataMgr()->tradingGachaActivityisOver())
    return Global::windowMgr()->showMsg(Lang::Shop_Close());
  Global::windowMgr()->open(WindowIds::WINDOW_TRADINGGACHA, {},
                            {{WindowIds::WINDOW_TRADINGGACHAPANE}});
}

void TradingGachaPane::close() {
  // However the hub was reached, it leads back to the timed events.
  Global::windowMgr()->open(WindowIds::WINDOW_WONDERFUL);
}

void TradingGachaPane::onDispose() {
  title_ = nullptr;
  countdown_ = nullptr;
  rules_ = nullptr;
  rank_ = nullptr;
  exchange_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::tradinggacha
