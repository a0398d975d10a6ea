/*
 * Tests the invite code, gift code and bug report windows by tapping and typing in them, then
 * checking the requests sent and the words shown. AccountWindows registers the windows and offers
 * helpers to enter, open and type. BugReports builds on it with a scripted HTTP service that
 * records each report and answers from fields that a test may change, at once or held back until
 * released. Two plain functions, the parser of invite codes and the countdown between reports, are
 * checked on tables of edge cases without a window.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/model/common/PlayerRules.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/services/ServiceSettings.h"
#include "game/services/passport/PHPrpc.h"
#include "tests/support/runtime/ScriptedHttpServer.h"
#include "tests/support/ui/TestUi.h"
#include "ui/accounts/AccountsLayer.h"
#include "ui/accounts/BugLayer.h"
#include "ui/accounts/GiftBagLayer.h"
#include "ui/accounts/InviteCode.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::accounts::AccountsLayer;
using ui::accounts::BugLayer;
using ui::accounts::GiftBagLayer;

// Stands in for the debug window and counts how often one is built, which tells a test whether the
// GM code opened it.
class GmWindow : public GameWindows {
 public:
  // Static, so it outlives a single test; the fixture sets it back to 0 before each one.
  static inline int opened = 0;
  GmWindow() { ++opened; }
};

class AccountWindows : public testing::Test, public TestUi {
 protected:
  AccountWindows() {
    WindowTable::provide<AccountsLayer>(WindowIds::WINDOW_ACCOUNTS_LAYER);
    WindowTable::provide<GiftBagLayer>(WindowIds::WINDOW_GIFTBAG_LAYER);
    WindowTable::provide<BugLayer>(WindowIds::WINDOW_BUG_LAYER);
    WindowTable::provide<GmWindow>(WindowIds::WINDOW_DEBUG_LAYER);
    GmWindow::opened = 0;
  }
  // The settings are global, and tests change them for a GM code or a service address. Clearing
  // them here keeps one test's values out of the next.
  ~AccountWindows() override { ServiceSettings::current() = {}; }

  // Enters as a player with this invite code; `invited` sets the state flag that says a friend's
  // code has already been used.
  void enterWith(int inviteCode, bool invited) {
    auto record = newPlayer();
    record->InviteCode = inviteCode;
    record->setPlayerState(Player::PlayerState_InviteCode, invited);
    enter(record);
    settle();
  }

  // Opens the window and returns the first T in the frame, or null if none appeared. A window that
  // was closed and opened again is a new object, so callers must take the returned reference and
  // drop the old one.
  template <class T>
  Ref<T> open(int id) {
    windows()->open(id);
    settle();
    const auto found = findAll<T>(frame);
    return found.empty() ? nullptr : found.front();
  }

  // The tap gives the field its focus, without which the typed text would not reach it. Typing
  // passes through the field's own limits on characters and length.
  void typeInto(const Ref<TextInput>& input, const std::string& text) {
    tap(input);
    stage.type(text);
    settle();
  }
};

TEST(InviteCode, TenDigitsWrapAsTheServerReadsThemAndLargerNumbersAreRefused) {
  // Codes are read as unsigned 32-bit numbers and kept as signed ones: 2147483648 is 2^31 and
  // becomes INT_MIN, 4294967295 is 2^32 - 1 and becomes -1. From 2^32 on, wrapping would give a
  // different valid number: 4294967296 would become 0 and 9999999999 would become 1410065407.
  // Eleven digits, a letter or an empty text give no code at all.
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {"", std::nullopt},
      {"12345", 12345},
      {"0000000007", 7},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MIN},
      {"4294967295", -1},
      // These would land on other players' codes.
      {"4294967296", std::nullopt},
      {"9999999999", std::nullopt},
      {"12345678901", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const auto& [digits, code] : cases) {
    EXPECT_EQ(ui::accounts::inviteCodeOf(digits), code) << digits;
  }
}

TEST_F(AccountWindows, AnInviteCodeIsSentOnceUntilItsAnswerAndTheInvitedSeeTheirCodeAlone) {
  enterWith(50007, false);
  auto window = open<AccountsLayer>(WindowIds::WINDOW_ACCOUNTS_LAYER);
  // Named for what it holds: the player's own invite code and a friend's.
  EXPECT_TRUE(shows("Invite Codes"));
  EXPECT_TRUE(shows("Your invite code: 50007"));
  // OK with nothing typed does nothing: no request, no words.
  tap(window->okButton());
  settle();
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_FALSE(shows("Type a code first."));

  // The x is dropped and the eleven digits left are cut to ten, so the trailing 1 is lost.
  typeInto(window->input(), "12x345678901");
  EXPECT_EQ(window->input()->text(), "1234567890");

  // Ten digits fit the field, but the number is 2^32, so the window refuses it by itself and sends
  // nothing.
  window->input()->setText("4294967296");
  tap(window->okButton());
  EXPECT_TRUE(shows("That invite code cannot be used."));
  EXPECT_THAT(server.requests(), IsEmpty());

  window->input()->setText("12345");
  tap(window->okButton());
  // The second tap comes while the first request is unanswered and must not send another; the
  // check for an empty queue after the take proves it.
  tap(window->okButton());
  auto sent = server.take<request::SubmitInviteCode>();
  EXPECT_EQ(sent.code, 12345);
  EXPECT_THAT(server.requests(), IsEmpty());
  sent.reply(0);
  settle();
  EXPECT_TRUE(shows("Welcome gift: 10000 silver"));

  // The reply has freed the button and the code is still in the field, so this tap sends again.
  // Now the refusal comes from the server, with the same words as the local one.
  tap(window->okButton());
  server.take<request::SubmitInviteCode>().reply(-1);
  settle();
  EXPECT_TRUE(shows("That invite code cannot be used."));

  // Once the flag is set, a newly opened window shows the player's own code and has no input
  // field.
  server.push().UpdatePlayerState(Player::PlayerState_InviteCode, 1);
  window = open<AccountsLayer>(WindowIds::WINDOW_ACCOUNTS_LAYER);
  EXPECT_TRUE(shows("Your invite code: 50007"));
  EXPECT_FALSE(window->input());
}

TEST_F(AccountWindows, AGiftCodeShowsItsRefusalInTheLineAndItsGiftsAsAToast) {
  // The setting gives the word that opens the debug window in place of being sent as a gift code.
  ServiceSettings::current() = ServiceSettings::from({{"GIFT_WINDOW_GM_CODE", "qwert"}});
  enterWith(1, true);
  const auto window = open<GiftBagLayer>(WindowIds::WINDOW_GIFTBAG_LAYER);
  tap(window->button());
  EXPECT_TRUE(window->errorLine()->visible());
  EXPECT_EQ(window->errorLine()->text(), "Type a code first.");

  window->input()->setText("SPRING");
  tap(window->button());
  // The button is off while the code is on its way, so the tap that follows sends nothing.
  EXPECT_FALSE(window->button()->isEnabled());
  tap(window->button());
  auto sent = server.take<request::ActivitySubmitCard>();
  EXPECT_EQ(sent.card, "SPRING");
  EXPECT_THAT(server.requests(), IsEmpty());
  sent.reply(-4, "", std::nullopt);
  settle();
  EXPECT_TRUE(window->button()->isEnabled());
  EXPECT_EQ(window->errorLine()->text(), "You have already used a code of this kind.");

  // A refusal without a text of its own changes nothing.
  tap(window->button());
  // The window has no words for -9, so the line keeps those of the earlier -4.
  server.take<request::ActivitySubmitCard>().reply(-9, "", std::nullopt);
  settle();
  EXPECT_EQ(window->errorLine()->text(), "You have already used a code of this kind.");

  auto silver = make<ResourceDB>();
  silver->setValue(1, 500);
  auto gold = make<ResourceDB>();
  gold->setValue(2, 20);
  tap(window->button());
  // The second argument is the amount, shown as the 2 before the item's name.
  const auto elixirs = ResourceDB::create(7, 2, 21);
  server.take<request::ActivitySubmitCard>().reply(0, "",
                                                   RecordList<ResourceDB>{silver, gold, elixirs});
  settle();
  // The currencies as words of the sentence, an item by its name.
  EXPECT_TRUE(shows("Gained 500 silver, 20 gold, 2 Minor Elixir"));
  // Success hides the error line but leaves the code in the field.
  EXPECT_FALSE(window->errorLine()->visible());
  EXPECT_EQ(window->input()->text(), "SPRING");

  window->input()->setText("qwert");
  tap(window->button());
  // The GM code is caught in the window itself: nothing goes to the server, and one debug window
  // is built.
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_EQ(GmWindow::opened, 1);
}

TEST_F(AccountWindows, WithoutTheSettingTheGmCodeIsAGiftCodeLikeAnyOther) {
  enterWith(1, true);
  const auto window = open<GiftBagLayer>(WindowIds::WINDOW_GIFTBAG_LAYER);
  window->input()->setText("qwert");
  tap(window->button());
  EXPECT_EQ(server.take<request::ActivitySubmitCard>().card, "qwert");
  EXPECT_EQ(GmWindow::opened, 0);
}

TEST(BugCoolDown, CountsTheWholeSecondsLeftOfTheMinuteWithinItsBounds) {
  // Elapsed milliseconds against seconds left. Whole seconds passed are taken from 60, so 999 ms
  // still leaves 60, 1000 ms leaves 59 and 59999 ms leaves 1. The result stays within 0 and 60:
  // -5000 ms would give 65 and is held at 60.
  const std::pair<double, int> cases[] = {{0, 60},
                                          {999, 60},
                                          {1000, 59},
                                          {59'999, 1},
                                          {60'000, 0},
                                          {600'000, 0},
                                          // The server's clock stepped back since the report.
                                          {-5'000, 60}};
  for (const auto& [elapsed, left] : cases) {
    EXPECT_EQ(ui::accounts::bugCoolDown(1e12 + elapsed, 1e12), left) << elapsed;
  }
  // With no earlier report there is nothing to wait for.
  EXPECT_EQ(ui::accounts::bugCoolDown(1e12, std::nullopt), 0);
}

// Adds the service that takes the reports. Its handler runs when a report arrives and reads
// `reply` and `held` at that moment, so a test must set both before it sends.
class BugReports : public AccountWindows {
 protected:
  BugReports() {
    ServiceSettings::current().passportUrl = passport.url();
    Global::php.set(make<PHPrpc>(Callback<void(bool)>{}));
    passport.handle("/api.php", [this](const ServedRequest& request) {
      // Recorded on arrival, before any answer goes out, so the count grows even for a held
      // report.
      reports.push_back(request.fields.at("G"));
      return ScriptedReply{.body = reply, .held = held};
    });
    enterWith(1, true);
  }

  /// Taps Send, and lets time pass while the report stays on its way, once it has reached the
  /// service.
  void sendHeld(const Ref<BugLayer>& window) {
    // The loop below waits for the count to pass this number. It gives up after 1000 turns, so a
    // report that never arrives fails a later check and does not hang the test.
    const std::size_t before = reports.size();
    stage.tap(window->sendButton()->globalBounds().center());
    for (int turn = 0; turn < 1000 && reports.size() == before; ++turn) runtime.loop().runOnce(10);
    // Without this, letting time pass would wait for an answer that is being held. A test that
    // calls sendHeld ends the wait with `release`, then `resumeWaiting`, then `settle`.
    runtime.stopWaitingFor("A=BugReport");
    advance(2);
  }

  ScriptedHttpServer passport;
  std::vector<std::string> reports;
  std::string reply = "[0]";
  /// The service answers only at `release`.
  bool held = false;
};

TEST_F(BugReports, TheFormChecksItsTextAndAReportStartsAMinuteThatOutlastsTheWindow) {
  auto window = open<BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  tap(window->sendButton());
  EXPECT_TRUE(shows("Write your report first."));

  // Five characters, one short of the least allowed.
  typeInto(window->input(), "short");
  tap(window->sendButton());
  EXPECT_TRUE(shows("Write at least 6 characters."));

  // Set by code, the caret goes to the end, where the typing goes on.
  window->input()->setText(std::string(199, 'a'));
  window->input()->setFocus();
  // The b makes 200 characters and is kept; the c would be the 201st and is refused with a
  // message.
  stage.type("b");
  stage.type("c");
  settle();
  EXPECT_TRUE(shows("A report holds at most 200 characters."));
  // Built by appending: the optimised g++ 12 misreports a + on a temporary string as reading
  // past an array.
  std::string typed(199, 'a');
  typed += 'b';
  EXPECT_EQ(window->input()->text(), typed);

  window->input()->setText("Stuck at the map");
  tap(window->sendButton());
  EXPECT_FALSE(window->sendButton()->isEnabled());
  tap(window->sendButton());
  advance(0.5);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], testing::HasSubstr("Stuck at the map"));
  EXPECT_TRUE(shows("Thank you! Your report has been sent."));
  EXPECT_EQ(window->input()->text(), "");
  ASSERT_TRUE(data()->lastSendBugTime);
  // Works out the expected line from the current clock at each call, so the checks hold however
  // much time the steps between them took.
  const auto line = [&] {
    const int left = ui::accounts::bugCoolDown(Common::now(), data()->lastSendBugTime);
    return "The next report can go in " + std::to_string(left) + " s.";
  };
  EXPECT_EQ(window->coolDownLine()->text(), line());

  advance(20);
  EXPECT_EQ(window->coolDownLine()->text(), line());
  EXPECT_FALSE(window->sendButton()->isEnabled());
  windows()->closeWindow();
  settle();
  // The countdown comes from the time kept in the player's data, not from the window, so a new
  // window carries it on.
  window = open<BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  EXPECT_EQ(window->coolDownLine()->text(), line());
  EXPECT_FALSE(window->sendButton()->isEnabled());

  // With the 20 seconds before, more than 60 have passed and the button returns.
  advance(41);
  EXPECT_TRUE(window->sendButton()->isEnabled());
  EXPECT_EQ(window->coolDownLine()->text(), "");
}

TEST_F(BugReports, AReportThatFailsKeepsItsTextAndGivesTheButtonBack) {
  reply = "[-1]";
  const auto window = open<BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  typeInto(window->input(), "Stuck at the map");
  tap(window->sendButton());
  advance(0.5);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(window->sendButton()->isEnabled());
  EXPECT_EQ(window->input()->text(), "Stuck at the map");
  EXPECT_FALSE(shows("Thank you!"));
  // No time is stored for a failed report, so the player can try again at once.
  EXPECT_FALSE(data()->lastSendBugTime);

  // Nor does a reply that is no answer of the service count as one.
  reply = "<html>gateway</html>";
  tap(window->sendButton());
  advance(0.5);
  EXPECT_TRUE(window->sendButton()->isEnabled());
  EXPECT_FALSE(data()->lastSendBugTime);
}

TEST_F(BugReports, AReportOnItsWayKeepsAWindowOpenedAgainFromSendingAndItsAnswerComesThere) {
  held = true;
  // Refused: the window opened meanwhile gives its button back.
  reply = "[-1]";
  auto window = open<BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  typeInto(window->input(), "Stuck at the map");
  sendHeld(window);
  ASSERT_EQ(reports.size(), 1u);
  windows()->closeWindow();
  settle();
  window = open<BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  EXPECT_FALSE(window->sendButton()->isEnabled());
  // A newer text is written while the old report is under way. It must not go out yet, and the
  // refusal must not replace it with the old one.
  typeInto(window->input(), "Stuck at the map, again");
  tap(window->sendButton());
  EXPECT_EQ(reports.size(), 1u);
  passport.release();
  runtime.resumeWaiting();
  settle();
  EXPECT_TRUE(window->sendButton()->isEnabled());
  EXPECT_EQ(window->input()->text(), "Stuck at the map, again");
  EXPECT_FALSE(data()->lastSendBugTime);

  // Taken in: the thanks and the minute's wait show in the window opened meanwhile.
  reply = "[0]";
  sendHeld(window);
  ASSERT_EQ(reports.size(), 2u);
  windows()->closeWindow();
  settle();
  window = open<BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  EXPECT_FALSE(window->sendButton()->isEnabled());
  passport.release();
  runtime.resumeWaiting();
  settle();
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_TRUE(shows("Thank you! Your report has been sent."));
  EXPECT_TRUE(data()->lastSendBugTime);
  // Two seconds went by before the release, yet the line says 60: the minute runs from the answer,
  // not from the tap.
  EXPECT_EQ(window->coolDownLine()->text(), "The next report can go in 60 s.");
  EXPECT_FALSE(window->sendButton()->isEnabled());
}

TEST_F(BugReports, AReportThatFailsAfterItsWindowWasClosedComesBackToTheWindowOpenedAgain) {
  held = true;
  reply = "[-1]";
  auto window = open<BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  typeInto(window->input(), "Stuck at the map");
  sendHeld(window);
  windows()->closeWindow();
  settle();
  window = open<BugLayer>(WindowIds::WINDOW_BUG_LAYER);
  // Focused, the new window's prompt goes, but nothing has been written in it.
  window->input()->setFocus();
  settle();
  // An empty field is what lets the failed text come back; in the test above, the newer text
  // stayed.
  ASSERT_EQ(window->input()->text(), "");
  passport.release();
  runtime.resumeWaiting();
  settle();
  EXPECT_TRUE(window->sendButton()->isEnabled());
  EXPECT_EQ(window->input()->text(), "Stuck at the map");

  held = false;
  reply = "[0]";
  // Sent without typing anything, so the second report proves that the returned text is real
  // content and not just shown.
  tap(window->sendButton());
  advance(0.5);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_THAT(reports[1], testing::HasSubstr("Stuck at the map"));
  EXPECT_TRUE(shows("Thank you! Your report has been sent."));
}

}  // namespace
}  // namespace pelor::test
