/*
 * Builds the message and its OK button, then on confirmation removes the box and runs the caller's
 * callback.
 */
#include "ui/toolkit/popups/TextMsgPane.h"

#include "game/data/Lang.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor {

void TextMsgPane::onCreate() {
  NoticeBox::onCreate();
  resize(90 + addMessage(message_)->height());
  const auto confirm = add<GameButton>({.x = 120.5, .y = height() - 60, .width = 105}, Lang::OK());
  confirm->on(Event::Triggered, this, &TextMsgPane::onConfirm);
  WayOut::mark(*confirm);
}

void TextMsgPane::onConfirm() {
  // onDispose empties callback_, so the copy is taken before the removal and stays callable after
  // it.
  const auto callback = callback_;
  PopUpManager::removePopUp(this);
  callback();
}

void TextMsgPane::onDispose() {
  callback_.reset();
  NoticeBox::onDispose();
}

}  // namespace pelor
