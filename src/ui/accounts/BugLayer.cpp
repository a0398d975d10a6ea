/*
 * Lets the player write and send a bug report, and holds the button back while one is under way or
 * the wait is running. The input passes through three states: the prompt, accepted text, and text
 * being set back by the code itself, which two flags tell apart. send creates the report, onSent
 * takes the answer, and a success starts the countdown that tick ends. A report can outlive the
 * window, so initialize looks for one and takes over its answer.
 */
#include "ui/accounts/BugLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Utf8.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/InputEvents.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/services/BugReport.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::accounts {
namespace {

constexpr Rgb coolDownColor = 0xE9B500;
constexpr double margin = 30;

void toast(const std::string& text) {
  Global::windowMgr()->showMsg(text);
}

}  // namespace

int bugCoolDown(double nowMillis, std::optional<double> lastSentMillis) {
  if (!lastSentMillis) return 0;
  // Whole seconds only: after 30500 milliseconds 30 remain, and after 59999 there is still 1. A
  // clock set back by 5 seconds would give 65, which the clamp turns into 60.
  const double elapsed = std::trunc((nowMillis - *lastSentMillis) / 1000);
  return static_cast<int>(std::clamp(BugLayer::coolDownSeconds - elapsed, 0.0,
                                     static_cast<double>(BugLayer::coolDownSeconds)));
}

void BugLayer::initialize() {
  if (const auto background = Res::getMovieClip("ui/main", "wpanebg7")) {
    addChild({.touchable = false}, background);
  }
  input_ = add<TextInput>(
      {.x = margin, .y = margin, .width = width() - 2 * margin, .height = height() - 130});
  input_->setMultiline(true);
  input_->setText(Lang::Bug_Info1());
  // The listeners are added after the prompt has been set, so setting it does not count as the
  // player's input.
  input_->on(FocusEvent::FocusIn, this, &BugLayer::onFocus);
  input_->on(Event::Change, this, &BugLayer::onTextChange);
  coolDown_ = add<GameLabel>({.x = margin, .y = height() - 92, .touchable = false}, "",
                             LabelStyle{.color = coolDownColor, .size = 16});
  send_ = add<GameButton>({.x = width() - 180, .y = height() - 70, .width = 150}, Lang::Bug_Info2(),
                          GameButton::GLODSKIN);
  send_->on(Event::Triggered, this, &BugLayer::send);
  // A report sent from an earlier opening that is still on its way: its answer comes here.
  if ((report_ = BugReport::inFlight())) {
    send_->setEnabled(false);
    report_->tell({this, &BugLayer::onSent});
  } else if (bugCoolDown(Common::now(), Global::dataMgr()->lastSendBugTime) > 0) {
    startCoolDown();
  }
}

void BugLayer::onFocus() {
  if (!showsPrompt_) return;
  // Cleared before the text, so that onTextChange treats the emptied input as ordinary text.
  showsPrompt_ = false;
  input_->setText("");
}

void BugLayer::onTextChange() {
  if (isRestoring_ || showsPrompt_) return;
  const std::string text = input_->text();
  // Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
  // two.
  if (utf8::utf16Length(text) <= longest) {
    accepted_ = text;
    return;
  }
  toast(Lang::Bug_Info5());
  isRestoring_ = true;
  // Goes back to the last accepted text as a whole instead of cutting: pasting 250 characters
  // after 10 leaves the 10.
  input_->setText(accepted_);
  isRestoring_ = false;
}

void BugLayer::send() {
  if (report_ || BugReport::inFlight()) return;
  // The prompt is long enough to be mistaken for a report, so the flag is asked before the text is
  // read.
  if (showsPrompt_) return toast(Lang::Not_Have_Font());
  const std::string text = input_->text();
  // Same unit as the upper limit; 5 is refused and 6 goes through.
  if (utf8::utf16Length(text) < static_cast<std::size_t>(shortest)) {
    return toast(Common::Substitute(Lang::Count_Require(), shortest));
  }
  send_->setEnabled(false);
  report_ = make<BugReport>(text, Callback<void(int)>{this, &BugLayer::onSent});
}

void BugLayer::onSent(int result) {
  // Emptying the member ends the block in send, while the local reference keeps the report's text
  // for the failure branch.
  const Ref<BugReport> report = std::exchange(report_, nullptr);
  if (result != 0) {
    // Nothing arrived: the text stays for another try, also one written in a window closed since,
    // unless this one has been written in; one only focused has cleared its prompt and holds none.
    if (report && (showsPrompt_ || input_->text().empty())) {
      // Otherwise the next focus would wipe the text just put back.
      showsPrompt_ = false;
      accepted_ = report->text();
      isRestoring_ = true;
      input_->setText(accepted_);
      isRestoring_ = false;
    }
    send_->setEnabled(true);
    return;
  }
  toast(Lang::Bug_Info4());
  // A window opened while the report was on its way still shows its prompt.
  if (!showsPrompt_) {
    input_->setText("");
    accepted_.clear();
  }
  startCoolDown();
}

void BugLayer::startCoolDown() {
  send_->setEnabled(false);
  // Shows the seconds at once instead of after the timer's first interval.
  tick();
  if (!timer_.running()) timer_.repeat(1000, {this, &BugLayer::tick});
}

void BugLayer::tick() {
  // Computed anew from the clock at each tick, not counted down, so late or skipped ticks cannot
  // stretch the wait.
  const int left = bugCoolDown(Common::now(), Global::dataMgr()->lastSendBugTime);
  if (left > 0) {
    coolDown_->setText(Common::Substitute(Lang::Bug_Info3(), left));
    return;
  }
  coolDown_->setText("");
  timer_.stop();
  send_->setEnabled(true);
}

void BugLayer::onDispose() {
  timer_.stop();
  // Drops only this window's reference; a window opened later asks BugReport::inFlight for a
  // report still on its way.
  report_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::accounts
