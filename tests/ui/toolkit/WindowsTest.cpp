/*
 * Checks how windows are opened, dressed with a title and a close button, closed back along their
 * return chain and covered by pop-ups. The fixture registers a stub window under several ids that
 * writes its argument as text, so the visible texts tell which window is up and with what
 * argument. Tests that need other behaviour declare their own kinds and register them in the
 * window table, which is reached statically and not through the fixture. The later tests follow
 * close buttons, late messages and tab badges through changing sets of pop-ups and selections.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/records/AcceptedQuestDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using Id = WindowIds;

/// Shows its argument.
class Window : public GameWindows {
 public:
  // The size fixes the positions that the first test expects, and leaves room for the parts that
  // derived windows add at x 560 and y 280.
  Window() : GameWindows(600, 300) {}

 private:
  // A window opened without an argument reads "page 0".
  void initialize() override { add<GameLabel>(fmt::format("page {}", data().valueOr(0))); }
};

class Windows : public testing::Test, public TestUi {
 protected:
  Windows() {
    for (const int id : {Id::WINDOW_PARTNERLIST, Id::WINDOW_PARTNER, Id::WINDOW_SHOPS,
                         Id::WINDOW_WONDERFUL, Id::WINDOW_VIP_LAYER}) {
      // Registered anew for each test, so a test may replace or clear one of these ids without
      // upsetting the next.
      WindowTable::provide<Window>(id);
    }
  }

  // Settles first so that a window just opened has been built, then takes the first image button
  // under the frame. That may be the frame's own close or one the window brought; at least one
  // must exist.
  Ref<GameImageButton> closeButton() {
    settle();
    return findAll<GameImageButton>(frame).at(0);
  }
};

TEST_F(Windows, ClosingWalksTheReturnChainAndEndsInTheHall) {
  // The last argument is the return chain, walked front to back: closing page 1 leads to the shops
  // with argument 4, then to a window without an argument.
  windows()->open(Id::WINDOW_PARTNER, 1, {{Id::WINDOW_SHOPS, 4}, {Id::WINDOW_WONDERFUL}});
  EXPECT_THAT(visibleTexts(), testing::ElementsAre("page 1", "Hero"));
  tap(closeButton());
  EXPECT_THAT(visibleTexts(), testing::ElementsAre("page 4", "Arena Shop"));
  tap(closeButton());

  EXPECT_TRUE(windows()->windowIsOpen(Id::WINDOW_WONDERFUL));
  // The window spans x 100 to 700 from y 75, so its close sits 50 left of its right edge and 5
  // above its top.
  EXPECT_EQ(frame->window()->position(), (Point{100, 75}));
  EXPECT_EQ(closeButton()->position(), (Point{650, 70}));
  // The chain is used up, so this close leaves the frame empty: the hall.
  tap(closeButton());
  EXPECT_EQ(frame->numChildren(), 0);
  EXPECT_FALSE(windows()->windowIsOpen(Id::WINDOW_WONDERFUL));
}

TEST_F(Windows, AnIdWithoutAWindowChangesNothingButNeverTrapsThePlayer) {
  // The chain names an id that has no window. Opening must not fail over it, and closing skips it
  // and ends in the hall.
  windows()->open(Id::WINDOW_PARTNER, 1, {{Id::WINDOW_ARENALAYER}});
  // A refused open returns false and leaves the current window standing.
  EXPECT_FALSE(windows()->open(Id::WIDNOW_NOTICE));
  EXPECT_FALSE(windows()->open(Id::WINDOW_ARENALAYER));
  EXPECT_TRUE(windows()->windowIsOpen(Id::WINDOW_PARTNER));
  tap(closeButton());
  EXPECT_FALSE(frame->window());

  windows()->open(Id::WINDOW_PARTNER, 2);
  // lastWindow reopens the current action with the current argument, so the page shown is 3 and
  // not the 2 it was opened with.
  windows()->currentActionArg = 3;
  windows()->lastWindow();
  EXPECT_TRUE(shows("page 3"));
  // An id that the table doesn't know ends in the hall instead of keeping the old window up.
  windows()->currentAction = 12345;
  windows()->lastWindow();
  EXPECT_FALSE(frame->window());
}

// After a campaign fight a finished task leads to the hall, where it is handed in; otherwise, and
// after any other fight, the window from which the fight began comes back.
TEST_F(Windows, AfterACampaignFightAFinishedTaskLeadsToTheHall) {
  // The quest wants a single target, so a progress of 1 finishes it and 0 does not.
  sheets.add(
      SheetQuestData{.ID = 8, .GroupId = 1, .TargetType = 1, .TargetId = 10, .TargetNum = 1});
  enter();
  // Only the first row has both a campaign scene and a finished quest; each of the others lacks
  // one of the two, and there the window comes back.
  for (const auto& [sceneType, progress, backToTheWindow] :
       {std::tuple{Enums::SceneType_Dungeon, 1, false},
        {Enums::SceneType_Dungeon, 0, true},
        {Enums::SceneType_Exp, 1, true}}) {
    server.push().InitQuests({record<AcceptedQuestDB>([&](auto& quest) {
      quest.QuestId = 8;
      quest.TargetNum = progress;
    })});
    windows()->open(Id::WINDOW_PARTNER, 5);
    // Closing takes the window away as a fight would; lastWindow must still know its id and its
    // argument 5.
    windows()->closeWindow();
    windows()->lastWindow(sceneType);
    settle();
    EXPECT_EQ(windows()->windowIsOpen(Id::WINDOW_PARTNER), backToTheWindow)
        << sceneType << " " << progress;
    EXPECT_EQ(shows("page 5"), backToTheWindow) << sceneType << " " << progress;
  }
}

TEST_F(Windows, TheVipWindowPopsUpOverTheOneShown) {
  windows()->open(Id::WINDOW_PARTNER, 1);
  windows()->open(Id::WINDOW_VIP_LAYER, 2);
  // The popped-up page brings no title of its own, and the one beneath keeps its title.
  EXPECT_THAT(visibleTexts(), testing::ElementsAre("page 1", "Hero", "page 2"));
  // The current action stays with the window beneath, so a later return leads there and not to the
  // pop-up.
  EXPECT_EQ(windows()->currentAction, Id::WINDOW_PARTNER);
}

TEST_F(Windows, OneThatLeadsOnWhileItBuildsItselfLeavesNoDressingBehind) {
  struct Redirect : GameWindows {
    // Opens the next window from inside the first one's opening, which is therefore still under
    // way when the second is complete.
    void initialize() override { Global::windowMgr()->open(Id::WINDOW_PARTNERLIST); }
  };
  WindowTable::provide<Redirect>(Id::WINDOW_BAGLAYER);
  windows()->open(Id::WINDOW_BAGLAYER);
  // The exact list matters: a title left over from the first window would show as an extra text.
  EXPECT_THAT(visibleTexts(), testing::ElementsAre("page 0", "Heroes"));
  EXPECT_TRUE(windows()->windowIsOpen(Id::WINDOW_PARTNERLIST));
}

TEST_F(Windows, OneThatFailsOnItsArgumentOrAsItBuildsItselfGoesWithItsDressing) {
  // Fails before anything is built, since the string passed as its argument is no int.
  struct Choosy : Window {
    void setData(Value data) override { Window::setData(data.as<int>()); }
  };
  struct Broken : GameWindows {
    // Fails halfway, with a label already added, so the clean-up must also take a partly built
    // window.
    void initialize() override {
      add<GameLabel>("half built");
      throw Error("broken");
    }
  };
  WindowTable::provide<Choosy>(Id::WINDOW_BAGLAYER);
  WindowTable::provide<Broken>(Id::WINDOW_TASK);
  for (const int id : {Id::WINDOW_BAGLAYER, Id::WINDOW_TASK}) {
    windows()->open(Id::WINDOW_PARTNER, 7);
    {
      // Scoped to the one open call, so faults are expected there and not in the rest of the
      // round.
      const ExpectedFaults faults;
      // The chain names the partner window, yet a failed opening ends with an empty frame and does
      // not follow it.
      windows()->open(id, std::string("no page"), {{Id::WINDOW_PARTNER, 7}});
    }
    EXPECT_FALSE(frame->window()) << id;
    EXPECT_EQ(frame->numChildren(), 0) << id;
  }
}

TEST_F(Windows, AKindWithoutTheFramesCloseButtonNeedsItsOwnOrANamedExcuse) {
  // Brings its own close button, wired to the inherited close, which counts as a way out.
  struct OwnClose : Window {
    void initialize() override {
      const auto close = add<GameImageButton>({.x = 560});
      close->packImage("ui/ui", "close");
      close->on(Event::Triggered, this, &OwnClose::close);
    }
  };
  struct Revealing : Window {
    // Has no button at all but names what keeps the player there, which excuses it.
    void initialize() override { WayOut::keep(*this, KeptBy::Reveal); }
  };
  WindowTable::provide<Window>(Id::WINDOW_CHAT);
  {
    // The plain stub under this id gets no close from the frame and offers no excuse, so opening
    // it must report the fault by its id.
    const ExpectedFaults faults("Window 201 has no way out");
    windows()->open(Id::WINDOW_CHAT);
  }
  EXPECT_FALSE(frame->window()->hasWayOut());

  WindowTable::provide<OwnClose>(Id::WINDOW_CHAT);
  WindowTable::provide<Revealing>(Id::HALLWINDOW_ADDMONEY_LAYER);
  // Neither opening stands under ExpectedFaults: an own close and a named excuse both satisfy the
  // check.
  windows()->open(Id::HALLWINDOW_ADDMONEY_LAYER);
  windows()->open(Id::WINDOW_CHAT);
  tap(closeButton());
  EXPECT_EQ(frame->numChildren(), 0);
  // The fixture doesn't provide these two ids, so they are cleared here and don't stay behind in
  // the table.
  WindowTable::setFactory(Id::WINDOW_CHAT, nullptr);
  WindowTable::setFactory(Id::HALLWINDOW_ADDMONEY_LAYER, nullptr);
}

TEST_F(Windows, AHiddenOrLockedCloseButtonIsNoWayOutUnlessTheWindowSaysWhatKeepsThePlayer) {
  // The excuse is read anew through keptFor at each question, so the test can set and withdraw it
  // on a living window.
  struct Drawing : Window {
    std::optional<KeptBy> keptFor() const override { return keeps; }
    std::optional<KeptBy> keeps;
  };
  WindowTable::provide<Drawing>(Id::WINDOW_TASK);
  windows()->open(Id::WINDOW_TASK);
  const auto window = refCast<Drawing>(frame->window());
  ASSERT_TRUE(window);
  // Exactly one thing is wrong in each round: first the button is hidden but enabled, then visible
  // but locked.
  for (const bool hidden : {true, false}) {
    window->setCloseButtonVisible(!hidden);
    window->setCloseButtonEnable(hidden);
    EXPECT_FALSE(window->hasWayOut()) << hidden;
    window->keeps = KeptBy::Reveal;
    EXPECT_TRUE(window->hasWayOut()) << hidden;
    window->keeps.reset();
  }
  // The loop ends with the button visible and locked, so enabling it is enough to restore the way
  // out.
  window->setCloseButtonEnable(true);
  EXPECT_TRUE(window->hasWayOut());
  WindowTable::setFactory(Id::WINDOW_TASK, nullptr);
}

// A modal pop-up dims the window, close and all: left in sight, the window's close would read as a
// second close of the pop-up.
TEST_F(Windows, OnlyThePopUpsCloseIsInSightWhileAModalPopUpStandsOverTheWindow) {
  struct OwnClose : Window {
    void initialize() override {
      const auto close = add<GameImageButton>({.x = 560});
      close->packImage("ui/ui", "close");
      close->on(Event::Triggered, this, &OwnClose::close);
      // Tells the window which button is its close, so that hiding under pop-ups and the way-out
      // check apply to it.
      setWindowClose(close);
      bar = add<Quad>({.y = 280}, 600.0, 20.0, kBlack);
      // Ties another part to the same rule: the bar goes out of sight and returns together with
      // the close.
      hideUnderPopUps(bar);
    }
    Ref<Quad> bar;
  };
  const auto popUp = [] {
    const auto pane = make<Sprite>();
    pane->add<GameImageButton>()->packImage("ui/ui", "close");
    return pane;
  };
  WindowTable::provide<OwnClose>(Id::WINDOW_VIP_LAYER);
  windows()->open(Id::WINDOW_PARTNER, 1);
  const auto window = frame->window();
  ASSERT_TRUE(window->closeButtonVisible());

  windows()->showMsg("A toast dims nothing");
  const auto first = popUp();
  // Pop-ups are modal unless told otherwise. One that is not modal dims nothing and leaves the
  // close in sight.
  windows()->popUp(first, {.isModal = false});
  settle();
  EXPECT_TRUE(window->closeButtonVisible()) << "nothing covers the close";
  windows()->removePopUp(first, true);

  const auto rules = popUp();
  windows()->popUp(rules);
  // Asked without settling: the close must be gone as soon as the pop-up is raised.
  EXPECT_FALSE(window->closeButtonVisible());
  EXPECT_TRUE(window->hasWayOut()) << "the pop-up is the way out meanwhile";
  // The close picture keeps itself out of sight: it still holds what the window wants of it.
  const auto picture = refCast<GameImageButton>(window->windowClose());
  ASSERT_TRUE(picture);
  // Being wanted and being covered are kept apart, which lets the close return by itself once the
  // cover goes.
  EXPECT_TRUE(picture->isWantedVisible());
  const auto tooltip = popUp();
  windows()->toopTip(tooltip);
  // The lower pop-up goes first while the tooltip stays. Removing one cover must not bring the
  // close back while another stands.
  windows()->removePopUp(rules, true);
  settle();
  EXPECT_FALSE(window->closeButtonVisible()) << "the tooltip is still up";
  // The window's own wish changes while it is covered. Uncovering must respect it: the close shows
  // only when it is wanted and nothing covers it.
  window->setCloseButtonVisible(false);
  windows()->removePopUp(tooltip, true);
  EXPECT_FALSE(window->closeButtonVisible()) << "the window hides its close for now";
  window->setCloseButtonVisible(true);
  EXPECT_TRUE(window->closeButtonVisible());

  // A window shown as a pop-up lies under the pop-ups that come after it only.
  windows()->open(Id::WINDOW_VIP_LAYER);
  settle();
  // The newest pop-up is last in the list.
  const auto vip = refCast<OwnClose>(PopUpManager::popUps().back());
  ASSERT_TRUE(vip);
  EXPECT_FALSE(window->closeButtonVisible());
  EXPECT_TRUE(vip->closeButtonVisible());
  EXPECT_TRUE(vip->bar->visible());
  const auto over = popUp();
  windows()->popUp(over);
  EXPECT_FALSE(vip->closeButtonVisible());
  EXPECT_FALSE(vip->bar->visible()) << "a part kept with the close";
  EXPECT_TRUE(PopUpManager::hasWayOut(*vip)) << "the pop-up over it is its way out meanwhile";
  windows()->removePopUp(over, true);
  EXPECT_TRUE(vip->closeButtonVisible());
  EXPECT_TRUE(vip->bar->visible());
  windows()->removePopUp(vip, true);
  EXPECT_TRUE(window->closeButtonVisible());
  WindowTable::setFactory(Id::WINDOW_VIP_LAYER, nullptr);

  // One that a pop-up's button opens gets its close while that pop-up still stands.
  const auto leading = popUp();
  windows()->popUp(leading);
  // The window is opened beneath a pop-up that stands already, and removing that pop-up must
  // uncover the close of the window now shown.
  windows()->open(Id::WINDOW_PARTNER, 2);
  settle();
  windows()->removePopUp(leading, true);
  EXPECT_TRUE(frame->window()->closeButtonVisible()) << "the pop-up that led to it has gone";

  // A close of another look the window keeps out of sight itself.
  const auto plain = frame->window()->add<GameImageButton>();
  // Replaces the window's close with a button that was given no close picture.
  frame->window()->setWindowClose(plain);
  const auto covering = popUp();
  windows()->popUp(covering);
  EXPECT_FALSE(frame->window()->closeButtonVisible());
  windows()->removePopUp(covering, true);
  EXPECT_TRUE(frame->window()->closeButtonVisible());
}

// A word that comes late keeps clear of the dialogs raised since it was asked for, which stand
// in the middle of the screen where a toast shows, and waits until all have closed, those raised
// while it waits too. A dialog that was up already, a toast or a pop-up that dims nothing holds it
// back not.
TEST_F(Windows, ALateWordWaitsForTheDialogsRaisedSinceItWasAskedFor) {
  const auto dialog = [] {
    const auto pane = make<Sprite>();
    pane->add<GameImageButton>()->packImage("ui/ui", "close");
    return pane;
  };
  const auto older = dialog();
  windows()->popUp(older);
  // The mark is taken with one dialog already up. That dialog stays up to the end of the test and
  // must not hold back either message.
  const auto mark = WindowManager::markPopUps();
  windows()->showMsg("A toast");
  windows()->popUp(dialog(), {.isModal = false});
  // Since the mark came only a toast and a pop-up that isn't modal, so nothing holds the message
  // back.
  windows()->showMsgClearOf(mark, "Said at once");
  settle();
  EXPECT_TRUE(shows("Said at once"));

  const auto since = WindowManager::markPopUps();
  const auto rewards = dialog();
  const auto next = dialog();
  windows()->popUp(rewards);
  windows()->popUp(next);
  windows()->showMsgClearOf(since, "Said late");
  settle();
  EXPECT_FALSE(shows("Said late"));
  // The dialog raised last closes first; the one beneath it was also raised after the mark and
  // still holds the message.
  windows()->removePopUp(next, true);
  settle();
  EXPECT_FALSE(shows("Said late")) << "one dialog is still up";
  // One that comes up while the word waits, as a level reached with the rewards, holds it too.
  const auto later = dialog();
  // Raised before the last marked dialog goes, so there is no moment without a dialog in which the
  // message could slip out.
  windows()->popUp(later);
  windows()->removePopUp(rewards, true);
  settle();
  EXPECT_FALSE(shows("Said late")) << "over a dialog raised while it waited";
  windows()->removePopUp(later, true);
  settle();
  EXPECT_TRUE(shows("Said late"));
  windows()->removePopUp(older, true);
  settle();
}

TEST_F(Windows, TabsAskTheirOwnerAndTheSelectedOneLosesItsBadge) {
  struct Tabbed : GameWindows {
    void initialize() override {
      GameWindows::initialize();
      titalTabs()->setDataProvider(std::vector<std::string>{"First", "Second", "Locked"});
    }
    // Every tab asks for a badge, so the number of quads tells which tabs have lost theirs.
    bool checkError(int) override { return true; }
    Ref<DisplayObject> getDisplay(int) override { return make<Quad>(8, 8); }
    // Refuses the third tab. A refused tap must not reach changeIndex, so "Locked" leaves no entry
    // in the record.
    bool checkIndex(int, int now) override { return now != 2; }
    void changeIndex(int old, int now) override { changes += fmt::format("{}>{} ", old, now); }
    std::string changes;
  };
  const auto window = screen->add<Tabbed>();
  settle();
  // Three badges less that of the first tab, which is selected from the start.
  EXPECT_EQ(findAll<Quad>(window).size(), 2U);
  tap("Locked");
  tap("Second");
  // The first selection is told as well, coming from -1.
  EXPECT_EQ(window->changes, "-1>0 0>1 ");
  // The first tab doesn't get its badge back on losing the selection: only the third still has
  // one.
  EXPECT_EQ(findAll<Quad>(window).size(), 1U);
}

}  // namespace

}  // namespace pelor::test
