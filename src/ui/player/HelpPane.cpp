/*
 * Lays out a title, a scrolling text of answers, a support button and a close button on a fixed
 * plate. The support button does not send anything itself: it puts a SendMail form on the stage
 * and hands it a function that passes the topic to the platform's SDK. The pane keeps no state of
 * its own.
 */
#include "ui/player/HelpPane.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Stage.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/SendMail.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::player {

void HelpPane::onCreate() {
  SpritePane::onCreate();
  addChild({.width = width(), .height = height()},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  add<GameLabel>({.y = 16, .width = width(), .touchable = false}, Lang::FAQ(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 20,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  // 460 - 60 leaves 400, which with x = 30 gives equal margins. The text area ends at 52 + 214 =
  // 266, above the support button at 340 - 62 = 278.
  const double textWidth = width() - 60;
  const auto answers = add<ScrollContainer>({.x = 30, .y = 52, .width = textWidth, .height = 214});
  answers->setLayout(VerticalLayout{});
  answers->content()->add<GameLabel>(
      {.width = textWidth}, Lang::FAQDes(),
      LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 15, .leading = 5, .wrap = true});

  const auto support = add<GameButton>({.x = (width() - 140) / 2, .y = height() - 62, .width = 140},
                                       Lang::ServiceClients(), GameButton::GLODSKIN);
  support->on(Event::Triggered, this, [this] {
    // The form goes on the stage and not into this pane, and its sender is bound to the stage and
    // captures nothing, so it does not depend on the pane staying open. A pane that is off the
    // stage opens no form.
    if (const auto root = stage()) {
      root->add<SendMail>(SendMail::Sender{root, [](const std::string& topic) {
                                             const auto sdk = Global::sdkAdapter();
                                             // Without an SDK adapter the sender reports false,
                                             // the same as a mail that could not be sent.
                                             return sdk && sdk->sendEmail(topic);
                                           }});
    }
  });
  const auto closeButton = add<GameImageButton>({.x = width() - 52, .y = -6});
  closeButton->packImage("ui/ui", "close");
  closeButton->on(Event::Triggered, this, [this] { Global::windowMgr()->removePopUp(this, true); });
}

}  // namespace pelor::ui::player
