/*
 * Fetches the mails through the data manager, orders them and shows either the list or a note, so
 * that at most one of `list_` and `empty_` is set. A tapped mail opens in a pop-up whose `Close`
 * event starts the next fetch, which redraws the rows.
 */
#include "ui/mail/MailList.h"

#include <algorithm>
#include <tuple>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/MailInfo.h"
#include "ui/mail/MailContent.h"
#include "ui/mail/MailListCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::mail {
namespace {

// Nulls go first, because the sort key reads each mail. False sorts before true, so unread mails
// lead, and the negated time puts later ones first: unread at 200, unread at 100, then read at
// 300. Mails with equal keys keep their order.
RecordList<MailInfo> sorted(RecordList<MailInfo> mails) {
  std::erase(mails, nullptr);
  std::ranges::stable_sort(mails, std::less{}, [](const Ref<MailInfo>& mail) {
    return std::tuple(mail->IsRead, -static_cast<long long>(mail->ArriveTime.value()));
  });
  return mails;
}

}  // namespace

MailList::~MailList() = default;

Ref<MailContent> MailList::openMail() const {
  return content_.lock();
}

void MailList::onAddedToStage() {
  Sprite::onAddedToStage();
  // Until a reply has been drawn: one that came while the list was away was dropped.
  if (!hasShown_) fetch();
}

void MailList::fetch() {
  Global::dataMgr()->getMailsList({this, &MailList::onLoaded});
}

void MailList::onLoaded() {
  if (!isOnStage()) return;
  hasShown_ = true;
  const auto mails = sorted(Global::dataMgr()->mailInfoList());
  if (mails.empty()) {
    disposeAndReset(list_);
    if (!empty_) {
      empty_ = add<GameLabel>(
          {.y = height_ / 2 - 12, .width = width_}, Lang::No_Mail(),
          LabelStyle{.color = AssetsPack::LABEL_RED, .size = 20, .align = TextAlign::Center});
    }
    return;
  }
  disposeAndReset(empty_);
  if (!list_) {
    list_ = add<GameList>({.width = width_, .height = height_});
    list_->setLayout(VerticalLayout{.gap = 8});
    list_->setSelectable(false);
    list_->on(Event::Triggered, this, &MailList::onMailTapped);
  }
  list_->setRows<MailListCell>(mails);
}

void MailList::onMailTapped(Event& event) {
  const auto mail = itemAs<MailInfo>(event.data());
  if (!mail) return;
  const auto content = make<MailContent>();
  Global::windowMgr()->popUp(content);
  // `init` draws the mail at once if the pop-up is already on stage; otherwise its `onCreate`
  // does.
  content->init(mail);
  Res::playSound("sound/ui/mails");
  content->on(Event::Close, this, [this] { fetch(); });
  // A weak reference, so the list does not keep a closed pop-up alive.
  content_ = content;
}

void MailList::onDispose() {
  list_ = nullptr;
  empty_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::mail
