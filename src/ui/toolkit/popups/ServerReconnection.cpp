/*
 * Shows a box with one button that counts a try and asks for a new connection. At the fifth try
 * `compareReconnectionTimes` turns to the mail box instead.
 */
#include "ui/toolkit/popups/ServerReconnection.h"

#include "engine/display/Quad.h"
#include "game/data/Lang.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/NoticeBox.h"

namespace pelor {
namespace {

constexpr int triesBeforeSupport = 5;

}  // namespace

void ServerReconnection::onCreate() {
  Sprite::onCreate();
  addChild(makeBackdrop());
  const auto panel = add<NoticeBox>(336, 120);
  panel_ = panel;
  panel->setPosition(centeredOnScreen(panel->width(), panel->height()));
  panel->add<GameLabel>({.y = 26, .width = panel->width()}, Lang::ReconnectOnLoss(),
                        LabelStyle{.color = AssetsPack::LABEL_ORANGE, .align = TextAlign::Center});

  // The label is chosen once, at creation; a count that changes later leaves it as it is.
  const auto label = reconnectionTimes == triesBeforeSupport ? Lang::ServiceClients() : Lang::OK();
  const auto confirm = panel->add<GameButton>({.x = 115.5, .y = 59, .width = 105}, label);
  confirm->on(Event::Triggered, this, &ServerReconnection::onConfirm);
}

void ServerReconnection::onConfirm() {
  if (!reconnect_) return;
  // Counted before the call, so whatever the callback runs already sees this try.
  ++reconnectionTimes;
  reconnect_();
}

void ServerReconnection::setPanelInSight(bool inSight) {
  // Hides the panel alone; the backdrop stays. Before `onCreate` there is no panel, and nothing
  // happens.
  if (panel_) panel_->setVisible(inSight);
}

bool ServerReconnection::compareReconnectionTimes() {
  // Counts 0 to 4 return true. At 5 the count starts over and the mail box joins this one's
  // parent, which must exist.
  if (reconnectionTimes != triesBeforeSupport) return true;
  reconnectionTimes = 0;
  parent()->add<SendMail>(sendEmail_);
  return false;
}

}  // namespace pelor
