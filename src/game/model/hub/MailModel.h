#pragma once

#include "engine/base/Callback.h"
#include "game/model/hub/Topic.h"

namespace pelor {

/// The mailbox. A topic of `DataManager`.
class MailModel {
 public:
  /// Asks the server for the mails. Every reply calls the `onLoaded` of the latest call.
  void getMailsList(Callback<void()> onLoaded);
  /// The mails of the last reply, less those removed since.
  RecordList<MailInfo>& mailInfoList() { return mails_; }
  void delMailData(int serial);

  /// The number of new mails.
  int emailCount() const { return emailCount_; }
  /// Stores and announces that number. The mail window calls it too.
  void handle_UpdateNewMailCount(int count);

 protected:
  explicit MailModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);
  void stopWaitingForMails() { onLoaded_.reset(); }

 private:
  void onMails(const RecordList<MailInfo>& mails);

  DataManager& hub_;
  RecordList<MailInfo> mails_;
  Callback<void()> onLoaded_;
  int emailCount_ = 0;
};

}  // namespace pelor
