/*
 * Walks a veteran to four townspeople in turn and works the window that each one opens, with the
 * sandbox answering as the server. The checks look at both ends: what the window, its toasts and
 * the player's record show, and how many requests the sandbox has heard or which reports it has
 * kept. Each test enters the game first, since a visit waits for the hall scene. Windows are
 * looked up by type on the stage, so one must be gone before the same type is opened again.
 */
#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/web/Passport.h"
#include "ui/accounts/AccountsLayer.h"
#include "ui/accounts/BugLayer.h"
#include "ui/accounts/GiftBagLayer.h"
#include "ui/debug/DebugLayer.h"
#include "ui/hall/HallScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/strategy/StrategyContent.h"
#include "ui/strategy/StrategyLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/messages/TextPopupPane.h"

namespace pelor::test {
namespace {

using ui::accounts::AccountsLayer;
using ui::accounts::BugLayer;
using ui::accounts::GiftBagLayer;
using ui::strategy::StrategyLayer;

constexpr int hostOdo = 40;
constexpr int giftKeeperBree = 41;
constexpr int tinkerBram = 42;
constexpr int loremasterAnsel = 43;
constexpr const char* gmCode = "qwert";

/// The invite code, the gift codes, the bug report and the strategy guide, each from the
/// townsperson who keeps it: the host in Brightwater, the others down the road in Lanternport.
class Codes : public testing::Test, public Journey {
 protected:
  // Runs before a test body enters the game, so the setting is in place by then. The gift window
  // test types the same constant.
  Codes() { writeSettings(sandbox.settingsText() + "GIFT_WINDOW_GM_CODE=" + gmCode + "\n"); }

  // Null while no such control is on the stage, which lets the wait conditions poll it for both
  // opening and closing.
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  // The count runs on through the whole visit, so a test compares it with zero or with a count
  // taken earlier.
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }

  /// Walks to the townsperson and waits for the window that they open.
  template <class T>
  Ref<T> visit(int npcId) {
    // Looked up afresh at each poll, because right after entering there may be no scene manager,
    // hall or player role yet.
    waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
    wait(1);
    EXPECT_TRUE(visitNpc(*this, npcId));
    waitUntil([&] { return shown<T>() != nullptr; });
    wait(0.5);
    return shown<T>();
  }

  template <class T>
  void close() {
    tap(shown<T>()->windowClose());
    // Waiting until the window has left the stage keeps a following visit from finding the old one
    // and returning it.
    waitUntil([&] { return shown<T>() == nullptr; });
  }

  /// The toast that shows the text, in its colour; nothing while none does.
  std::optional<Rgb> toastColour(std::string_view text) const {
    for (const auto& toast : findAll<TextPopupPane>(stage.get())) {
      for (const auto& label : findAll<GameLabel>(toast)) {
        // A part of the label is enough, so a caller can pass just the fixed words of a longer
        // message.
        if (label->text().find(text) != std::string::npos) return label->color();
      }
    }
    return std::nullopt;
  }
};

TEST_F(Codes, AFriendsInviteCodeIsTakenOnceAndAGiftCodeShowsWhatItGives) {
  enterAsVeteran();
  auto accounts = visit<AccountsLayer>(hostOdo);
  EXPECT_TRUE(shows(Lang::Mine_Invite_Code() + std::to_string(player()->InviteCode.value())));
  // OK before a code is typed sends nothing, so the sandbox refuses nothing.
  tap(accounts->okButton());
  wait(0.5);
  EXPECT_FALSE(shows(Lang::Invite_Code_Invalid()));
  tap(accounts->input());
  stage.type("12345678901");
  // Eleven digits are typed and the field keeps the first ten, so the last 1 is dropped. The next
  // number, 4294967296, has ten digits and still fits.
  EXPECT_EQ(accounts->input()->text(), "1234567890");
  // 2^32 would wrap onto another player's code.
  type(0, "4294967296");
  tap(accounts->okButton());
  waitFor(Lang::Invite_Code_Invalid());
  // The toast came from the window itself: the number was refused before any request went out.
  EXPECT_EQ(heard<sandbox::request::SubmitInviteCode>(), 0);

  type(0, "12345");
  const int silver = player()->Money;
  // Twice within the answer's way back: a tap after it would send the code again, and the
  // refusal of a code already taken would replace the welcome.
  stage.tap(accounts->okButton());
  stage.tap(accounts->okButton());
  const std::string welcome = Common::Substitute(Lang::Gain_Money1(), 10000);
  waitUntil([&] { return toastColour(welcome).has_value(); });
  EXPECT_EQ(toastColour(welcome), Rgb{0x00FF00});
  // Waits for both the flag and the money, so the exact sum is compared once the reward has
  // arrived.
  waitUntil([&] {
    return player()->getPlayerState(Player::PlayerState_InviteCode) && player()->Money > silver;
  });
  EXPECT_EQ(player()->Money, silver + 10000);
  EXPECT_EQ(heard<sandbox::request::SubmitInviteCode>(), 1);
  close<AccountsLayer>();
  accounts = visit<AccountsLayer>(hostOdo);
  // With the code taken, the reopened window has neither a field nor an OK button.
  EXPECT_FALSE(accounts->input());
  EXPECT_FALSE(accounts->okButton());
  close<AccountsLayer>();

  auto gifts = visit<GiftBagLayer>(giftKeeperBree);
  type(0, "NOPE");
  tap(gifts->button());
  waitUntil([&] { return gifts->errorLine()->visible(); });
  EXPECT_EQ(gifts->errorLine()->text(), Lang::Gift_Bag3());
  EXPECT_EQ(gifts->errorLine()->color(), Rgb{0xFF0000});
  EXPECT_TRUE(gifts->button()->isEnabled());
  const int money = player()->Money;
  const int gold = player()->Gold;
  type(0, "BRIGHTWATER");
  tap(gifts->button());
  waitUntil([&] { return toastColour(Lang::Gain()).has_value(); });
  EXPECT_EQ(toastColour(Lang::Gain()), Rgb{0x00FF00});
  waitUntil([&] { return player()->Money > money && player()->Gold > gold; });
  EXPECT_FALSE(gifts->errorLine()->visible());
  EXPECT_EQ(gifts->input()->text(), "BRIGHTWATER");

  // Counted after the two ordinary codes, so that an unchanged number shows that this code opened
  // the debug layer without being sent.
  const int sent = heard<sandbox::request::ActivitySubmitCard>();
  type(0, gmCode);
  tap(gifts->button());
  waitUntil([&] { return shown<ui::debug::DebugLayer>() != nullptr; });
  EXPECT_EQ(heard<sandbox::request::ActivitySubmitCard>(), sent);
}

TEST_F(Codes, ABugReportStartsAMinuteOfWaitAndOneThatFailsKeepsItsText) {
  enterAsVeteran();
  auto form = visit<BugLayer>(tinkerBram);
  EXPECT_EQ(form->input()->text(), Lang::Bug_Info1());
  tap(form->input());
  EXPECT_EQ(form->input()->text(), "");
  // Five characters, one short of the six that the message asks for. The text stays, and the next
  // five are added to make "Ouch! Stuk".
  stage.type("Ouch!");
  tap(form->sendButton());
  waitFor(Common::Substitute(Lang::Count_Require(), 6));
  // The button has taken the focus.
  tap(form->input());
  stage.type(" Stuk");
  tap(form->sendButton());
  waitFor(Lang::Bug_Info4());
  EXPECT_FALSE(form->sendButton()->isEnabled());
  EXPECT_EQ(form->input()->text(), "");
  // A second may pass before the line is read, so 59 is accepted beside 60.
  EXPECT_THAT(form->coolDownLine()->text(),
              testing::AnyOf(Common::Substitute(Lang::Bug_Info3(), 60),
                             Common::Substitute(Lang::Bug_Info3(), 59)));
  ASSERT_EQ(sandbox.passport.bugReports().size(), 1u);
  EXPECT_EQ(sandbox.passport.bugReports()[0].text, "Ouch! Stuk");

  // The minute goes on while the window is closed.
  close<BugLayer>();
  wait(10);
  form = visit<BugLayer>(tinkerBram);
  EXPECT_THAT(form->coolDownLine()->text(), testing::HasSubstr(" s."));
  // A full 60 here would mean that reopening the window had started the wait anew.
  EXPECT_NE(form->coolDownLine()->text(), Common::Substitute(Lang::Bug_Info3(), 60));
  EXPECT_FALSE(form->sendButton()->isEnabled());

  waitUntil([&] { return form->sendButton()->isEnabled(); });
  EXPECT_EQ(form->coolDownLine()->text(), "");
  sandbox.game->act("bugs.fail", {"1"});
  tap(form->input());
  stage.type("The map is blank");
  stage.tap(form->sendButton());
  // Checked straight after the tap, while the answer is still on its way; the button comes back
  // once the failure arrives.
  EXPECT_FALSE(form->sendButton()->isEnabled());
  waitUntil([&] { return form->sendButton()->isEnabled(); });
  EXPECT_EQ(form->input()->text(), "The map is blank");
  EXPECT_EQ(form->coolDownLine()->text(), "");
  EXPECT_FALSE(shows(Lang::Bug_Info4()));
  // Still the one report from before: the failed one was not kept.
  EXPECT_EQ(sandbox.passport.bugReports().size(), 1u);
}

TEST_F(Codes, TheLoremasterShowsTheGuideWithItsClassPicturesAndAsksNothing) {
  enterAsVeteran();
  // Taken after the entry, whose requests must not count, but before the walk, so the walk, the
  // opening and the closing all have to leave the number as it is.
  const int before = sandbox.game->visit().heardInAll();
  const auto guide = visit<StrategyLayer>(loremasterAnsel);
  const auto texts = textsWithin(guide->page());
  EXPECT_THAT(texts, testing::Contains(ui::strategy::strategyHeading()));
  for (const auto& section : ui::strategy::strategySections()) {
    EXPECT_THAT(texts, testing::Contains(section.title));
  }
  // The class pictures of the first three sections: two, four and two.
  EXPECT_GE(findAll<Image>(guide->page()).size(), 8u);
  close<StrategyLayer>();
  EXPECT_EQ(sandbox.game->visit().heardInAll(), before);
}

}  // namespace
}  // namespace pelor::test
