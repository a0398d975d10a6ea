/*
 * Builds the form that the account screens share, and its pop-up version. A derived pane calls the
 * base onCreate() first, then adds its inputs and a send button; a tap on that button runs
 * checkInputs() and, if it passes, the derived send(). The answer ends in refuse(), which leaves
 * the pane open, or in succeed(), which closes it.
 */
#include "ui/login/account/AccountForm.h"

#include <algorithm>

#include "game/data/Global.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/Title_windows.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::login {

void AccountForm::onCreate() {
  SpritePane::onCreate();
  add<Title_windows>(title_);
  add<DrawThreeLine>({.x = 20, .y = 50}, formWidth - 40, 44, AssetsPack::LACEBG_COLOR_DUNE, 2,
                     caption_);
}

// The place follows from the inputs already held, counted before the new one is stored: with the
// first at 108, the third stands at 108 + 50 * 2 = 208.
Ref<BoundInput> AccountForm::addInput(const std::string& title, BoundInput::Kind kind) {
  return inputs_.emplace_back(
      add<BoundInput>({.x = 16, .y = firstInputY_ + 50 * inputs_.size()}, title, kind));
}

void AccountForm::addNote(const Placement& placement, const std::string& text) {
  add<GameLabel>(
      placement, text,
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .leading = 3, .html = true, .wrap = true});
}

// Stopping at the first refusal keeps it to one toast; a form without inputs passes.
bool AccountForm::checkInputs() const {
  return std::ranges::all_of(inputs_, [](const auto& input) { return input->check(); });
}

void AccountPane::onCreate() {
  AccountForm::onCreate();
  const auto closeButton = add<GameImageButton>({.x = formWidth - 50, .y = -5});
  closeButton->packImage("ui/ui", "close");
  closeButton->on(Event::Triggered, this, &AccountPane::close);
}

void AccountPane::addSendButton(double y, const std::string& label) {
  const auto button =
      add<GameButton>({.x = 145, .y = y, .width = 150}, label, GameButton::GLODSKIN);
  button->on(Event::Triggered, this, [this] {
    if (checkInputs()) send();
  });
}

void AccountPane::refuse(const std::string& text) {
  Global::windowMgr()->showMsg(text, AssetsPack::LABEL_RED);
}

void AccountPane::succeed(const std::string& text) {
  Global::windowMgr()->showMsg(text, AssetsPack::LABEL_GREEN);
  close();
}

void AccountPane::close() {
  Global::windowMgr()->removePopUp(this, true);
}

}  // namespace pelor::ui::login
