/*
 * Builds one tappable picture, sends its tap to a window, and keeps a red dot over it in step with
 * the prompt rules. init stores both ids first because the other methods read them, then puts up
 * the control, offers it to the guide and sets the dot. The control sits at child index 0, so it
 * can be swapped later while the dot stays on top. Model events and one delayed call both end in
 * evaluate, which asks MenuPrompt afresh each time.
 */
#include "ui/hall/overlay/ActivityButton.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/prompts/MenuPrompt.h"
#include "game/records/Player.h"
#include "game/services/Setting.h"
#include "ui/prompts/GameNoticeContent.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/StoryDialogues.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::hall {
namespace {

using Ids = WindowIds;

/// The event after which each window's rule is evaluated again.
std::optional<EventType> ruleEvent(int actionId) {
  switch (actionId) {
    case Ids::WINDOW_DAY_ACTIVITY:
      return GameEvent::UPDATA_DAILYACTIVITY_LIST;
    case Ids::WINDOW_GAMEBLEPARTNER:
      return GameEvent::UPDATE_GAMBLE;
    case Ids::WINDOW_ARENALAYER:
      return GameEvent::DATA_JJC_ARENAMSG;
    case Ids::WINDOW_LOGINREWARD_LAYER:
      return GameEvent::UPDATE_SIGN;
    case Ids::WINDOW_WONDERFUL:
      return GameEvent::ACTIVITY_UPDATE;
    case Ids::WINDOW_SEVENLOGINREWARD_LAYER:
      return GameEvent::UPDATE_SENVENLOGINSTATE;
    default:
      return std::nullopt;
  }
}

/// The windows whose dot follows a rule; the account binding always wears one.
bool hasRule(int actionId) {
  // The growth fund has a rule but no event, so its dot is decided once in init and then stays as
  // it is.
  return actionId == Ids::WINDOW_GROWTHFUND || ruleEvent(actionId).has_value();
}

}  // namespace

void ActivityButton::init(int actionId, int imgId) {
  actionId_ = actionId;
  imgId_ = imgId;
  const auto activities = Global::activityMgr();
  if (imgId == Ids::WINDOW_WONDERFUL && activities && activities->isWonderful()) {
    showAttention();
    activities->on(GameEvent::ActivityNewActivate, this, &ActivityButton::onNewActivate);
  } else {
    showPlain();
  }
  registerGuide();
  if (actionId == Ids::WINDOW_BOUND_ACCOUNT) {
    showTalent(true);
  } else if (hasRule(actionId)) {
    // Listening alone would leave the dot off until the first event, so the rule is also evaluated
    // once right away.
    listenForRule();
    evaluate();
  }
}

void ActivityButton::showPlain() {
  // An empty clip_ marks the button as plain, and onNewActivate relies on that to swap only once.
  disposeAndReset(clip_);
  if (button_) button_->dispose();
  const auto button = make<GameImageButton>();
  button->setUrl("hall/" + std::to_string(imgId_));
  if (imgId_ == 102) button->setSound("jjc");
  button->on(Event::Triggered, this, &ActivityButton::onTap);
  button_ = button;
  addChildAt(button_, 0);
}

void ActivityButton::showAttention() {
  const auto holder = make<SpriteButton>();
  const auto picture = holder->add<GameImageButton>();
  picture->setUrl("hall/" + std::to_string(imgId_));
  // The clip takes no touches, so a tap on the animation belongs to the holder, whose handler
  // opens the window.
  clip_ =
      holder->addChild({.touchable = false}, Res::getMovieClip("ui/wonder_icon", "first_vipbtn"));
  juggler().add(clip_);
  holder->on(Event::Triggered, this, &ActivityButton::onTap);
  button_ = holder;
  addChildAt(button_, 0);
}

void ActivityButton::onNewActivate() {
  // The event may come while isWonderful still holds; the animation then stays and the listener
  // waits for the next event.
  if (Global::activityMgr()->isWonderful() || !clip_) return;
  Global::activityMgr()->off(GameEvent::ActivityNewActivate, this);
  showPlain();
  // showPlain has disposed the control that was there before, so the guide has to be offered the
  // new one.
  registerGuide();
}

void ActivityButton::registerGuide() {
  switch (imgId_) {
    case 101:
      // The story that leads up to the first hero gamble, and then the guide points at it.
      if (Global::dataMgr()->player()->NewbieGuideStep == 5) {
        // The callback reads button_ when it runs, not now, so a control swapped in the meantime
        // is the one offered.
        playStoryDialogue(20001, {this, [this] { offerToGuide(button_, {6}); }});
      }
      break;
    case 102:
      offerToGuide(button_, {80, 132});
      break;
    case 103:
      offerToGuide(button_, {88, 142, 145, 155});
      break;
    case 104:
      offerToGuide(button_, {107});
      break;
    default:
      break;
  }
}

void ActivityButton::listenForRule() {
  if (const auto event = ruleEvent(actionId_)) {
    Global::dataMgr()->on(*event, this, &ActivityButton::evaluate);
  }
}

void ActivityButton::evaluate() {
  const bool shows = MenuPrompt::havePromptByWindowId(actionId_);
  showTalent(shows);
  if (actionId_ != Ids::WINDOW_GAMEBLEPARTNER) return;
  if (shows) {
    // The dot is up, so a pending check has nothing left to find out. Clearing the flag lets the
    // next cool-down schedule its own.
    disposeAndReset(gambleCheck_);
    gambleCheckScheduled_ = false;
  } else {
    scheduleGambleCheck();
  }
}

void ActivityButton::scheduleGambleCheck() {
  // The flag stays set after the check has run. If that check still finds no prompt, evaluate
  // comes back here and stops; otherwise waits of 0 would schedule check after check.
  if (std::exchange(gambleCheckScheduled_, true)) return;
  // Counted from the whole second that has begun, so that the check never comes before the end.
  const double wait =
      Global::dataMgr()->player()->GambleFreeGoldCDTime - std::trunc(Common::nowSeconds());
  // With a cool-down ending at 1000 and a clock of 990.7, the wait is 1000 - 990 = 10 s and the
  // check falls at 1000.7. An end already past gives a negative wait, which is raised to 0.
  gambleCheck_ = juggler().delayCall({this, &ActivityButton::evaluate}, std::max(wait, 0.0));
}

void ActivityButton::showTalent(bool shows) {
  if (!shows) return disposeAndReset(talent_);
  // A second call with true keeps the image that is there instead of stacking another on it.
  if (talent_) return;
  talent_ = addChild({.x = 35, .y = -5, .touchable = false}, Res::getImage("hall/talent"));
}

void ActivityButton::onTap() {
  const auto windows = Global::windowMgr();
  switch (actionId_) {
    case Ids::WINDOW_ARENALAYER:
      // If either of the two other windows is open to the player, the tap leads to the entry
      // window; with both closed it goes straight to the arena.
      windows->open(Common::IsActionOpen(Ids::WINDOW_LADDERTEAMLAYER) ||
                            Common::IsActionOpen(Ids::WINDOW_KINGCOMBATLAYER)
                        ? Ids::WINDOW_ENTERLAYER
                        : Ids::WINDOW_ARENALAYER);
      break;
    case Ids::WINDOW_CHALLENGE:
      windows->open(Common::IsActionOpen(Ids::WINDOW_MINERALLAYER)
                        ? Ids::WINDOW_CHALLENGE_CLASSIFICATION
                        : Ids::WINDOW_CHALLENGE);
      break;
    case Ids::WIDNOW_NOTICE:
      if (Common::IsActionOpen(Ids::WIDNOW_NOTICE)) {
        // The texts are read at the tap, so the popup shows the notice as it stands then.
        windows->popUp(make<prompts::GameNoticeContent>(Setting::noticeTitle, Setting::noticeText));
      }
      break;
    default:
      windows->open(actionId_);
      break;
  }
}

void ActivityButton::onDispose() {
  gambleCheck_ = nullptr;
  clip_ = nullptr;
  talent_ = nullptr;
  button_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::hall
