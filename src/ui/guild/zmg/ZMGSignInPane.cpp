/*
 * Signs the player up for the race and sells two bonuses, one for money and one for gold. Nothing
 * is built until the server's answer reaches onReady(), which stores the figures, calls build()
 * for the fixed parts and redraw() for the rest. Later replies change only the stored state and
 * call redraw() again, so labels and enabled buttons follow from the fields. A bonus goes from
 * inspire(), which asks for consent, to send(), which makes the call; inspiring_ lets only one
 * such call run at a time.
 */
#include "ui/guild/zmg/ZMGSignInPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb countdownColor = 0x00FF00;
constexpr Rgb moneyBonusColor = 0x00F6FF;
constexpr Rgb goldBonusColor = 0xFF0000;
constexpr Rgb priceColor = 0xFFDE00;
constexpr double iconScale = 0.6;
// The band that the might line and the sign-in button stand on, and their row on it. Dark, since
// the gold bonus is written in red.
constexpr double bandY = 76;
constexpr int bandHeight = 52;
constexpr double rowY = bandY + 16;
// The button starts 12 above the text row, at 80 against 92, to fit its height on the band.
constexpr double signInY = bandY + 4;

void showReward(const Ref<IiconBaseData>& reward) {
  if (reward) Global::windowMgr()->toopTip(make<MonsterTooltip>(reward));
}

// A bonus of 0 is written too, as " +0".
std::string bonusText(int bonus, Rgb color) {
  return Common::setColorToString(" +" + std::to_string(bonus), color, 16);
}

}  // namespace

ZMGSignInPane::ZMGSignInPane() : DialogFrame(Width, Height, Lang::ZMG_CombatName()) {}

ZMGSignInPane::~ZMGSignInPane() = default;

void ZMGSignInPane::onCreate() {
  DialogFrame::onCreate();
  Global::rpc()->getZMGReadyInfo().callback(this, &ZMGSignInPane::onReady);
}

void ZMGSignInPane::onReady(int result, int joined, int guildScore, int ownScore, int moneyBonus,
                            int goldBonus) {
  // The reply can come after the pane was closed, so this and the later reply handlers check
  // before touching any child.
  if (isDisposed()) return;
  // Refused, the pane has nothing to show and goes.
  if (result != 0) return leave();
  joined_ = joined != 0;
  guildScore_ = guildScore;
  ownScore_ = ownScore;
  moneyBonus_ = moneyBonus;
  goldBonus_ = goldBonus;
  build();
  redraw();
}

// Runs once, from onReady(). The sign-in button and the player's own might are left to redraw(),
// since they depend on joined_.
void ZMGSignInPane::build() {
  built_ = true;
  countdown_ = add<GameTimeCtlSelf>({.y = 44, .width = Width, .touchable = false},
                                    TimeStyle::Digital, countdownColor);
  countdown_->setFontSize(16);
  countdown_->center();
  countdown_->setTextModle(Common::setColorToString(Lang::ZMG_SignInEnd(), countdownColor, 16));
  countdown_->endTime(Global::zmgMgr()->endTime());

  add<LaceBg>({.x = 20, .y = bandY, .touchable = false}, static_cast<int>(Width - 40), bandHeight,
              AssetsPack::LACEBG_COLOR_DUNE);
  guildPower_ = add<TitleLabel>({.x = 40, .y = rowY, .touchable = false}, Lang::ZMG_GuildPower(),
                                "", TitleLabelStyle{.size = 16});

  addChild({.x = 20, .y = 140, .width = Width - 40, .height = 110, .touchable = false},
           Res::getImage("zmg/signin_bg"));
  // The reward icons start just right of the middle and go 64 to the right for each row of the
  // bundle.
  double x = Width / 2 + 10;
  for (const auto row : SheetRewardData::findByID(GoldRewardBundle)) {
    const auto icon = add<TriggeredIcon>({.x = x, .y = 150});
    icon->setScaleOff(iconScale);
    icon->setData(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
    icon->callBackFun = {this, &showReward};
    x += 64;
  }

  // Makes one column, price and button. The button has no label yet, as redraw() sets it before
  // the pane is first shown with content.
  const auto side = [this](Kind kind, double x) {
    const bool money = kind == Kind::Money;
    add<ResIconLabel>(
        {.x = x, .y = 264, .touchable = false},
        ResourceAmount{
            .type = money ? Enums::eResourceType_Money : Enums::eResourceType_Gold,
            .count = money ? ZMGManager::signInMoneyPrice : ZMGManager::signInGlodPrice});
    const auto button =
        add<GameButton>({.x = x + 96, .y = 258, .width = 150}, "", GameButton::GLODSKIN);
    // `kind` is captured by value, because the handler outlives this call.
    button->on(Event::Triggered, this, [this, kind] { inspire(kind); });
    return button;
  };
  money_ = side(Kind::Money, 30);
  gold_ = side(Kind::Gold, Width / 2 + 10);
}

// May be called after any change of state: it creates or removes only what the current state
// differs in.
void ZMGSignInPane::redraw() {
  if (!built_) return;
  // The order of the cases matters: who hasn't joined is told to join first, a bonus already held
  // shows as taken, and only then does the offer appear, greyed out if the server has refused it.
  const auto setButton = [this](const Ref<GameButton>& button, int bonus, bool refused,
                                std::string offer) {
    if (!joined_) {
      button->setLabel(Lang::ZMG_JoinMsg());
      button->setEnabled(false);
    } else if (bonus != 0) {
      button->setLabel(Lang::ZMG_Inspireed());
      button->setEnabled(false);
    } else {
      button->setLabel(std::move(offer));
      button->setEnabled(!refused);
    }
  };
  setButton(money_, moneyBonus_, moneyRefused_, Lang::ZMG_MoneyInspire());
  setButton(gold_, goldBonus_, goldRefused_, Lang::ZMG_GoldInspire());
  guildPower_->setValue(std::to_string(guildScore_));
  if (!joined_) {
    if (!signIn_) {
      signIn_ =
          add<GameButton>({.x = Width - 200, .y = signInY, .width = 150}, Lang::ZMG_JoinCombat());
      signIn_->on(Event::Triggered, this, &ZMGSignInPane::onSignIn);
    }
    // Brings the button back after a refused sign-in, as onSignIn() disabled it.
    signIn_->setEnabled(true);
    return;
  }
  // Once joined, the button makes room for the player's own might on the same band.
  if (signIn_) {
    signIn_->dispose();
    signIn_ = nullptr;
  }
  if (!myPower_) {
    myPower_ =
        add<TitleLabel>({.x = Width / 2 + 10, .y = rowY, .touchable = false}, Lang::ZMG_MyPower(),
                        "", TitleLabelStyle{.size = 16, .isHtml = true});
  }
  // With a score of 1200, a money bonus of 5 and no gold bonus this reads "1200 +5 +0", each bonus
  // in its own colour.
  myPower_->setValue(std::to_string(ownScore_) + bonusText(moneyBonus_, moneyBonusColor) +
                     bonusText(goldBonus_, goldBonusColor));
}

void ZMGSignInPane::onSignIn() {
  if (signingIn_.isBusy()) return;
  // Disabled until the reply; redraw() then either removes the button or enables it again.
  signIn_->setEnabled(false);
  signingIn_.hold(Global::rpc()->ZMGSignIn()).callback(this, [this](int result) {
    if (isDisposed()) return;
    if (result == 0) joined_ = true;
    redraw();
  });
}

// Only asks, with the price in the question. Nothing is sent or disabled before the player agrees,
// so a "no" leaves the pane as it was.
void ZMGSignInPane::inspire(Kind kind) {
  if (inspiring_.isBusy()) return;
  const bool money = kind == Kind::Money;
  const std::string cost = Common::setColorToString(
      money ? Common::Substitute(Lang::SomeMoney(), ZMGManager::signInMoneyPrice)
            : Common::Substitute(Lang::SomeGold(), ZMGManager::signInGlodPrice),
      priceColor, 16);
  Global::windowMgr()->confirmMsg(Common::Substitute(Lang::ZMG_SureJoinMsg(), cost),
                                  {this, [this, kind](bool yes) {
                                     // The pane may have been closed while the question was open.
                                     if (yes && !isDisposed()) send(kind);
                                   }});
}

void ZMGSignInPane::send(Kind kind) {
  // Checked again, since another bonus call may have started between the question and its answer.
  if (inspiring_.isBusy()) return;
  const bool money = kind == Kind::Money;
  // Tested at the moment of sending, as the player's means may have changed meanwhile. On a
  // shortage the button stays enabled for another try.
  if (money ? !Common::isEnoughMoney(ZMGManager::signInMoneyPrice)
            : !Common::isEnoughGlod(ZMGManager::signInGlodPrice))
    return;
  (money ? money_ : gold_)->setEnabled(false);
  if (money) {
    inspiring_.hold(Global::rpc()->ZMGInspireMoney())
        .callback(this, [this](int result, int guildScore, int bonus) {
          if (isDisposed()) return;
          if (result != 0) {
            // The flag isn't cleared again, so after one refusal this button stays disabled as
            // long as the pane lives.
            moneyRefused_ = true;
          } else {
            // The reply brings the guild's new might and the bonus. The player's own base score
            // stays, as redraw() writes the bonus beside it.
            guildScore_ = guildScore;
            moneyBonus_ = bonus;
          }
          redraw();
        });
    return;
  }
  inspiring_.hold(Global::rpc()->ZMGInspireGold())
      .callback(this, [this](int result, int guildScore, int bonus,
                             const std::optional<RecordList<ResourceDB>>& rewards) {
        if (isDisposed()) return;
        if (result != 0) {
          goldRefused_ = true;
          return redraw();
        }
        guildScore_ = guildScore;
        goldBonus_ = bonus;
        // Gold may also bring rewards; they pop up only if the reply carries a list.
        if (rewards) {
          Global::windowMgr()->popUp(
              make<GetRewardPane>(Lang::ZMG_GoldInspireTitle(), *rewards, false));
        }
        redraw();
      });
}

void ZMGSignInPane::leave() {
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
}

void ZMGSignInPane::onDispose() {
  // Both held calls are let go before the children's references are dropped.
  signingIn_.release();
  inspiring_.release();
  countdown_ = nullptr;
  guildPower_ = nullptr;
  myPower_ = nullptr;
  signIn_ = nullptr;
  money_ = nullptr;
  gold_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::guild
