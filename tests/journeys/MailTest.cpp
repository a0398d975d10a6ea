/*
 * Plays the mailbox as a player sees it: a full client runs against a sandbox game server, and the
 * tests tap through the window and then compare what it shows with the client's own mail records.
 * The fixture's helpers go from the town's menu to the mailbox, on to one mail, and out again.
 * Mails and clock changes come from sandbox commands, and the client learns of them a little
 * later. So the tests wait for a count, a text or a balance before they check anything or take the
 * next step, and each count they wait for is the starting point of the next.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/display/text/TextField.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetMailData.h"
#include "game/model/DataManager.h"
#include "game/records/MailInfo.h"
#include "game/records/ResourceDB.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/hall/overlay/MenuImageButton.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/mail/MailContent.h"
#include "ui/mail/MailList.h"
#include "ui/root/Game.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

class Mail : public testing::Test, public Journey {
 protected:
  /// The mailbox as the client fetches it when its window opens.
  RecordList<MailInfo> fetchMails() {
    // The callback writes to this local by reference, so the method must not return before the
    // wait has seen the flag set.
    bool loaded = false;
    Global::dataMgr()->getMailsList({owner_, [&] { loaded = true; }});
    waitUntil([&] { return loaded; });
    return Global::dataMgr()->mailInfoList();
  }

  // Mail list callbacks are registered with this object, which lives as long as the fixture.
  Ref<Object> owner_ = make<Object>();

  bool shownPicture(std::string_view picture) const {
    return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                              &GameImageButton::url) > 0;
  }

  /// The menu's mail button, opening the menu first if it is closed.
  Ref<ui::hall::MenuImageButton> mailButton() {
    wait(0.5);
    // This picture on the stage is the sign that the menu is closed. Tapping it only then keeps a
    // second call from touching a menu that is already open.
    if (shownPicture("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    for (const auto& button : findAll<ui::hall::MenuLayer>(stage.get()).at(0)->buttons()) {
      if (button->windId() == WindowIds::HALLWINDOW_MAIL_LAYER) return button;
    }
    throw Error("the menu shows no mail");
  }

  // Null while no mail is open, so the same call serves to wait for a mail to open and for it to
  // close.
  Ref<ui::mail::MailContent> openedMail() const {
    const auto open = findAll<ui::mail::MailContent>(stage.get());
    return open.empty() ? nullptr : open.front();
  }

  /// Scrolls the mail into view first, as a player would.
  void openMail(std::string_view title) {
    const auto list = findAll<ui::mail::MailList>(stage.get()).at(0);
    const auto rows = findAll<GameList>(list).at(0);
    for (int i = 0; i < rows->dataProvider().length(); ++i) {
      const auto mail = rows->dataProvider().at<MailInfo>(i);
      const auto row = SheetMailData::findByPK(mail->Type);
      // A mail matches by its own subject or, if its type is positive and has a row in the sheet,
      // by that row's title. The first match in list order is opened, so a title used in a test
      // should be unique.
      if (mail->Subject == title || (mail->Type > 0 && row && row->Title == title)) {
        rows->scrollToDisplayIndex(i);
        wait(0.5);
        tap(title);
        waitUntil([&] { return openedMail() != nullptr; });
        const auto shown = openedMail()->title();
        // Checked for each mail opened here, so a title too long for its plate fails whichever
        // test opens it.
        EXPECT_LE(shown->textField().textWidth(), ui::mail::MailContent::TitleRoom)
            << title << " runs past the title's plate";
        return;
      }
    }
    throw Error("no mail {}", title);
  }

  void closeWindow() {
    const auto pane = findAll<ui::Game>(stage.get()).at(0)->windowsPane();
    for (const auto& button : findAll<GameImageButton>(pane)) {
      // The window's own close button is the one that sits directly on the pane and has no picture
      // address; buttons nested deeper, in the window's content, are passed over.
      if (button->parent() == Ref<Sprite>(pane) && button->url().empty()) {
        tap(button);
        wait(0.5);
        return;
      }
    }
    throw Error("the window has no close button");
  }

  // Needs an open mail, since it searches only within that mail.
  void tapCorner() {
    for (const auto& button : findAll<GameImageButton>(openedMail())) {
      if (button->packPart() == "close") return tap(button);
    }
    throw Error("the mail has no corner");
  }
};

// Another player's mail reaches the veteran in town: the count of new mails rises unasked, and the
// box that the client fetches holds it with its attachment.
TEST_F(Mail, ANewMailReachesAPlayerInTown) {
  enterAsVeteran();
  waitUntil([] { return Global::dataMgr()->emailCount() == 4; });
  // The count covers unread mails only: four are new, and the fifth in the box has been read
  // before.
  EXPECT_EQ(fetchMails().size(), 5u);

  // After the title and the body come the item and its quantity: 21 and 3 arrive as the Arg and
  // Num of the single attachment.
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

// From the menu: a mail read long ago closes without a word, a mail read by its corner, the team
// and the purse of a ladder report together, and a mail that the server refuses to read still
// closes, unread.
TEST_F(Mail, TheVeteranReadsAMailTakesAnAttachmentAndClosesARefusedOne) {
  enterAsVeteran();
  waitUntil([] { return Global::dataMgr()->emailCount() == 4; });
  auto button = mailButton();
  EXPECT_TRUE(button->hasTalent());
  tap(button);
  // A level-60 player is welcomed back, not welcomed as a newcomer.
  waitFor("Welcome back, traveller");
  EXPECT_TRUE(shows("A gift from the council"));
  EXPECT_TRUE(shows("The town council"));

  openMail("Word from the fen");
  waitFor("Old Hale writes: do you remember the fen?");
  tapCorner();
  waitUntil([&] { return openedMail() == nullptr; });
  // Nothing is expected to change, so there is no condition to wait for; the pause gives a wrong
  // drop in the count time to show.
  wait(0.5);
  EXPECT_EQ(Global::dataMgr()->emailCount(), 4) << "a mail read already is not asked about";

  openMail("Welcome back, traveller");
  EXPECT_TRUE(shows("The gates stood open for your return"));
  EXPECT_TRUE(shows("Close"));
  tapCorner();
  waitUntil([&] { return openedMail() == nullptr; });
  // Closing an unread mail by its corner is enough to mark it read: 4 becomes 3.
  waitUntil([] { return Global::dataMgr()->emailCount() == 3; });

  const int silver = player()->Money;
  openMail("Your ladder defence");
  waitFor("The team");
  EXPECT_TRUE(shows("Corvin challenged your band"));
  EXPECT_TRUE(shows("Enclosed")) << "the team and the attachments in one mail";
  tap("Claim");
  waitFor("You take what the mail brought:");
  // The balance was noted before the mail was opened, so the claim must bring exactly 500.
  waitUntil([&] { return player()->Money == silver + 500; });
  tap("OK");
  waitUntil([&] { return openedMail() == nullptr; });
  waitUntil([] { return Global::dataMgr()->emailCount() == 2; });

  const int gold = player()->Gold;
  openMail("The harvest fair");
  waitFor("Enclosed");
  tap("Claim");
  waitFor("You take what the mail brought:");
  EXPECT_EQ(findAll<GetRewardPane>(stage.get()).size(), 1u);
  waitUntil([&] { return player()->Gold == gold + 300; });
  tap("OK");
  wait(0.5);
  waitUntil([] { return Global::dataMgr()->emailCount() == 1; });
  EXPECT_FALSE(shows("The harvest fair")) << "the list is fetched again";

  openMail("A gift from the council");
  waitFor("Enclosed");
  tap("Claim");
  waitFor("You take what the mail brought:");
  tap("OK");
  waitUntil([] { return Global::dataMgr()->emailCount() == 0; });
  wait(0.5);
  EXPECT_FALSE(button->hasTalent());

  // A mail arrives, and the server will not have it read.
  sandbox.game->act("mail.send", {"A riddle", "What has keys but opens no lock?"});
  waitUntil([] { return Global::dataMgr()->emailCount() == 1; });
  // From here each reading is answered with 5, and the mail stays unread. The handler must be in
  // place before the riddle is opened.
  sandbox.game->visit().on<server::request::ReadMail>(
      [](sandbox::Visit&, const server::request::ReadMail& reading) { reading.reply(5, 0); });
  EXPECT_FALSE(shows("A riddle")) << "an open mailbox shows only what it fetched";
  // The mailbox fetches its list as it opens, so it has to be closed and opened again to show the
  // riddle.
  closeWindow();
  EXPECT_TRUE(mailButton()->hasTalent());
  tap(mailButton());
  waitFor("A riddle");
  openMail("A riddle");
  waitFor("What has keys but opens no lock?");
  tapCorner();
  waitUntil([&] { return openedMail() == nullptr; });
  wait(0.5);
  EXPECT_EQ(Global::dataMgr()->emailCount(), 1);
  const auto riddle = std::ranges::find(Global::dataMgr()->mailInfoList(), std::string("A riddle"),
                                        &MailInfo::Subject);
  ASSERT_NE(riddle, Global::dataMgr()->mailInfoList().end());
  EXPECT_FALSE((*riddle)->IsRead);
}

// Half of the gold bought in a day comes back as the Gold Back pane tells, at the next midnight, as
// a gift pack that a mail brings.
TEST_F(Mail, HalfOfADaysGoldComesBackByMailTheNextDay) {
  enterAsVeteran();
  waitUntil([] { return Global::dataMgr()->emailCount() == 4; });
  // The gold must be counted before the clock moves, because the mail pays for the day that ends:
  // 60 recharged gives 30 back.
  sandbox.game->act("deeds.count", {"recharged", "60"});
  // A full day crosses one midnight whatever the starting hour. The jump also cuts the link, hence
  // the reconnect box that follows.
  sandbox.game->act("clock.advance", {"24h"});
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  waitUntil([] { return Global::dataMgr()->emailCount() == 5; });

  // Noted after the reconnection, so that the 30 gold is measured from the claim alone.
  const int gold = player()->Gold;
  tap(mailButton());
  openMail("Gold Back");
  waitFor(
      "Your Gold Back gift pack: you recharged 60 gold in a day, and half of it, 30 gold, comes "
      "back with this mail. Claim it below.");
  tap("Claim");
  waitFor("You take what the mail brought:");
  waitUntil([&] { return player()->Gold == gold + 30; });
}
}  // namespace
}  // namespace pelor::test
