/*
 * Tests the mail window and the letter pop-up from the outside: taps go in, requests are taken
 * from the server and answered by hand, and the display and the cached mail data are checked. The
 * window fetches the list when it opens, and closing a letter fetches it again, so a test has a
 * GetMails to answer after each closing before it can go on with fresh rows. Calls to settle stand
 * between a step and its check, since the display catches up only then. The unread count is a
 * separate number that the server pushes and that an accepted reading or receiving lowers.
 */
#include <gmock/gmock.h>

#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/text/TextField.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetMailData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/MailInfo.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleSimpleDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/mail/MailContent.h"
#include "ui/mail/MailLayer.h"
#include "ui/mail/MailList.h"
#include "ui/mail/MailListCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves both as the ID of a sheet row and as the Type of a mail, which is how a mail finds its
// template.
constexpr int letterTemplate = 3;

class Mail : public testing::Test, public TestUi {
 protected:
  Mail() {
    WindowTable::provide<ui::mail::MailLayer>(WindowIds::HALLWINDOW_MAIL_LAYER);
    // Row 0 serves mails of type 0, the default of mail() below: they take their sender from it
    // but show their own subject. The {0} in the other row is replaced by the first of a mail's
    // BodyArgs.
    sheets.add<SheetMailData>({{.ID = 0, .Title = "A letter", .Sender = "The crier"},
                               {.ID = letterTemplate,
                                .Title = "Greetings",
                                .Sender = "The council",
                                .Content = "Welcome, {0}!"}});
    sheets.add<SheetRoleData>({.ID = 1, .Name = "Knight", .Shape = 111});
    enter();
  }

  // The subject and the body carry the serial, so a test can tell from the words on screen which
  // mail is shown.
  static Ref<MailInfo> mail(int serial, int arrived, bool read, int type = 0) {
    return record<MailInfo>([&](MailInfo& mail) {
      mail.Serial = serial;
      mail.Type = type;
      mail.Subject = "Subject " + std::to_string(serial);
      mail.Body = "Body of " + std::to_string(serial);
      mail.ArriveTime = arrived;
      mail.IsRead = read;
    });
  }

  // Changes the mail it is given and hands back the same one; it makes no copy.
  static Ref<MailInfo> withAttachments(Ref<MailInfo> mail) {
    mail->Resources = {ResourceDB::create(Enums::eResourceType_Money, 200),
                       ResourceDB::create(Enums::eResourceType_Gold, 5)};
    return mail;
  }

  /// Opens the window and answers its fetch.
  void openWith(const RecordList<MailInfo>& mails) {
    windows()->open(WindowIds::HALLWINDOW_MAIL_LAYER);
    settle();
    // The fetch goes out once the window is up, so the first settle must come before this take;
    // the settle after it lets the rows appear.
    server.take<request::GetMails>().reply(mails);
    settle();
  }

  // Lists the rows in the order in which the display tree holds them, which the tests read as the
  // order of the list.
  std::vector<int> shownSerials() const {
    std::vector<int> serials;
    for (const auto& cell : findAll<ui::mail::MailListCell>(frame))
      serials.push_back(cell->item()->Serial);
    return serials;
  }

  Ref<ui::mail::MailContent> openMail(int serial) {
    for (const auto& cell : findAll<ui::mail::MailListCell>(frame)) {
      if (cell->item()->Serial == serial) tap(cell);
    }
    settle();
    // The rows lie in the window's frame, but the letter is a pop-up, so it is sought from the
    // stage. If no row has the serial, nothing is tapped, and at throws unless a letter is already
    // open.
    const auto content = findAll<ui::mail::MailContent>(stage.get()).at(0);
    return content;
  }

  static Ref<GameImageButton> cornerOf(const Ref<ui::mail::MailContent>& content) {
    // The close button is known by the name of its picture; the result is null when the letter has
    // none.
    for (const auto& button : findAll<GameImageButton>(content)) {
      if (button->packPart() == "close") return button;
    }
    return {};
  }

  // The letter's main button, whose label and effect depend on the mail: it reads Receive when
  // there are attachments and Close when there are none.
  static Ref<GameButton> actionOf(const Ref<ui::mail::MailContent>& content) {
    return findAll<GameButton>(content).at(0);
  }

  bool isOpen() const { return !findAll<ui::mail::MailContent>(stage.get()).empty(); }
};

TEST_F(Mail, UnreadMailsComeFirstNewestFirstAndNoMailsShowTheNote) {
  openWith({mail(1, 1000, false), mail(2, 3000, true), mail(3, 2000, false)});
  // Mail 2 is the newest, at 3000, but is read and so comes last; of the unread ones, 3 at 2000
  // goes before 1 at 1000.
  EXPECT_THAT(shownSerials(), ElementsAre(3, 1, 2));
  EXPECT_TRUE(shows("Subject 1")) << "a free-text mail shows its own subject";
  EXPECT_TRUE(shows("The crier")) << "with the sender of the sheet's row for its type";
  windows()->closeWindow();
  settle();

  openWith({});
  EXPECT_TRUE(shows(Lang::No_Mail()));
  EXPECT_THAT(shownSerials(), IsEmpty());
}

TEST_F(Mail, ATemplateMailFillsItsRowAndAnUnknownTemplateFallsBack) {
  auto greeting = mail(1, 10, true, letterTemplate);
  greeting->BodyArgs = {"Ann"};
  // No row has the ID 77, so the title and the sender come from the fixed texts in Lang.
  auto unknown = mail(2, 20, true, 77);
  unknown->BodyArgs = {"x"};
  openWith({greeting, unknown});
  EXPECT_TRUE(shows("Greetings"));
  EXPECT_TRUE(shows("The council"));
  EXPECT_TRUE(shows(Lang::EmailTitle()));
  EXPECT_TRUE(shows(Lang::GMMailSenderName()));

  openMail(1);
  EXPECT_TRUE(shows("Welcome, Ann!"));
  EXPECT_FALSE(shows("Subject 1")) << "a template mail shows its row's texts";
}

// The server names an item or a hero in a mail's arguments by a sheet reference, which shows that
// row's text; the template's own references name their cells too.
TEST_F(Mail, ATemplateMailResolvesTheSheetReferencesOfItsArgumentsAndItsOwn) {
  sheets.add<SheetMailData>({.ID = 4,
                             .Title = "A challenge",
                             .Sender = "The herald",
                             .Content = "{0} beat your {SheetRoleData|1|Name} and left {1}."});
  sheets.add<SheetItemData>({.ID = 21, .Name = "an elixir"});
  auto challenge = mail(1, 10, true, 4);
  // The second argument is itself a reference, so it must be looked up as well as put in place:
  // {1} becomes the reference, and that becomes "an elixir". Knight comes from the reference in
  // the template's own text.
  challenge->BodyArgs = {"Corvin", "{SheetItemData|21|Name}"};
  openWith({challenge});
  openMail(1);
  EXPECT_TRUE(shows("Corvin beat your Knight and left an elixir."));
}

// The corner of an unread mail asks the server once; the pop-up closes on the answer, even a
// refusal, and the list is fetched again.
TEST_F(Mail, TheCornerReadsAnUnreadMailOnceAndClosesOnAnyAnswer) {
  server.push().UpdateNewMailCount(2);
  openWith({mail(1, 10, false), mail(2, 20, false)});

  auto content = openMail(1);
  tap(cornerOf(content));
  // No answer has come between the two taps, so the letter is still open and its corner can still
  // be tapped.
  tap(cornerOf(content));
  auto reading = server.take<request::ReadMail>();
  EXPECT_EQ(reading.mailSerail, 1);
  EXPECT_THAT(server.requests(), IsEmpty()) << "the second tap waits for the first";
  // The first number of the reply is the result, with 0 for success; the second is 1 when the
  // server deleted the mail, as in later tests.
  reading.reply(1, 0);
  settle();
  EXPECT_FALSE(isOpen());
  // The test's own reference keeps the letter and its mail readable after the pop-up has closed.
  EXPECT_FALSE(content->mail()->IsRead) << "a refused mail stays unread";
  EXPECT_EQ(data()->emailCount(), 2);
  server.take<request::GetMails>().reply({mail(1, 10, false), mail(2, 20, false)});
  settle();

  content = openMail(2);
  tap(cornerOf(content));
  server.take<request::ReadMail>().reply(0, 0);
  settle();
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(content->mail()->IsRead);
  // Two readings were asked for but one was refused, so the count falls by one, from 2 to 1.
  EXPECT_EQ(data()->emailCount(), 1);
  server.take<request::GetMails>().reply({});
  settle();
  EXPECT_TRUE(shows(Lang::No_Mail()));
}

// A refusal is handled by who asked: after the button the letter stays for another try, after the
// corner it closes. The second ReadMail below also shows that a refused reading no longer blocks
// the next.
TEST_F(Mail, ARefusedReadByTheButtonKeepsThePopUpAndAReadMailClosesWithoutAsking) {
  openWith({mail(1, 10, false), mail(2, 20, true)});
  auto content = openMail(1);
  EXPECT_EQ(actionOf(content)->label(), Lang::Close());
  tap(actionOf(content));
  server.take<request::ReadMail>().reply(1, 0);
  settle();
  EXPECT_TRUE(isOpen());
  EXPECT_TRUE(actionOf(content)->isEnabled());
  tap(cornerOf(content));
  server.take<request::ReadMail>().reply(1, 0);
  settle();
  EXPECT_FALSE(isOpen());
  server.take<request::GetMails>().reply({mail(1, 10, false), mail(2, 20, true)});
  settle();

  for (const bool byCorner : {true, false}) {
    content = openMail(2);
    // Both arms are turned into the base type because the two buttons differ in type and a
    // conditional needs a common one.
    tap(byCorner ? Ref<Button>(cornerOf(content)) : Ref<Button>(actionOf(content)));
    settle();
    EXPECT_FALSE(isOpen());
    // The list is fetched again even though nothing was asked about the mail.
    server.take<request::GetMails>().reply({mail(2, 20, true)});
    settle();
  }
}

TEST_F(Mail, ReceivingShowsTheAttachmentsAsTheyWereAndLowersTheCountBelowZero) {
  auto parcel = withAttachments(mail(1, 10, false));
  constexpr int unknownHero = 404;
  // The unknown hero comes first, so the test also shows that skipping him does not lose the one
  // after him.
  for (const int id : {unknownHero, 1}) {
    parcel->RoleList.push_back(record<RoleSimpleDB>([&](RoleSimpleDB& hero) {
      hero.RoleId = id;
      hero.Level = 12;
    }));
  }
  openWith({parcel});
  auto content = openMail(1);
  EXPECT_TRUE(shows(Lang::LadderTeam()));
  EXPECT_EQ(findAll<RoleIcon>(content).size(), 1u) << "a hero the sheets lack is left out";
  EXPECT_TRUE(shows(Lang::Bonus_Goods()));
  EXPECT_EQ(actionOf(content)->label(), Lang::Receive());

  tap(actionOf(content));
  EXPECT_FALSE(actionOf(content)->isEnabled());
  server.take<request::GetMailResources>().reply(1, 0);
  settle();
  EXPECT_TRUE(isOpen());
  // Unlike a refused reading, a failed receive does not give the button back; the letter must be
  // closed and opened again, as happens below.
  EXPECT_FALSE(actionOf(content)->isEnabled()) << "a failed receive keeps the button off";

  tap(cornerOf(content));
  settle();
  EXPECT_FALSE(isOpen()) << "a mail with attachments closes without asking";
  server.take<request::GetMails>().reply({parcel});
  settle();

  content = openMail(1);
  tap(actionOf(content));
  server.take<request::GetMailResources>().reply(0, 1);
  settle();
  EXPECT_FALSE(isOpen());
  // No count was pushed in this test, so it starts at 0, and the one received mail takes it to -1.
  EXPECT_EQ(data()->emailCount(), -1);
  EXPECT_THAT(data()->mailInfoList(), IsEmpty()) << "the server deleted it";
  // The mail has lost its attachments by now, yet the reward pane shows the 200 of money: the pane
  // must get the list before the mail is emptied.
  EXPECT_THAT(content->mail()->Resources, IsEmpty());
  const auto rewards = findAll<GetRewardPane>(stage.get());
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_TRUE(shows(Lang::Gain_Bonus_In_Mail()));
  EXPECT_TRUE(shows("200"));
  server.take<request::GetMails>().reply({});
  settle();
  EXPECT_TRUE(shows(Lang::No_Mail()));
}

TEST_F(Mail, TheTextAndTheEnclosuresKeepClearOfTheParchmentsEdges) {
  auto parcel = withAttachments(mail(1, 10, false));
  parcel->RoleList.push_back(record<RoleSimpleDB>([](RoleSimpleDB& hero) { hero.RoleId = 1; }));
  openWith({parcel});
  const auto content = openMail(1);
  // Gives the pictures time to arrive, since the parchment is found by its place among the
  // letter's children.
  advance(1);
  const auto area = findAll<ScrollContainer>(content).at(0);
  // The parchment arrives after the pop-up is built, and goes just below the text.
  const auto parchment = content->childAt(content->childIndex(area) - 1);
  ASSERT_TRUE(parchment);
  EXPECT_GE(area->x() - parchment->x(), 10) << "the text starts clear of the parchment's edge";
  // Built from the area's own position in the letter, so it is in the same coordinates as the
  // icons' bounds below.
  const Rect view{area->x(), area->y(), area->width(), area->height()};
  const auto icons = findAll<IconBase>(content);
  // Two attachments and one hero. Their lower edges are not compared, as the contents of a
  // scrolling area may run on below its view.
  ASSERT_EQ(icons.size(), 3u);
  for (const auto& icon : icons) {
    const Rect drawn = icon->boundsIn(*content);
    EXPECT_GE(drawn.x, view.x) << "an icon's frame is cut on the left";
    EXPECT_GE(drawn.y, view.y);
    EXPECT_LE(drawn.right(), view.right());
  }
}

// A title keeps to the parchment of its plate, centred on it: a short one as it is, a long one
// that the server sent in a smaller font, and one too long even for that cut short.
TEST_F(Mail, ATitleOfAnyLengthKeepsToItsPlate) {
  const std::string longest(120, 'W');
  RecordList<MailInfo> mails;
  for (const std::string& subject :
       {std::string("A short one"), std::string("Welcome back to Brightwater"), longest}) {
    // The serial is one more than the mails so far, so the three subjects get 1, 2 and 3, which
    // the checks below rely on.
    mails.push_back(mail(static_cast<int>(mails.size()) + 1, 10, true));
    mails.back()->Subject = subject;
  }
  openWith(mails);
  for (const auto& letter : mails) {
    const auto content = openMail(letter->Serial);
    const auto title = content->title();
    ASSERT_TRUE(title);
    // Brings the label's layout up to date, so that the width and the font size measured next are
    // the final ones.
    title->validate();
    EXPECT_LE(title->textField().textWidth(), ui::mail::MailContent::TitleRoom) << letter->Subject;
    EXPECT_NEAR(title->x() + title->width() / 2, ui::mail::MailContent::Width / 2, 1)
        << letter->Subject;
    if (letter->Serial == 1) {
      EXPECT_EQ(title->text(), letter->Subject);
      EXPECT_EQ(title->fontSize(), 18) << "a title that fits keeps its size";
    }
    if (letter->Serial == 2) {
      EXPECT_EQ(title->text(), letter->Subject);
      EXPECT_LT(title->fontSize(), 18);
    }
    // The 120 letters are too wide even in the smaller font, so the text ends in dots instead.
    if (letter->Subject == longest) {
      EXPECT_TRUE(title->text().ends_with("...")) << title->text();
    }
    // These mails are read already, so the corner closes the letter without a ReadMail, and the
    // one request to answer is the new fetch.
    tap(cornerOf(content));
    settle();
    // Stops the test here, because openMail would otherwise find the old letter in the next round.
    ASSERT_FALSE(isOpen());
    server.take<request::GetMails>().reply(mails);
    settle();
  }
}

// The rows and the letter are light parchment: every word on them but a row's title, which has a
// dark band of its own, is written in a dark ink.
TEST_F(Mail, TheWordsOnTheParchmentAreDark) {
  const auto isDark = [](const GameLabel& label) {
    const Rgba ink = Rgba::from(label.color());
    // Weighs the channels by how bright each looks. The weights add up to 1, so a grey of 100
    // gives 100 and counts as dark, while one of 120 counts as pale.
    return 0.299 * ink.red + 0.587 * ink.green + 0.114 * ink.blue < 110;
  };
  auto parcel = withAttachments(mail(1, 10, false));
  parcel->RoleList.push_back(record<RoleSimpleDB>([](RoleSimpleDB& hero) { hero.RoleId = 1; }));
  openWith({parcel});
  const auto row = findAll<ui::mail::MailListCell>(frame).at(0);
  for (const auto& label : findAll<GameLabel>(row)) {
    if (label->text() == "Subject 1") continue;
    EXPECT_TRUE(isDark(*label)) << "\"" << label->text() << "\" is pale on the row";
  }
  const auto content = openMail(1);
  // The words of the letter itself, not the counts on the enclosures' own frames.
  std::vector<std::string> written;
  // Goes through the direct children alone, which leaves out labels that lie deeper, inside the
  // icons.
  for (const auto& child : findAll<ScrollContainer>(content).at(0)->content()->children()) {
    const auto label = refCast<GameLabel>(child);
    if (!label) continue;
    written.push_back(label->text());
    EXPECT_TRUE(isDark(*label)) << "\"" << label->text() << "\" is pale on the letter";
  }
  // Makes sure that the loop met the letter's headings; with no labels found, it would have passed
  // without checking one.
  EXPECT_THAT(written, testing::IsSupersetOf({Lang::LadderTeam(), Lang::Bonus_Goods()}));
}

// The button's reading is the one in flight: the corner sends nothing more, and any answer to it
// then closes the pop-up. A mail that the server deleted on reading leaves the cache.
TEST_F(Mail, TheCornerDuringTheButtonsReadingClosesOnItsAnswerAndADeletedMailIsDropped) {
  server.push().UpdateNewMailCount(2);
  openWith({mail(1, 10, false), mail(2, 20, false)});
  auto content = openMail(1);
  tap(actionOf(content));
  tap(cornerOf(content));
  auto reading = server.take<request::ReadMail>();
  EXPECT_THAT(server.requests(), IsEmpty());
  // The button's refused reading alone would leave the letter open; the tap on the corner in the
  // meantime is what makes this answer close it.
  reading.reply(1, 0);
  settle();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(data()->emailCount(), 2);
  server.take<request::GetMails>().reply({mail(1, 10, false), mail(2, 20, false)});
  settle();

  content = openMail(2);
  tap(actionOf(content));
  server.take<request::ReadMail>().reply(0, 1);
  settle();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(data()->emailCount(), 1);
  // The fetch that follows the closing is still unanswered here, so mail 2 has left the cache
  // through the reply to its reading and not through a new list.
  std::vector<int> cached;
  for (const auto& kept : data()->mailInfoList()) cached.push_back(kept->Serial);
  EXPECT_THAT(cached, ElementsAre(1));
}

// Pop-ups are all taken down when a fight begins or the connection ends; the server's answer to
// a reading still out counts the mail as read.
TEST_F(Mail, AReadingAnsweredAfterThePopUpWasTakenDownStillCountsTheMail) {
  server.push().UpdateNewMailCount(1);
  openWith({mail(1, 10, false)});
  const auto content = openMail(1);
  tap(cornerOf(content));
  // Taken now and answered only after the pop-ups are gone, to put the reply on the far side of
  // their removal.
  auto reading = server.take<request::ReadMail>();
  PopUpManager::removeAllPopUp();
  settle();
  EXPECT_FALSE(isOpen());
  reading.reply(0, 0);
  settle();
  EXPECT_TRUE(content->mail()->IsRead);
  EXPECT_EQ(data()->emailCount(), 0);
}

// A reply that comes while the list is off the display is dropped, and the list asks again when
// it is back; one that comes after the window closed changes nothing.
TEST_F(Mail, AListAwayAtItsFirstReplyFetchesAgainWhenItComesBack) {
  // Opened by hand, since openWith would answer the fetch at once and this test needs the reply to
  // come late.
  windows()->open(WindowIds::HALLWINDOW_MAIL_LAYER);
  settle();
  const auto list = findAll<ui::mail::MailList>(frame).at(0);
  const auto holder = list->parent();
  // The list leaves the display while its fetch is out; the local reference keeps it alive until
  // it is put back.
  holder->removeChild(list);
  server.take<request::GetMails>().reply({mail(1, 10, false)});
  settle();
  holder->addChild(list);
  settle();
  // This take finds a request only if the list asked again. The answer has one mail more than the
  // dropped one, so the rows show which of the two was used.
  server.take<request::GetMails>().reply({mail(1, 10, false), mail(2, 20, false)});
  settle();
  EXPECT_THAT(shownSerials(), ElementsAre(2, 1));
  windows()->closeWindow();
  settle();

  windows()->open(WindowIds::HALLWINDOW_MAIL_LAYER);
  settle();
  auto late = server.take<request::GetMails>();
  windows()->closeWindow();
  settle();
  late.reply({mail(3, 30, false)});
  settle();
  EXPECT_THAT(shownSerials(), IsEmpty());
  // The late reply neither brings rows back nor starts another fetch.
  EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace pelor::test
