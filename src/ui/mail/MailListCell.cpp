/*
 * Draws one mail as a row of the mail list. The labels are built once and left empty, and
 * `commitData` then fills them from the current item, taking the wording from the mail sheet where
 * it has a row for the mail's type.
 */
#include "ui/mail/MailListCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetMailData.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::ui::mail {

void MailListCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "day_actity_bg"));
  addChild({.x = 86, .y = 8, .touchable = false}, Res::getImage("images/day_name_bg"));
  title_ =
      add<GameLabel>({.x = 94, .y = 11, .width = 360, .touchable = false}, "",
                     LabelStyle{.color = kWhite, .size = 18, .filter = FilterType::ThickOutline});
  // The row is light parchment: its sender is written in ink.
  sender_ = add<TitleLabel>({.x = 94, .y = 46, .touchable = false}, Lang::Sender(), "",
                            TitleLabelStyle{.titleColor = AssetsPack::PARCHMENT_CAPTION,
                                            .valueColor = AssetsPack::PARCHMENT_INK});
  time_ = add<GameLabel>({.x = Width - 170, .y = 46, .width = 150, .touchable = false}, "",
                         LabelStyle{.color = 0x503C29, .size = 14, .align = TextAlign::Right});
}

void MailListCell::commitData() {
  const MailInfo& mail = *item();
  // With a sheet row, a type above 0 shows the row's title and another type shows the mail's own
  // subject; the sender is the row's in both cases. Without a row, both texts are general ones.
  if (const auto row = SheetMailData::findByPK(mail.Type)) {
    title_->setText(mail.Type > 0 ? row->Title : Common::replaceString(mail.Subject));
    sender_->setValue(row->Sender);
  } else {
    title_->setText(Lang::EmailTitle());
    sender_->setValue(Lang::GMMailSenderName());
  }
  time_->setText(Common::timeForm(mail.ArriveTime));
  // The mark is made anew at each commit, so the former one must go first, or marks would pile up
  // on a cell that is filled again.
  if (readMark_) readMark_->dispose();
  readMark_ = addChild({.x = 18, .y = 9, .touchable = false},
                       Res::getImage(mail.IsRead ? "mails/read" : "mails/unread"));
}

}  // namespace pelor::ui::mail
