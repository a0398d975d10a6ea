/*
 * Requests the mail list on demand and keeps the last reply, while the count of new mails arrives
 * separately as a push.
 */
#include "game/model/hub/MailModel.h"

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/MailInfo.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {

void MailModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_UpdateNewMailCount(&hub_, &MailModel::handle_UpdateNewMailCount);
}

void MailModel::getMailsList(Callback<void()> onLoaded) {
  onLoaded_ = std::move(onLoaded);
  Global::rpc()->GetMails().callback(&hub_, &MailModel::onMails);
}

// Removes the mail from the local list only; neither the server nor the new-mail count is touched.
void MailModel::delMailData(int serial) {
  eraseRecord(mails_, &MailInfo::Serial, serial);
}

void MailModel::handle_UpdateNewMailCount(int count) {
  emailCount_ = count;
  hub_.announce(GameEvent::UPDATA_EMAIL_DATA);
}

void MailModel::onMails(const RecordList<MailInfo>& mails) {
  // Stored before the callback runs, so that it finds the new list.
  mails_ = withoutAbsent(mails);
  onLoaded_();
}

}  // namespace pelor
