/*
 * Shows a message over one or two buttons and passes the answer to a callback as true or false.
 * The base dialog places the text and handles the answer, while the subclasses add their buttons
 * in `onCreate`. Each button leads to `answer`, which decides whether the dialog closes before the
 * callback runs.
 */
#include "ui/toolkit/popups/ConfirmDialog.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "game/data/Lang.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor {
namespace {

constexpr double messageTop = 32.5;
constexpr double messageRoom = 123;

// Fits a callback without arguments to the dialog's, keeping its owner. An empty one stays empty
// instead of being wrapped in a call to nothing.
StrongCallback<void(bool)> ignoringAnswer(const StrongCallback<void()>& callback) {
  if (!callback) return {};
  return {callback.owner(), [callback] { callback(); }};
}

}  // namespace

ConfirmDialog::ConfirmDialog(std::string message, StrongCallback<void(bool)> callback)
    : ScaleDisplayObjectAnimatable(319, 225),
      message_(std::move(message)),
      callback_(std::move(callback)) {}

void ConfirmDialog::onCreate() {
  ScaleDisplayObjectAnimatable::onCreate();
  addChild(Res::getMovieClip("ui/ui", "confirm2"));
  const auto text = add<GameLabel>(
      {.x = 39.5, .width = 240}, message_,
      LabelStyle{.filter = FilterType::Shadow, .leading = 5, .html = true, .wrap = true});
  text->validate();
  // Centres the message in its room: a text 60 high starts at 32.5 + (123 - 60) / 2 = 64. One
  // higher than 123 starts above `messageTop`.
  text->setY(messageTop + (messageRoom - text->height()) / 2);
}

void ConfirmDialog::onAddedToStage() {
  ScaleDisplayObjectAnimatable::onAddedToStage();
  offerToGuide(confirm_, {64, 137});
}

Ref<GameButton> ConfirmDialog::addConfirmButton(double x, const std::string& label) {
  return confirm_ = addButton(x, label.empty() ? Lang::OK() : label, true);
}

void ConfirmDialog::addCancelButton(double x, const std::string& label) {
  addButton(x, label.empty() ? Lang::Cancel() : label, false);
}

Ref<GameButton> ConfirmDialog::addButton(double x, const std::string& label, bool confirms) {
  const auto button = add<GameButton>({.x = x, .y = 163, .width = 110}, label);
  button->on(Event::Triggered, this, [this, confirms] { answer(confirms); });
  WayOut::mark(*button);
  return button;
}

void ConfirmDialog::answer(bool confirmed) {
  // A second tap while the dialog closes gives no second answer.
  if (isClosing()) return;
  // Cancelling closes in any case; confirming leaves the dialog open if `confirmColse` is false,
  // and the callback may then run again on another tap.
  if (confirmColse || !confirmed) remove();
  callback_(confirmed);
}

void ConfirmDialog::onDispose() {
  callback_.reset();
  ScaleDisplayObjectAnimatable::onDispose();
}

ConfirmPopupPane::ConfirmPopupPane(std::string message, StrongCallback<void(bool)> callback,
                                   std::string lable, std::string cancle)
    : ConfirmDialog(std::move(message), std::move(callback)),
      lable_(std::move(lable)),
      cancle_(std::move(cancle)) {}

void ConfirmPopupPane::onCreate() {
  ConfirmDialog::onCreate();
  // Both buttons are 110 wide, so they cover 40 to 150 and 170 to 280.
  addConfirmButton(40, lable_);
  addCancelButton(170, cancle_);
}

ConfirmPane::ConfirmPane(std::string message, StrongCallback<void()> callback, std::string lable,
                         bool isEnabled)
    : ConfirmDialog(std::move(message), ignoringAnswer(callback)),
      lable_(std::move(lable)),
      isEnabled_(isEnabled) {}

void ConfirmPane::onCreate() {
  ConfirmDialog::onCreate();
  addConfirmButton(106, lable_)->setEnabled(isEnabled_);
  // The only button is disabled here, so a tap on it cannot close the dialog, and it is marked as
  // kept by a notice.
  if (!isEnabled_) WayOut::keep(*this, KeptBy::Notice);
}

}  // namespace pelor
