/*
 * Draws the mailbox window's backdrop and title and leaves the fetching and showing of mails to
 * the `MailList` placed inside it.
 */
#include "ui/mail/MailLayer.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "ui/mail/MailList.h"
#include "ui/mail/MailListCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::mail {

void MailLayer::initialize() {
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "arena_rank_bg"));
  add<GameLabel>({.y = 10, .width = Width}, Lang::Mail(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 22,
                            .filter = FilterType::ThickOutline,
                            .align = TextAlign::Center});
  // The list is centred: (700 - 640) / 2 puts it at x 30. Its height of 320 from y 46 ends at 366,
  // 14 above the window's bottom edge.
  list_ = add<MailList>({.x = (Width - MailListCell::Width) / 2, .y = 46}, MailListCell::Width,
                        Height - 60);
}

}  // namespace pelor::ui::mail
