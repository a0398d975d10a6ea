/*
 * Drives the sandbox's mail feature through the client's RPC calls and checks both the replies and
 * what is pushed unasked. `enter` puts the character on a server, and the other helpers each send
 * one request, flush it and return the reply. Meanwhile the handlers set up in the constructor
 * append each push to `pushes` as text. A test has to call `enter` first, since that gives the
 * visit its character. It clears `pushes` before the step it examines and compares the whole list,
 * so an extra or reordered push fails too.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/records/ItemDB.h"
#include "game/records/MailInfo.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

// The result expected when a request alters nothing: an unknown serial, a mail with attachments
// that is only read, or a take with nothing to hand out.
constexpr int unchanged = 1;

/// A character whose client records its mails and what the sandbox tells it of the box, the
/// silver, the gold and the bag.
class MailTest : public testing::Test, public SandboxClient {
 protected:
  MailTest() {
    // Hero 103 gets soul stone item 3103 by this sum, the item that the last test looks for in the
    // bag.
    for (const int hero : {101, 102, 103})
      sheets.add(
          SheetPartnerInfoData{.RoleId = hero, .SoulStoneID = 3000 + hero, .InitStarLevel = 1});
    sheets.add<SheetItemData>({{.ID = 21}, {.ID = 31}});
    serveMail(*visit);
    // The handlers stand before any `enter`, so the count pushed on entry is recorded as well.
    rpc->handle_UpdateNewMailCount(
        owner, [this](int count) { pushes.push_back(fmt::format("new {}", count)); });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
  }

  void enter(int serverId) {
    visit->serverId = serverId;
    visit->character = world.find(serverId, "ann");
    // A character is created on the first entry only. A later entry to the same server finds it
    // again with its mails, which the check that the first mails come once relies on.
    if (!visit->character) visit->character = world.create(serverId, "ann", "Ann", 0);
    enterMail(*visit);
    flush();
  }

  RecordList<MailInfo> mails() {
    RecordList<MailInfo> got;
    rpc->GetMails().callback(owner, [&](const RecordList<MailInfo>& info) { got = info; });
    flush();
    return got;
  }

  std::pair<int, int> read(int serial) {
    // No test expects -100, so a call that gets no answer fails its comparison and can't pass for
    // a result of 0.
    std::pair<int, int> got{-100, -100};
    rpc->ReadMail(serial).callback(owner, [&](int result, int isDel) { got = {result, isDel}; });
    flush();
    return got;
  }

  // A take that succeeds gives {0, 1}: the second number says that the mail has left the list.
  std::pair<int, int> take(int serial) {
    std::pair<int, int> got{-100, -100};
    rpc->GetMailResources(serial).callback(owner,
                                           [&](int result, int isDel) { got = {result, isDel}; });
    flush();
    return got;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

/// What the list shows of a mail: its serial, whether it is read, and its attachments.
std::string summary(const MailInfo& mail) {
  // Attachments follow as type:argument x number, so an unread mail 2 with 2000 silver and five of
  // item 21 reads "2 1:0x2000 7:21x5".
  std::string text = fmt::format("{}{}", mail.Serial.value(), mail.IsRead ? " read" : "");
  for (const auto& resource : mail.Resources)
    text += fmt::format(" {}:{}x{}", resource->Type.value(), resource->Arg.value(),
                        resource->Num.value());
  return text;
}

std::vector<std::string> summaries(const RecordList<MailInfo>& mails) {
  std::vector<std::string> texts;
  for (const auto& mail : mails) texts.push_back(summary(*mail));
  return texts;
}

TEST_F(MailTest, NewcomersAndVeteransFindMailsWithAndWithoutAttachments) {
  enter(World::newServer);
  EXPECT_THAT(summaries(mails()), ElementsAre("1", "2 1:0x2000 7:21x5"));
  enter(World::veteranServer);
  const auto veterans = mails();
  EXPECT_THAT(summaries(veterans),
              ElementsAre("1", "2 1:0x2000 7:21x5", "3 read", "4 1:0x500", "5 2:0x300 7:31x2"));
  EXPECT_EQ(veterans[3]->RoleList.size(), 3u) << "the team of the ladder's report: the band";
  EXPECT_EQ(veterans[1]->BodyArgs, std::vector<std::string>{"Aldric"});
  EXPECT_GT(veterans[2]->Type, 0) << "the old letter is a template";
  EXPECT_EQ(veterans[2]->BodyArgs, std::vector<std::string>{"Old Hale"});
  // Serials don't follow arrival here: mail 3 is older than mail 1.
  EXPECT_GT(veterans[0]->ArriveTime, veterans[2]->ArriveTime);

  pushes.clear();
  enter(World::veteranServer);
  EXPECT_EQ(mails().size(), 5u) << "the first mails come once";
  // Five mails, of which mail 3 is read already, leave four to count.
  EXPECT_THAT(pushes, ElementsAre("new 4"));
}

TEST_F(MailTest, ReadingMarksAMailAndTakingHandsOutItsAttachmentsOnce) {
  enter(World::newServer);
  pushes.clear();
  EXPECT_EQ(read(2), std::make_pair(unchanged, 0)) << "attachments are taken, not read";
  EXPECT_EQ(read(1), std::make_pair(0, 0));
  EXPECT_EQ(read(1), std::make_pair(0, 0)) << "read already, and read again";
  EXPECT_EQ(read(9), std::make_pair(unchanged, 0));
  EXPECT_TRUE(pushes.empty()) << "the client counts its reading itself";

  EXPECT_EQ(take(1), std::make_pair(unchanged, 0)) << "nothing to take";
  EXPECT_EQ(take(2), std::make_pair(0, 1));
  // Mail 2 was still unread when taken, yet no new count is pushed with its attachments.
  EXPECT_THAT(pushes, ElementsAre("silver 2000", "bag 21 5"));
  EXPECT_EQ(take(2), std::make_pair(unchanged, 0)) << "gone with its attachments";
  EXPECT_THAT(summaries(mails()), ElementsAre("1 read"));
  EXPECT_EQ(player().Money, 2000);
}

TEST_F(MailTest, ANewMailTakesTheNextSerialAndIsCounted) {
  enter(World::newServer);
  // With mail 1 read, the delivery brings the count to 2, though the list holds three mails.
  read(1);
  pushes.clear();
  const auto mail = make<MailInfo>();
  mail->Subject = "News";
  deliver(*visit, mail);
  flush();
  EXPECT_THAT(pushes, ElementsAre("new 2"));
  EXPECT_THAT(summaries(mails()), ElementsAre("1 read", "2 1:0x2000 7:21x5", "3"));
  EXPECT_EQ(mail->ArriveTime, world.now());
}

// A hero that a letter brings and that the player has come to own since it was sent is listed, and
// given, as his soul stones: the claim's rewards pop-up shows the letter's attachments.
TEST_F(MailTest, AHeroOwnedSinceTheLetterCameIsListedAndGivenAsHisSoulStones) {
  enter(World::newServer);
  // Hero 103 must not be owned at delivery, or the first listing would not show him as a hero.
  std::erase_if(visit->character->roles, [](const auto& role) { return role->RoleId == 103; });
  const auto mail = make<MailInfo>();
  mail->Resources = {ResourceDB::create(Enums::eResourceType_PARTNER, 1, 103)};
  deliver(*visit, mail);
  EXPECT_THAT(summaries(mails()), ElementsAre("1", "2 1:0x2000 7:21x5", "3 3:103x1"));
  visit->addHero(103);
  const auto listed = mails();
  ASSERT_EQ(listed.size(), 3u);
  // The expected number of stones comes from the record's own conversion, so no figure is fixed
  // here.
  const auto stones = ResourceDB::create(Enums::eResourceType_PARTNER, -1, 103)->changeDB();
  EXPECT_EQ(summary(*listed[2]), fmt::format("3 7:3103x{}", stones->Num.value()));
  // Counted before the take, so stones already in the bag don't disturb the check.
  const int held = visit->countOf(3103);
  EXPECT_EQ(take(3), std::make_pair(0, 1));
  EXPECT_EQ(visit->countOf(3103), held + stones->Num);
}

}  // namespace
}  // namespace pelor::sandbox
