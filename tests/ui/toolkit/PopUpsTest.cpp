#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/base/Error.h"
#include "engine/controls/Label.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/text/TextField.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/popups/LoadingServer.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/RulePane.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/popups/SendMail.h"
#include "ui/toolkit/popups/ServerReconnection.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopUps : public testing::Test, public TestUi {
 protected:
  int onLayer() const { return Global::propUpSp()->numChildren(); }
  StrongCallback<void(bool)> noteAnswer() {
    return {asker, [this](bool yes) { answers.push_back(yes); }};
  }

  Ref<Object> asker = make<Object>();
  std::vector<bool> answers;
};

TEST_F(PopUps, AModalOneIsCentredAndBlocksWhatLiesBeneathUntilItHasGone) {
  int taps = 0;
  screen->add<GameButton>("Beneath")->on(Event::Triggered, asker, [&] { ++taps; });
  const auto popUp = make<SpritePane>(901, 45);
  WayOut::keep(*popUp, KeptBy::Loading);
  PopUpManager::addPopUp(popUp);
  EXPECT_EQ(popUp->position(), (Point{-50, 203}));
  tap("Beneath");
  EXPECT_EQ(taps, 0);

  popUp->dispose();
  EXPECT_THAT(PopUpManager::popUps(), testing::IsEmpty());
  stage.advanceFrames();
  tap("Beneath");
  EXPECT_EQ(taps, 1);
}

TEST_F(PopUps, AModalOneMustShowItsWayOutFromItsFirstFrame) {
  const auto bare = [] { return make<SpritePane>(100, 100); };
  {
    const ExpectedFaults faults("SpritePane has no way out");
    PopUpManager::addPopUp(bare());
    stage.advanceFrames();
  }
  PopUpManager::removeAll();

  // Not modal; closed by a control it marks; kept by name; closed by a tap beside it.
  PopUpManager::addPopUp(bare(), {.isModal = false});
  const auto marked = bare();
  WayOut::mark(*marked->add<GameButton>("Done"));
  PopUpManager::addPopUp(marked);
  const auto kept = bare();
  WayOut::keep(*kept, KeptBy::Loading);
  PopUpManager::addPopUp(kept);
  windows()->toopTip(bare());
  windows()->confirmMsg("Sure?", noteAnswer());
  windows()->confirmPane("Stay", {}, "", false);
  windows()->textMsg("Oops");
  settle();
  for (const auto& popUp : PopUpManager::popUps()) {
    const DisplayObject& shown = *popUp;
    EXPECT_TRUE(PopUpManager::hasWayOut(shown)) << typeName(typeid(shown));
  }
  // A way out that is disabled or hidden is none.
  findAll<GameButton>(marked).front()->setEnabled(false);
  EXPECT_FALSE(PopUpManager::hasWayOut(*marked));
}

TEST_F(PopUps, OneThatComesBackWithinTheFrameKeepsItsOverlay) {
  const auto popUp = make<SpritePane>(100, 100);
  WayOut::keep(*popUp, KeptBy::Loading);
  PopUpManager::addPopUp(popUp);
  PopUpManager::removePopUp(popUp, false);
  PopUpManager::addPopUp(popUp);
  settle();
  EXPECT_EQ(onLayer(), 2);
  EXPECT_EQ(Global::propUpSp()->childAt(1), popUp);

  PopUpManager::removeAll();
  settle();
  EXPECT_EQ(onLayer(), 0);
}

TEST_F(PopUps, ADialogAnswersOnceEvenAfterItsAskerHasGone) {
  windows()->confirmMsg("Sure?", noteAnswer());
  settle();
  const Weak<Object> weak = asker;
  disposeAndReset(asker);

  const Point ok = findText("OK")->globalBounds().center();
  stage.press(findText("Cancel")->globalBounds().center(), 1);
  stage.tap(ok);
  stage.release(findText("Cancel")->globalBounds().center(), 1);
  tap("OK");
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(onLayer(), 0);
  EXPECT_TRUE(weak.expired());
}

TEST_F(PopUps, ADialogThatStaysOpenAnswersEveryOkUntilCancelled) {
  windows()->confirmMsg("Again?", noteAnswer(), {.confirmLabel = "More", .confirmColse = false});
  settle();
  for (const char* button : {"More", "More", "Cancel"}) tap(button);
  EXPECT_THAT(answers, ElementsAre(true, true, false));
  EXPECT_EQ(onLayer(), 0);
}

TEST_F(PopUps, TheSampleWorldsDialogLabelsLieWithinTheirButtons) {
  // The pairs of labels that the game puts on its dialogs.
  for (const auto& [yes, no] : {std::pair{Lang::OK(), Lang::Cancel()},
                                {Lang::Recharge_Now(), Lang::Cancel()},
                                {Lang::Save(), Lang::GiveUp()}}) {
    windows()->confirmMsg("Sure?", noteAnswer(), {.confirmLabel = yes, .cancelLabel = no});
    settle();
    const auto buttons = findAll<GameButton>(Global::propUpSp());
    ASSERT_EQ(buttons.size(), 2u);
    for (const auto& button : buttons) {
      const auto labels = findAll<Label>(button);
      ASSERT_EQ(labels.size(), 1u);
      // Clear of the skin's rounded rim on either side.
      constexpr double rim = 8;
      EXPECT_LE(labels[0]->textField().textWidth(), button->width() - 2 * rim) << button->label();
    }
    tap(no);
  }
}

TEST_F(PopUps, ATitledFrameClosesByItsButtonFromItsFirstFrame) {
  const auto frame = make<DialogFrame>(400, 300, "Guild spoils");
  int closes = 0;
  frame->on(Event::Close, asker, [&] { ++closes; });
  windows()->popUp(frame);
  settle();
  EXPECT_TRUE(shows("Guild spoils"));
  EXPECT_EQ(frame->closeButton()->x() + 40, 400);
  tap(frame->closeButton());
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(frame->isDisposed());
  EXPECT_THAT(PopUpManager::popUps(), testing::IsEmpty());
}

// A pop-up over another brings its own close: two closes in sight would read as one pop-up's. The
// rule is the close picture's own, so a pop-up that draws one itself follows it as the titled
// frame does.
TEST_F(PopUps, EveryClosePictureIsOutOfSightWhileAModalPopUpStandsOverIt) {
  const auto frame = make<DialogFrame>(400, 300, "Guild supply");
  windows()->popUp(frame);
  settle();
  ASSERT_TRUE(frame->closeButton()->visible());
  const auto tooltip = make<SpritePane>(100, 100);
  windows()->popUp(tooltip, {.isModal = false});
  EXPECT_TRUE(frame->closeButton()->visible()) << "a pop-up that dims nothing";

  // As the cake's question draws its own close.
  const auto cake = make<SpritePane>(344, 233);
  const auto cakeClose = cake->add<GameImageButton>();
  cakeClose->packImage("ui/ui", "close");
  windows()->popUp(cake);
  const auto question = make<DialogFrame>(300, 200, "Sure?");
  windows()->popUp(question);
  settle();
  EXPECT_FALSE(frame->closeButton()->visible());
  EXPECT_FALSE(cakeClose->visible());
  EXPECT_TRUE(question->closeButton()->visible());
  EXPECT_TRUE(PopUpManager::hasWayOut(*frame)) << "its close is only out of sight";
  EXPECT_TRUE(PopUpManager::hasWayOut(*cake));
  windows()->removePopUp(question, false);
  EXPECT_FALSE(frame->closeButton()->visible()) << "the cake is still up";
  EXPECT_TRUE(cakeClose->visible());

  // What the owner wants of the button holds once the pop-up over it has gone.
  windows()->popUp(question);
  EXPECT_FALSE(cakeClose->visible()) << "a kept pop-up shown again";
  cakeClose->setVisible(false);
  windows()->removePopUp(question, false);
  EXPECT_FALSE(cakeClose->visible()) << "the owner hid it meanwhile";
  cakeClose->setVisible(true);
  EXPECT_TRUE(cakeClose->visible());
  // Another picture leaves the rule behind, and the close picture back brings it.
  windows()->popUp(question);
  cakeClose->setUrl("images/lace");
  EXPECT_TRUE(cakeClose->visible());
  cakeClose->packImage("ui/ui", "close");
  EXPECT_FALSE(cakeClose->visible());
  windows()->removePopUp(question, true);
  windows()->removePopUp(cake, true);
  EXPECT_TRUE(frame->closeButton()->visible());
  windows()->removePopUp(frame, true);
  windows()->removePopUp(tooltip, true);

  // One embedded in what lies under a modal pop-up goes, or starts, out of sight.
  const auto embedded = screen->add<DialogFrame>(400, 300, "Result");
  EXPECT_TRUE(embedded->closeButton()->visible());
  const auto rules = make<DialogFrame>(300, 200, "Rules");
  windows()->popUp(rules);
  EXPECT_FALSE(embedded->closeButton()->visible());
  const auto late = screen->add<DialogFrame>(400, 300, "Later");
  EXPECT_FALSE(late->closeButton()->visible());
  windows()->removePopUp(rules, true);
  EXPECT_TRUE(late->closeButton()->visible());
}

// The stack's listeners go with what listens: a pop-up taken off the stage, kept for later, or
// one disposed, leaves none behind.
TEST_F(PopUps, AClosePictureListensToTheStackOnlyWhileItIsOnTheStage) {
  const auto layer = Global::propUpSp();
  ASSERT_FALSE(layer->hasListener(PopUpManager::Changed));
  const auto frame = make<DialogFrame>(400, 300, "Guild supply");
  windows()->popUp(frame);
  EXPECT_TRUE(layer->hasListener(PopUpManager::Changed));
  windows()->removePopUp(frame, false);
  EXPECT_FALSE(layer->hasListener(PopUpManager::Changed)) << "kept off the stage";

  const auto rules = make<DialogFrame>(300, 200, "Rules");
  windows()->popUp(rules);
  windows()->popUp(frame);
  EXPECT_TRUE(frame->closeButton()->visible()) << "back on top";
  windows()->removePopUp(frame, true);
  windows()->removePopUp(rules, true);
  EXPECT_FALSE(layer->hasListener(PopUpManager::Changed));

  // A window shown as a pop-up and kept, as the VIP window is over the recharge, the same.
  const auto window = make<GameWindows>(300, 200);
  const auto windowClose = window->add<GameImageButton>();
  windowClose->packImage("ui/ui", "close");
  window->setWindowClose(windowClose);
  windows()->popUp(window);
  EXPECT_TRUE(layer->hasListener(PopUpManager::Changed));
  windows()->removePopUp(window, false);
  EXPECT_FALSE(layer->hasListener(PopUpManager::Changed)) << "a window kept off the stage";
  window->dispose();
}

TEST_F(PopUps, AnEmbeddedFrameIsLeftToTheOwnerThatTookItAwayOnClose) {
  const auto holder = screen->add<Sprite>();
  const auto frame = holder->add<DialogFrame>(400, 300, "Result");
  frame->on(Event::Close, asker, [&] { frame->removeFromParent(); });
  const auto other = make<SpritePane>(100, 100);
  WayOut::keep(*other, KeptBy::Loading);
  windows()->popUp(other);
  stage.advanceFrames();
  frame->closeButton()->dispatch(Event::Triggered);
  EXPECT_EQ(frame->parent(), nullptr);
  EXPECT_FALSE(frame->isDisposed());
  EXPECT_THAT(PopUpManager::popUps(), ElementsAre(other));
}

TEST_F(PopUps, ARulePaneWrapsItsTextAndScrollsWhatIsLong) {
  std::string rules;
  for (int line = 0; line < 40; ++line) rules += "Climb one level after the other. ";
  const auto pane = make<RulePane>(RuleTexts{"Rules", "How the tower goes", rules});
  windows()->popUp(pane);
  stage.advanceFrames();
  EXPECT_TRUE(shows("How the tower goes"));
  EXPECT_EQ(pane->body()->width(), RulePane::Width - 80);
  EXPECT_EQ(pane->area()->height(), RulePane::AreaHeight);
  EXPECT_GT(pane->body()->y() + pane->body()->height(), RulePane::AreaHeight);

  const auto marked = make<RulePane>(
      RuleTexts{"Rules", "Rifts", "Boxes <font color='#ff0000'>open</font> once.", true});
  windows()->popUp(marked);
  stage.advanceFrames();
  EXPECT_TRUE(shows("Boxes open once."));
}

TEST_F(PopUps, ATapBesideATooltipClosesItOnlyWhenItIsReady) {
  struct Stubborn : SpritePane, IToopTipIsMove {
    using SpritePane::SpritePane;
    bool isCanRemove() const override { return false; }
  };
  const Point beside{5, 5};
  const auto stubborn = make<Stubborn>(100, 100);
  windows()->toopTip(stubborn);
  tap(beside);
  EXPECT_FALSE(stubborn->isDisposed());

  const auto growing = make<ScaleDisplayObjectAnimatable>(319, 225);
  windows()->toopTip(growing);
  EXPECT_TRUE(stubborn->isDisposed());
  tap(beside);
  EXPECT_EQ(growing->position(), (Point{240.5, 112.5}));
  tap(beside);
  EXPECT_TRUE(growing->isDisposed());
  EXPECT_EQ(onLayer(), 0);
}

TEST_F(PopUps, AToastReplacesTheLastAndRunsItsFullTime) {
  windows()->showMsg("first");
  advance(1);
  windows()->showMsg("second");
  advance(1.6);
  EXPECT_THAT(visibleTexts(), ElementsAre("second"));
  advance(0.2);
  EXPECT_EQ(onLayer(), 0);
}

TEST_F(PopUps, AToastStandsLongEnoughToBeRead) {
  // A word or two for the toast's shortest time, a sentence of fifteen words for some 3 s; the
  // markup around the words adds nothing.
  const struct {
    std::string text;
    double shownFor;
  } cases[] = {
      {"Crafted!", 1.7},
      {"<font color='#ff0000' size='14'>Crafted!</font>", 1.7},
      {"The Royal Shop opens on the 24th at 04:00 and closes on the 29th at 04:00.", 3.7},
  };
  for (const auto& [text, shownFor] : cases) {
    SCOPED_TRACE(text);
    windows()->showMsg(text);
    advance(shownFor - 0.55);
    ASSERT_EQ(onLayer(), 1);
    EXPECT_EQ(PopUpManager::popUps().back()->alpha(), 1);
    advance(0.45);
    EXPECT_EQ(onLayer(), 1);
    advance(0.15);
    EXPECT_EQ(onLayer(), 0);
  }
}

TEST_F(PopUps, AToastThatReplacesOneStillShownStandsInItsPlaceAtFullStrength) {
  // Toasts that come faster than a fade-in, as a mount's luck while it feeds by itself.
  const auto shownToast = [] { return PopUpManager::popUps().back(); };
  windows()->showMsg("Luck +8");
  advance(0.05);
  EXPECT_LT(shownToast()->alpha(), 1);
  advance(0.5);
  const double risen = shownToast()->y();
  for (int i = 0; i < 5; ++i) {
    windows()->showMsg("Luck +9");
    advance(0.05);
    EXPECT_EQ(shownToast()->alpha(), 1);
    EXPECT_EQ(shownToast()->y(), risen);
  }
  // Its full time all the same.
  advance(1.6);
  EXPECT_THAT(visibleTexts(), ElementsAre("Luck +9"));
  advance(0.2);
  EXPECT_EQ(onLayer(), 0);
}

TEST_F(PopUps, AToastsBoxEndsAtItsLastLine) {
  const auto boxOf = [this](const std::string& text) {
    windows()->showMsg(text);
    settle();
    const auto toast = PopUpManager::popUps().at(0);
    const auto label = findAll<GameLabel>(toast).at(0);
    return std::pair{toast->bounds().height, label->height()};
  };
  const auto [twoLines, twoLabel] = boxOf("Gained Silver ×5000<br>Gained Gold ×20");
  // A line break after each line, as a list of rewards is written, adds no empty line.
  const auto [listed, listedLabel] = boxOf("Gained Silver ×5000<br>Gained Gold ×20<br>");
  EXPECT_EQ(listed, twoLines);
  EXPECT_EQ(listedLabel, twoLabel);
  const double one = boxOf("Gained Silver ×5000<br>").first;
  EXPECT_LT(one, twoLines);
  EXPECT_EQ(boxOf("Gained Silver ×5000").first, one);
}

TEST_F(PopUps, APictureMessageStartsOverAndOutlivesAClearedStack) {
  windows()->showImgMsg("victory");
  advance(0.8);
  const auto message = PopUpManager::popUps().at(0);
  EXPECT_LT(message->y(), 175);
  windows()->showImgMsg("victory");
  advance(0.5);
  EXPECT_NEAR(message->y(), 175, 5);
  advance(0.7);
  EXPECT_EQ(onLayer(), 0);

  windows()->showImgMsg("victory");
  settle();
  PopUpManager::removeAll();
  windows()->showImgMsg("victory");
  settle();
  EXPECT_EQ(onLayer(), 1);
}

TEST_F(PopUps, NoticesScrollOneAfterTheOtherAndTheBannerComesBack) {
  // The model has prepared the text: a second substitution would let its arguments rewrite it.
  windows()->worldNotic("one");
  windows()->worldNotic("two|world|{0}|f|x");
  advance(1);
  EXPECT_THAT(visibleTexts(), ElementsAre("one"));
  advance(13);
  EXPECT_THAT(visibleTexts(), ElementsAre("two|world|{0}|f|x"));
  advance(16);
  EXPECT_EQ(Global::noteSp()->numChildren(), 0);

  windows()->worldNotic("three");
  Global::noteSp()->disposeChildren();
  windows()->worldNotic("four");
  advance(1);
  EXPECT_THAT(visibleTexts(), ElementsAre("four"));
}

TEST_F(PopUps, AFloodOfNoticesLeavesTheNewestFiveToScroll) {
  for (int i = 1; i <= 50; ++i) windows()->worldNotic(fmt::format("notice {}", i));
  std::vector<std::string> shown;
  for (int second = 0; second < 600 && Global::noteSp()->numChildren() > 0; ++second) {
    advance(1);
    for (const std::string& text : visibleTexts()) {
      if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
  }
  EXPECT_THAT(shown, ElementsAre("notice 46", "notice 47", "notice 48", "notice 49", "notice 50"));
}

TEST_F(PopUps, AfterFiveReconnectionsTheSupportIsOffered) {
  std::string topic;
  bool canMail = true;
  const auto box = screen->add<ServerReconnection>(
      Callback<void()>(asker, [] {}), SendMail::Sender(asker, [&](const std::string& chosen) {
        topic = chosen;
        return canMail;
      }));
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(box->compareReconnectionTimes());
    tap("OK");
  }
  EXPECT_FALSE(box->compareReconnectionTimes());
  tap(Lang::LoginEmail3());
  EXPECT_EQ(topic, Lang::LoginEmail3());
  EXPECT_EQ(ServerReconnection::reconnectionTimes, 0);
  EXPECT_FALSE(shows(Lang::NoSupportMail()));

  // A device that can write no mail says so rather than doing nothing.
  canMail = false;
  tap(Lang::LoginEmail4());
  EXPECT_TRUE(shows(Lang::NoSupportMail()));
}

// The connection is lost under a pop-up, which stays on its layer beneath the box: the support
// chooser that the box opens, as the one that the help opens over its own pop-up, lies over the
// whole layer, so no pop-up covers its close.
TEST_F(PopUps, TheSupportChooserOverAModalPopUpShowsItsCloseAndCloses) {
  windows()->popUp(make<DialogFrame>(400, 300, "Storehouse"));
  windows()->confirmMsg("Sure?", noteAnswer());
  settle();
  ServerReconnection::reconnectionTimes = 5;
  const auto box = stage->add<ServerReconnection>(
      Callback<void()>(asker, [] {}),
      SendMail::Sender(asker, [](const std::string&) { return false; }));
  EXPECT_FALSE(box->compareReconnectionTimes());
  settle();
  const auto choosers = findAll<SendMail>(stage.get());
  ASSERT_EQ(choosers.size(), 1u);
  const auto closes = findAll<GameImageButton>(choosers.front());
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_TRUE(closes.front()->visible());
  tap(closes.front());
  EXPECT_TRUE(choosers.front()->isDisposed());
  EXPECT_FALSE(shows(Lang::LoginEmail1()));
  EXPECT_TRUE(shows(Lang::ReconnectOnLoss()));
}

// The connection-lost box and the support chooser above it black out the whole screen: the close
// of what lies beneath, here a pop-up that nothing dims, is not in sight, and the chooser's is the
// one close that the player sees.
TEST_F(PopUps, WhatTheConnectionLostBoxAndTheChooserBlackOutIsNotInSight) {
  const auto frame = make<DialogFrame>(400, 300, "Storehouse");
  windows()->popUp(frame);
  settle();
  ASSERT_EQ(closesInSight(stage.get()).size(), 1u);
  ServerReconnection::reconnectionTimes = 5;
  const auto box = stage->add<ServerReconnection>(
      Callback<void()>(asker, [] {}),
      SendMail::Sender(asker, [](const std::string&) { return false; }));
  box->compareReconnectionTimes();
  settle();
  const auto choosers = findAll<SendMail>(stage.get());
  ASSERT_EQ(choosers.size(), 1u);
  EXPECT_THAT(closesInSight(stage.get()),
              ElementsAre(findAll<GameImageButton>(choosers.front()).at(0)));
  tap(findAll<GameImageButton>(choosers.front()).at(0));
  EXPECT_THAT(closesInSight(stage.get()), IsEmpty()) << "the box still blacks the pop-up out";
}

/// A request that the player waits for, behind the loading overlay.
class LoadingCovers : public testing::Test, public TestUi {
 protected:
  LoadingCovers() {
    enter(newPlayer());
    screen->add<GameButton>("Beneath")->on(Event::Triggered, owner, [this] { ++taps; });
  }

  Ref<LoadingServer> cover() {
    LoadingServer::cover(Global::rpc()->BuyPower()).callback(owner, [this](int result) {
      replies.push_back(result);
      // The reply finds the screen free again.
      covered.push_back(!PopUpManager::popUps().empty());
    });
    const auto popUps = PopUpManager::popUps();
    return popUps.empty() ? nullptr : refCast<LoadingServer>(popUps.back());
  }

  Ref<Object> owner = make<Object>();
  int taps = 0;
  std::vector<int> replies;
  std::vector<bool> covered;
};

TEST_F(LoadingCovers, TheWholeScreenTakesEveryTapUntilTheReplyOrRefusal) {
  for (const int result : {0, 3}) {
    const auto overlay = cover();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->width(), Enums::fullWidth);
    EXPECT_EQ(overlay->height(), Enums::fullHeight);
    EXPECT_EQ(overlay->clip()->position(),
              (Point{Enums::fullWidth / 2.0, Enums::fullHeight / 2.0}));
    EXPECT_TRUE(juggler().contains(overlay->clip()));
    stage.advanceFrames();
    tap("Beneath");
    EXPECT_EQ(taps, 0);

    const Ref<MovieClip> clip = overlay->clip();
    server.take<request::BuyPower>().reply(result);
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_FALSE(juggler().contains(clip));
    stage.advanceFrames();
    tap("Beneath");
    EXPECT_EQ(taps, 1);
    taps = 0;
  }
  EXPECT_THAT(replies, ElementsAre(0, 3));
  EXPECT_THAT(covered, ElementsAre(false, false));
}

TEST_F(LoadingCovers, ALostConnectionEndsIt) {
  const auto lost = cover();
  server.flush();
  server.close();
  EXPECT_TRUE(lost->isDisposed());
  EXPECT_TRUE(replies.empty());
}

TEST_F(LoadingCovers, RemovedByItsScreenItStaysGoneWhenItsReplyComes) {
  cover()->remove();
  EXPECT_THAT(PopUpManager::popUps(), testing::IsEmpty());
  server.take<request::BuyPower>().reply(0);
  EXPECT_THAT(replies, ElementsAre(0));
}

}  // namespace
}  // namespace pelor::test
