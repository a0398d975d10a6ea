/*
 * Lays out a title, a back button and a scrolling grid of the player's heroes, and turns a tap on
 * a tile into one `Complete` event. The list reports the tapped hero to `onPick`, which checks it,
 * dispatches it and closes the pane; the back button goes straight to `close`.
 */
#include "ui/guild/DispatchedPane.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "ui/guild/DispatchedCell.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {

DispatchedPane::DispatchedPane() : SpritePane(Width, Height) {}

DispatchedPane::~DispatchedPane() = default;

void DispatchedPane::onCreate() {
  SpritePane::onCreate();
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "sell_bg"));
  add<GameLabel>(
      {.y = 16, .width = Width, .touchable = false}, Lang::Sent_Mercenary(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 20, .align = TextAlign::Center});
  back_ = add<GameImageButton>({.x = Width + 4, .y = 10});
  back_->setUrl("images/quit");
  WayOut::mark(*back_);
  back_->on(Event::Triggered, this, &DispatchedPane::close);

  list_ = add<GameList>({.x = 20, .y = 56, .width = Width - 40, .height = Height - 76});
  // The list is 360 wide, so a row holds four tiles of 75 with gaps of 10, which take 330; a fifth
  // would need 415.
  list_->setLayout(TiledRowsLayout{.gap = 10, .horizontalAlign = Align::Start});
  list_->setSelectable(false);
  list_->setRows<DispatchedCell>(Global::roleMgr()->getRoleList(0));
  list_->on(Event::Triggered, this, &DispatchedPane::onPick);
}

void DispatchedPane::onPick(Event& event) {
  const auto hero = itemAs<Role>(event.data());
  // Covers event data that holds no `Role`, and a hero who became stationed after the tile was
  // drawn.
  if (!hero || DispatchedCell::isStationed(hero->RoleId)) return;
  // Keeps the pane alive through the dispatch: a listener may drop the last other reference, and
  // `close` still uses the pane afterwards.
  const Ref<DispatchedPane> self = this;
  dispatch(Complete, hero);
  close();
}

void DispatchedPane::close() {
  // A listener of `Complete` may have removed the pane already.
  if (!isDisposed()) Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
}

void DispatchedPane::onDispose() {
  list_ = nullptr;
  back_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::guild
