/*
 * Shows the mailbox full and empty, and the letters that open from it. Each test makes its own
 * list of mails, alters it where needed, and hands it to openMailbox(), which opens the window and
 * answers its request with that list. A letter is then opened by its serial number. Texts and
 * heroes that the mails refer to by number come from sheets filled in beforehand.
 */
#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetMailData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/MailInfo.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleSimpleDB.h"
#include "tests/tour/Tour.h"
#include "ui/mail/MailLayer.h"
#include "ui/mail/MailListCell.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

/// The mailbox with a mail of each kind, and the pop-ups that read them.
class MailTour : public Tour {
 protected:
  // The sheets go in before enter(), so their rows are there once the game runs. The mail row 2
  // has one placeholder, {0}, for which the ladder letter carries one argument, Corvin.
  MailTour() {
    WindowTable::provide<ui::mail::MailLayer>(WindowIds::HALLWINDOW_MAIL_LAYER);
    sheets.add<SheetMailData>(
        {{.ID = 0, .Title = "A letter", .Sender = "The town crier"},
         {.ID = 2,
          .Title = "Your ladder defence",
          .Sender = "The ladder's herald",
          .Content = "{0} challenged your band on the ladder and was beaten back by the team "
                     "below. Well held!"}});
    sheets.add<SheetRoleData>({{.ID = 1, .Name = "Fennick", .Shape = 111},
                               {.ID = 2, .Name = "Ruthe", .Shape = 112},
                               {.ID = 3, .Name = "Corra", .Shape = 113}});
    enter();
  }

  static Ref<MailInfo> letter(int serial, std::string subject, std::string body, bool read) {
    return record<MailInfo>([&](MailInfo& mail) {
      mail.Serial = serial;
      mail.Subject = std::move(subject);
      mail.Body = std::move(body);
      // Counts back two hours for each serial from a fixed moment, so a higher serial is an older
      // letter: 1 arrives at 1,699,992,800 and 4 at 1,699,971,200.
      mail.ArriveTime = 1'700'000'000 - serial * 7200;
      mail.IsRead = read;
    });
  }

  // Builds new letters at each call, so a test may change its own. The order matters to the tests,
  // which reach in by index: the ladder letter is at 1 and the fair's at 2, each one below its
  // serial.
  RecordList<MailInfo> mails() const {
    const auto defence = letter(2, "", "", false);
    defence->Type = 2;
    defence->BodyArgs = {"Corvin"};
    // The ids 1 to 3 are those of the role sheet above. Level, quality and stars rise with them,
    // so the three icons differ: levels 21, 22 and 23.
    for (int hero = 1; hero <= 3; ++hero) {
      defence->RoleList.push_back(record<RoleSimpleDB>([&](RoleSimpleDB& entry) {
        entry.RoleId = hero;
        entry.Level = 20 + hero;
        entry.Quality = hero;
        entry.StarLevel = hero;
      }));
    }
    const auto fair =
        letter(3, "The harvest fair", "Your share of the fair's takings, with thanks.", false);
    fair->Resources = {ResourceDB::create(Enums::eResourceType_Gold, 300),
                       ResourceDB::create(Enums::eResourceType_Money, 2000)};
    return {
        letter(1, "Welcome to Brightwater",
               "The gates are open to you, traveller. Elder Maren waits by the fountain.", false),
        defence, fair,
        letter(4, "An old letter", "Do you remember the fen? We still tell the story of it.",
               true)};
  }

  // The request goes out as the window opens, so it can be taken only after open() and settle().
  // The advance lets the cells of the reply appear, which read() looks for.
  void openMailbox(const RecordList<MailInfo>& box) {
    windows()->open(WindowIds::HALLWINDOW_MAIL_LAYER);
    settle();
    server.take<request::GetMails>().reply(box);
    advance(1);
  }

  // Finds the cell by serial and not by place, so the order in which the box lists its letters
  // does not matter. With no such serial nothing is tapped.
  void read(int serial) {
    for (const auto& cell : findAll<ui::mail::MailListCell>(frame)) {
      if (cell->item()->Serial == serial) tap(cell);
    }
    advance(1);
  }
};

TEST_P(MailTour, Mailbox) {
  openMailbox(mails());
  picture("mail-box");
}

TEST_P(MailTour, Empty) {
  openMailbox({});
  picture("mail-empty");
}

TEST_P(MailTour, TeamAndAttachments) {
  auto box = mails();
  // Index 1 is the letter of serial 2, opened below: it then holds both a team and an attachment.
  box[1]->Resources = {ResourceDB::create(Enums::eResourceType_Gold, 50)};
  openMailbox(box);
  read(2);
  picture("mail-team");
}

TEST_P(MailTour, Attachments) {
  openMailbox(mails());
  const auto mailbox = findAll<ui::mail::MailLayer>(frame).at(0);
  read(3);
  // The letter covers nearly the whole mailbox: one close is in sight, the letter's.
  EXPECT_FALSE(mailbox->closeButtonVisible());
  EXPECT_TRUE(mailbox->hasWayOut());
  picture("mail-attachments");
}

// A ranking's letter whose hero was already owned: it encloses the soul stones that he became.
TEST_P(MailTour, SoulStonesEnclosed) {
  // The item's row has to be known before the letter that encloses 30 of item 3107 is shown.
  sheets.add(SheetItemData{.ID = 3107, .Name = "Hesk's soul stone", .Quality = 4, .Icon = 3107});
  auto box = mails();
  box[2]->Subject = "Eclipse summons";
  box[2]->Body = "The eclipse summons has ended, and you held place 3 of its ranking. Your reward:";
  box[2]->Resources = {ResourceDB::create(Enums::eResourceType_Gold, 500),
                       ResourceDB::create(Enums::eResourceType_Money, 100000),
                       ResourceDB::create(Enums::eResourceType_Item, 30, 3107)};
  openMailbox(box);
  read(3);
  picture("mail-soul-stones");
}

INSTANTIATE_TEST_SUITE_P(Screens, MailTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
