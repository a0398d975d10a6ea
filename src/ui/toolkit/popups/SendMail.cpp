/*
 * Lays a backdrop and a panel with one button for each topic over the screen. A tap passes the
 * topic to the callback and shows a message if that returns false; the box stays open until its
 * close button disposes it.
 */
#include "ui/toolkit/popups/SendMail.h"

#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/popups/NoticeBox.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {

void SendMail::onCreate() {
  Sprite::onCreate();
  addChild(makeBackdrop());
  const auto panel = add<NoticeBox>(330, 330);
  panel->setPosition(centeredOnScreen(panel->width(), panel->height()));

  double y = 38;
  for (const std::string& topic : {Lang::LoginEmail1(), Lang::LoginEmail2(), Lang::LoginEmail3(),
                                   Lang::LoginEmail4(), Lang::LoginEmail5()}) {
    const auto button = panel->add<GameButton>({.x = 34, .y = y, .width = 265}, topic);
    // The topic is captured by copy, because the list that the loop runs over is gone when the
    // button is tapped.
    button->on(Event::Triggered, this, [this, topic] {
      if (!sendEmail_(topic)) Global::windowMgr()->showMsg(Lang::NoSupportMail());
    });
    // The rows start at 38, 91, 144, 197 and 250.
    y += 53;
  }

  const auto close = panel->add<GameImageButton>({.x = 285, .y = -30});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, &SendMail::dispose);
}

}  // namespace pelor
