/*
 * Drives the guild windows through the whole client against a sandboxed game: each test enters as
 * a newcomer or a veteran, taps what a player would tap, and checks the outcome. Outcomes are read
 * in three places: the display tree on the stage, the client's own data model, and the requests
 * that the sandbox has counted. Those counts add up over a test, so a later expectation includes
 * the earlier requests. Answers and animations take time, so steps are separated by waits, and a
 * check that nothing was sent first lets time pass.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "engine/runtime/Http.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "ui/guild/GuildApplyPane.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/GuildListCell.h"
#include "ui/guild/GuildListLayer.h"
#include "ui/guild/GuildPayerCell.h"
#include "ui/guild/GuildRechargeLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

namespace request = sandbox::request;

// The same slot leads to the guild list for a player without a guild and to the guild's own window
// for a member, so the tests use tapGuildSlot both to open a window and to prove membership.
class Guild : public testing::Test, public Journey {
 protected:
  /// The guild slot of the town's menu, opening the menu first if it is closed.
  void tapGuildSlot() {
    wait(0.5);
    const auto shown = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    // This picture on the stage means the menu is closed; when it is absent the slot can be tapped
    // at once, and tapping a picture that is not there is avoided.
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/8");
    wait(1);
  }

  // The count is a running total for the visit, never reset between steps: the first test expects
  // 2 list requests after opening and 3 after turning one page.
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  // A window counts as open as long as one of its type is found under the stage, so a closing
  // window needs a wait before this turns false.
  template <class T>
  bool isOpen() const {
    return !findAll<T>(stage.get()).empty();
  }

  void close(const Ref<GameWindows>& window) { tap(window->windowClose()); }

  /// The row of the first member so named, scrolled into view.
  Ref<ui::guild::GuildPayerCell> rowOf(std::string_view name) {
    const auto rows = findAll<ui::guild::GuildPayerCell>(stage.get());
    // The list is reached through one of its rows, so without a row on the stage there is nothing
    // to scroll.
    if (rows.empty()) return nullptr;
    const auto list = rows.front()->owner();
    const auto& members = Global::dataMgr()->GuildMembers;
    const auto member =
        std::ranges::find_if(members, [&](const auto& m) { return m->Name == name; });
    if (member == members.end()) return nullptr;
    // The member's index in the data model serves as the row's index, which holds only while the
    // list shows the members in the model's order.
    list->scrollToDisplayIndex(static_cast<int>(member - members.begin()));
    wait(0.3);
    for (const auto& row : findAll<ui::guild::GuildPayerCell>(stage.get())) {
      // After the scroll, rows may be off the stage or carry no item, so both are checked before
      // the name is compared.
      if (row->isOnStage() && row->item() && row->item()->Name == name) return row;
    }
    return nullptr;
  }

  // Counts the client's model and not the rows, since the list need not have a row on the stage
  // for each member.
  int members() const { return static_cast<int>(Global::dataMgr()->GuildMembers.size()); }
};

TEST_F(Guild, ANewcomerPagesFindsAppliesWithdrawsAndIsTakenIn) {
  enterAsNewcomer();
  tapGuildSlot();
  ASSERT_TRUE(isOpen<ui::guild::GuildListLayer>());
  EXPECT_EQ(heard<request::RequestGuildList>(), 2) << "the total, then the page shown";
  EXPECT_TRUE(shows("Emberwatch"));
  EXPECT_TRUE(shows("Fen Wolves"));
  EXPECT_EQ(std::ranges::count_if(findAll<GameButton>(stage.get()),
                                  [](const auto& b) { return b->label() == "Apply"; }),
            4);

  // The second page, a swipe away.
  const auto list = findAll<ui::guild::GuildListCell>(stage.get()).at(0)->owner();
  // Page indexes start at 0, so 1 is the second page; reaching it costs one more list request, 2 +
  // 1 = 3.
  list->scrollToPageIndex(1, 0.2);
  wait(0.5);
  EXPECT_TRUE(shows("Oakhollow Lodge"));
  EXPECT_EQ(heard<request::RequestGuildList>(), 3);

  // Searches of the wrong length or with a blank never reach the server.
  tap("Find");
  // Eight characters, over the limit of six.
  type(0, "Oakhollo");
  tap("Find");
  waitFor("Type 1 to 6 characters.");
  // Four characters with a blank, so the length passes and it is the blank that is refused.
  type(0, "Oa k");
  tap("Find");
  waitFor("A name cannot hold blanks");
  EXPECT_EQ(heard<request::FindGuild>(), 0);
  type(0, "Oak");
  tap("Find");
  wait(0.5);
  EXPECT_EQ(heard<request::FindGuild>(), 1);
  EXPECT_FALSE(shows("Emberwatch")) << "the found guilds only";
  tap("All guilds");
  wait(0.5);
  EXPECT_TRUE(shows("Emberwatch"));

  // Apply, withdraw, and apply again, each shown once the server has answered.
  list->scrollToPageIndex(1);
  wait(0.5);
  // The button of the Oakhollow Lodge's row.
  const auto applyTo = [&](const std::string& label, int taps = 1) {
    for (const auto& name : findAll<GameLabel>(stage.get())) {
      // The guild's name may also stand in labels that are off the stage; only one on it leads to
      // a button that can be tapped.
      if (name->text().find("Oakhollow") == std::string::npos || !name->isOnStage()) continue;
      // Searching under the name's parent keeps to this guild's row, as other rows have buttons
      // with the same label.
      for (const auto& button : findAll<GameButton>(name->parent())) {
        if (button->label() != label) continue;
        // No wait separates these taps, so the second lands before the server can have answered
        // the first.
        for (int i = 0; i < taps; ++i) stage.tap(button);
        // And once more as a hand taps too many, after the server's answer turned the button.
        if (taps > 1) {
          // By now "Apply" has become "Withdraw", or the reverse, so the extra tap would undo the
          // first if it were obeyed. With taps at 2, three taps must still make one request.
          wait(0.45);
          stage.tap(button);
        }
        wait(0.5);
        return;
      }
    }
    FAIL() << "no " << label;
  };
  applyTo("Apply", 2);
  EXPECT_EQ(heard<request::ApplyJoinGuild>(), 1) << "one application for taps too many";
  EXPECT_TRUE(shows("Withdraw"));
  applyTo("Withdraw", 2);
  // Withdrawing sends the same request type as applying, so the three steps bring the count to 1,
  // 2 and 3.
  EXPECT_EQ(heard<request::ApplyJoinGuild>(), 2) << "one withdrawal for taps too many";
  EXPECT_TRUE(shows("Apply"));
  applyTo("Apply");
  EXPECT_EQ(heard<request::ApplyJoinGuild>(), 3);

  // The sandbox takes the player in from the server's side; the application just sent must still
  // be pending.
  sandbox.game->act("guild.accept");
  waitUntil([&] { return isOpen<ui::guild::GuildLayer>(); });
  wait(1);
  EXPECT_TRUE(shows("Oakhollow Lodge\nLv 3"));
  EXPECT_TRUE(shows("2/25"));
}

TEST_F(Guild, ANewcomerFoundsAGuildOnceForAThousandGoldAndLeadsIt) {
  enterAsNewcomer();
  tapGuildSlot();
  // Brings the purse to exactly 999, one short of the price, whatever the newcomer started with.
  sandbox.game->visit().addGold(999 - player()->Gold);
  wait(0.5);
  tap("Found a guild");
  type(0, "Oakguard");
  tap("Found");
  wait(0.5);
  EXPECT_EQ(heard<request::CreateGuild>(), 0) << "999 gold asks to recharge instead";
  tap("Cancel");
  wait(0.5);
  // The bar is refused with the same message as a blank, before any request goes out.
  type(0, "Oak|guard");
  tap("Found");
  waitFor("A name cannot hold blanks");
  sandbox.game->visit().addGold(5000);
  wait(0.5);
  // A guild from the list, so only the server can refuse the name; this is the first of the two
  // requests counted below.
  type(0, "Emberwatch");
  tap("Found");
  waitFor("That name is taken.");

  type(0, "Oakguard");
  // The button is looked up once and held, so both taps go to the same object with no wait between
  // them.
  const auto found = findAll<GameButton>(stage.get());
  const auto button =
      *std::ranges::find_if(found, [](const auto& b) { return b->label() == "Found"; });
  tap(button);
  tap(button);
  wait(1);
  EXPECT_EQ(heard<request::CreateGuild>(), 2) << "the taken name, then one for the double tap";
  EXPECT_EQ(player()->GuildName, "Oakguard");
  EXPECT_EQ(player()->GuildPosition, 1);
  EXPECT_TRUE(isOpen<ui::guild::GuildListLayer>()) << "the list stays after the founding";
  EXPECT_FALSE(isOpen<ui::guild::GuildLayer>());

  // The list has to be closed before the slot can show that the player now belongs to a guild.
  close(findAll<ui::guild::GuildListLayer>(stage.get()).at(0));
  wait(0.5);
  tapGuildSlot();
  ASSERT_TRUE(isOpen<ui::guild::GuildLayer>());
  EXPECT_TRUE(shows("Manage"));
  EXPECT_TRUE(shows("The leaders have not written a notice yet."));
  tap(findText("Guild contribution:"));
  waitFor("Your contribution: 0.");
}

TEST_F(Guild, TheVeteranChairmanAnswersPromotesGivesExpelsWritesTheNoticeAndHandsOver) {
  enterAsVeteran();
  tapGuildSlot();
  ASSERT_TRUE(isOpen<ui::guild::GuildLayer>());
  // The window opens before its members have arrived; ten is the number that the later counts of
  // 11 and 10 build on.
  waitUntil([&] { return members() == 10; });

  tap("Manage");
  tap("Applications");
  waitFor("Accept");
  tap("Accept");
  waitUntil([&] { return members() == 11; });
  EXPECT_TRUE(shows("has joined the guild"));
  tap(findAll<ui::guild::GuildApplyPane>(stage.get()).at(0)->closeButton());
  wait(0.5);
  // A tap beside the leaders' menu closes it.
  stage.tap(Point{5, 5});
  wait(0.5);

  // Oswin is an ordinary member, online.
  tap(rowOf("Oswin"));
  waitFor("Promote");
  EXPECT_TRUE(shows("Make chairman"));
  EXPECT_TRUE(shows("Expel"));
  EXPECT_TRUE(shows("Give month card"));
  EXPECT_TRUE(shows("Private"));
  tap("Promote");
  waitFor("is now Official");
  EXPECT_EQ(rowOf("Oswin")->item()->Position, 3);
  tap(rowOf("Lark"));
  tap("Promote");
  // Oswin's promotion took the last place in that position, so this step depends on the one before
  // it.
  waitFor("That position is full.");

  // The veteran's card runs 40 more days.
  tap(rowOf("Lark"));
  tap("Give month card");
  waitFor("Your month card runs 40 more days");
  tap("OK");
  waitFor("The month card is given.");

  tap(rowOf("Lark"));
  tap("Expel");
  tap("OK");
  // The count is tested first, so rowOf, which scrolls and waits itself, runs only once the model
  // has dropped the member.
  waitUntil([&] { return members() == 10 && !rowOf("Lark"); });

  tap("Manage");
  tap("Notice");
  type(0, "Muster at dawn");
  tap("Keep");
  waitFor("The notice is saved.");
  EXPECT_TRUE(shows("\tMuster at dawn"));
  EXPECT_EQ(heard<request::ModifyGuildNotice>(), 1);
  tap("Manage");
  tap("Notice");
  tap("Keep");
  // Gives a request time to arrive, without which the unchanged count would prove nothing.
  wait(1);
  EXPECT_EQ(heard<request::ModifyGuildNotice>(), 1) << "an unchanged notice is not sent";

  // A private line to an online member opens the chat on that member.
  tap(rowOf("Thorne"));
  tap("Private");
  waitUntil([&] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_CHAT); });
  ASSERT_TRUE(Global::dataMgr()->lastPrivataPlayerInfo());
  // The chat holds the name with a prefix, while the guild's row carries the bare "Thorne".
  EXPECT_EQ(Global::dataMgr()->lastPrivataPlayerInfo()->Name, "S2.Thorne");
  tap(findAll<GameWindows>(stage.get()).back()->windowClose());
  wait(1);
  // The chat took the place of the guild window, which must be opened again before its rows can be
  // tapped.
  tapGuildSlot();
  ASSERT_TRUE(isOpen<ui::guild::GuildLayer>());

  tap(rowOf("Isolde"));
  tap("Make chairman");
  tap("OK");
  waitFor("is the chairman now.");
  // The position goes from the chairman's 1 to 4; the message alone does not show that the
  // player's own record has followed.
  waitUntil([&] { return player()->GuildPosition == 4; });
  EXPECT_TRUE(shows("Leave")) << "the manage button leaves once the player no longer leads";

  tap("Leave");
  tap("OK");
  waitUntil([&] { return isOpen<ui::guild::GuildListLayer>(); });
  waitFor("You are no longer in a guild.");
  EXPECT_TRUE(player()->GuildId.isEmpty());
}

TEST_F(Guild, APurchaseGivesTheGuildABagThatTheBuyerOpensOnceFromTheGuildWindow) {
  enterAsVeteran();
  // Looks the button up afresh at each call, since the guild window is closed and opened again
  // during the test.
  const auto bagsButton = [&] {
    const auto buttons = findAll<GameButton>(stage.get());
    const auto found =
        std::ranges::find_if(buttons, [](const auto& b) { return b->label() == "Gift bags"; });
    return found == buttons.end() ? nullptr : *found;
  };
  tapGuildSlot();
  ASSERT_TRUE(bagsButton());
  EXPECT_FALSE(bagsButton()->promptIcon());
  tap("Gift bags");
  waitFor("There is no gift bag to open.");
  close(findAll<ui::guild::GuildLayer>(stage.get()).at(0));
  wait(1);

  // The cheapest gold with a bag, bought from the town and paid as the player's browser would.
  const int before = player()->Gold;
  // The town shows the gold as a plain number, and tapping that number opens the purchase.
  tap(std::to_string(before));
  waitFor("180 gold");
  tap("180 gold");
  waitUntil([&] { return !runtime.application().openedAddresses.empty(); });
  bool paid = false;
  const auto transfer =
      HttpTransfer::fetch({.url = runtime.application().openedAddresses.back()},
                          {client.get(), [&](const HttpResponse&) { paid = true; }});
  // The reply to the payment and the gold come separately and in either order, so both are
  // awaited.
  waitUntil([&] { return paid && player()->Gold > before; });
  wait(1);
  // What the purchase opened (the VIP window, a first purchase's gift) is closed the way it shows.
  for (int i = 0; i < 5 && !findAll<GameWindows>(stage.get()).empty(); ++i) {
    // Each pass closes one window, at most five, because closing one may reveal another.
    Ref<DisplayObject> way;
    // The frame that holds a window holds its close button.
    for (const auto& window : findAll<GameWindows>(stage.get())) {
      for (Ref<DisplayObject> frame = window; frame && !way; frame = frame->parent())
        way = WayOut::find(*frame);
    }
    ASSERT_TRUE(way);
    tap(way);
    wait(0.5);
  }
  EXPECT_TRUE(findAll<GameWindows>(stage.get()).empty());
  tapGuildSlot();
  ASSERT_TRUE(bagsButton());
  EXPECT_TRUE(bagsButton()->promptIcon()) << "a bag to open";
  tap("Gift bags");
  waitUntil([&] { return isOpen<ui::guild::GuildRechargeLayer>(); });
  waitFor("Small gift bag");
  // The last digit is left open, so a few seconds spent on the way here do not matter: 59:58 and
  // 59:51 both match.
  EXPECT_TRUE(shows("59:5"));
  const int gold = player()->Gold;
  const auto buttons = findAll<GameButton>(stage.get());
  const auto open =
      *std::ranges::find_if(buttons, [](const auto& b) { return b->label() == "Open all"; });
  tap(open);
  // The second tap comes before any answer, and the bag must still be opened with a single
  // request.
  tap(open);
  wait(1);
  EXPECT_EQ(heard<request::GuildGetRechargeReward>(), 1);
  EXPECT_FALSE(shows("Small gift bag"));
  EXPECT_EQ(player()->Gold, gold) << "the small bag holds silver and elixirs";
  wait(2);
  tap("OK");
  wait(1);

  close(findAll<ui::guild::GuildRechargeLayer>(stage.get()).at(0));
  waitUntil([&] { return isOpen<ui::guild::GuildLayer>(); });
  wait(1);
  tap("Gift bags");
  waitFor("There is no gift bag to open.");
}

TEST_F(Guild, AMemberExpelledWhileTheWindowIsOpenIsToldAndClosingLeadsToTheList) {
  enterAsVeteran();
  tapGuildSlot();
  ASSERT_TRUE(isOpen<ui::guild::GuildLayer>());
  // The expulsion comes from the server's side, with no tap by the player, while the guild window
  // is showing.
  sandbox.game->act("guild.expel");
  waitFor("You are no longer in a guild.");
  wait(1);
  EXPECT_FALSE(isOpen<ui::guild::GuildLayer>());
  tapGuildSlot();
  EXPECT_TRUE(isOpen<ui::guild::GuildListLayer>());
}

}  // namespace
}  // namespace pelor::test
