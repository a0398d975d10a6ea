/*
 * Shows a countdown over a translucent backing, neither taking touches, and refreshes its wording
 * and end time from the race manager at creation and on each activity update.
 */
#include "ui/guild/zmg/ZMGTitlePane.h"

#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/pvp/ZMGManager.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::guild {

// Defined here because the header only forward-declares GameTimeCtlSelf, which is complete in this
// file.
ZMGTitlePane::~ZMGTitlePane() = default;

void ZMGTitlePane::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = Height, .alpha = 0.6, .touchable = false},
           AssetsPack::getScale9("zmg_scalebg", Width, Height));
  countdown_ = add<GameTimeCtlSelf>({.y = 10, .width = Width, .touchable = false},
                                    TimeStyle::Digital, kWhite);
  countdown_->setFontSize(16);
  countdown_->center();
  Global::zmgMgr()->on(GameEvent::UPDATE_ZMGACTIVIYINFO, this, &ZMGTitlePane::refresh);
  // The event reports only later changes, so the current phase is read once now; refresh needs
  // countdown_ already made.
  refresh();
}

void ZMGTitlePane::refresh() {
  const auto race = Global::zmgMgr();
  // Closed, the bar keeps what it said.
  if (race->state() == ZMGManager::SigningUp) countdown_->setTextModle(Lang::ZMG_SignInMsg());
  if (race->state() == ZMGManager::Running) countdown_->setTextModle(Lang::ZMG_ActivityComplete());
  // Set in every state, even when neither wording above applies.
  countdown_->endTime(race->endTime());
}

void ZMGTitlePane::onDispose() {
  countdown_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::guild
