#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/MailInfo.h"
#include "game/records/ResourceDB.h"
#include "tests/support/journey/Journey.h"

namespace pelor::test {
namespace {

class Mail : public testing::Test, public Journey {
 protected:
  /// The mailbox as the client fetches it when its window opens.
  RecordList<MailInfo> fetchMails() {
    bool loaded = false;
    Global::dataMgr()->getMailsList({owner_, [&] { loaded = true; }});
    waitUntil([&] { return loaded; });
    return Global::dataMgr()->mailInfoList();
  }

  Ref<Object> owner_ = make<Object>();
};

// Another player's mail reaches the veteran in town: the count of new mails rises unasked, and the
// box that the client fetches holds it with its attachment.
TEST_F(Mail, ANewMailReachesAPlayerInTown) {
  enterAsVeteran();
  waitUntil([] { return Global::dataMgr()->emailCount() == 4; });
  EXPECT_EQ(fetchMails().size(), 5u);

  sandbox.game->act("mail.send", {"A parcel", "Left for you at the market.", "21", "3"});
  waitUntil([] { return Global::dataMgr()->emailCount() == 5; });
  const auto mails = fetchMails();
  ASSERT_EQ(mails.size(), 6u);
  EXPECT_EQ(mails.back()->Subject, "A parcel");
  ASSERT_EQ(mails.back()->Resources.size(), 1u);
  EXPECT_EQ(mails.back()->Resources[0]->Arg, 21);
  EXPECT_EQ(mails.back()->Resources[0]->Num, 3);

  EXPECT_THROW(sandbox.game->act("mail.send", {"A title alone"}), Error);
  EXPECT_THROW(sandbox.game->act("mail.send", {"t", "b", "404", "1"}), Error) << "no such item";
}

}  // namespace
}  // namespace pelor::test
