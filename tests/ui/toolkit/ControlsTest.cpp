/*
 * Drives the small controls of the toolkit with simulated touches and keys, and checks what they
 * draw, where they stand and which events they send. A test adds a control to the screen, lets it
 * settle where layout or pictures must catch up, and then reads texts, bounds or colours.
 * Listeners write what they hear into locals, so the order and the number of events can be
 * compared. The Chooser tests share one number chooser, made anew for each test with bounds of 1
 * and 120, and one list of the numbers it reported.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/render/Texture.h"
#include "game/data/GameEvent.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/LongPressButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/buttons/PageArrows.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/buttons/SwichtButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/lists/HorizontalLayoutDisplay.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

class Controls : public testing::Test, public TestUi {};

// The sound comes with the press, so nothing is released here. The button is still disabled when
// it is selected, and the label turns white: the selected colour wins over the disabled one.
TEST_F(Controls, AButtonSoundsWhenPressedAndColoursItsLabelByState) {
  const auto button = screen->add<GameButton>("Go");
  const auto color = [&] {
    settle();
    return findAll<GameLabel>(button).at(0)->color();
  };
  EXPECT_EQ(color(), AssetsPack::LABEL_YELLOW);
  stage.press({20, 20});
  runtime.settle();
  EXPECT_TRUE(isSounding());

  button->setEnabled(false);
  EXPECT_EQ(color(), AssetsPack::DISABLE_COLOR);
  button->setSelected(true);
  EXPECT_EQ(color(), AssetsPack::LABEL_WHITE);
}

// The limits hold along each axis by itself, measured from the press at {80, 50}. An end 25.1 to
// the left or 15.1 below is too far, yet {56, 36}, 24 across and 14 up, is a tap, though its
// straight distance is about 28. {104, 50} is 24 away but off the 100-unit quad, so it gives none.
TEST_F(Controls, ASpriteButtonTakesATapOnlyIfItEndsNearItsStart) {
  const auto target = screen->add<SpriteButton>();
  target->add<Quad>(100, 100);
  int taps = 0;
  target->on(Event::Triggered, target, [&] { ++taps; });
  for (const auto& [end, expected] :
       {std::pair{Point{104, 50}, 0}, {{54.9, 50}, 0}, {{80, 65.1}, 0}, {{56, 36}, 1}}) {
    stage.press({80, 50});
    // Straying far during the press does not cost the last case its tap; the place of the lift
    // decides.
    stage.moveTo({300, 300});
    stage.release(end);
    EXPECT_EQ(std::exchange(taps, 0), expected) << end.x << ", " << end.y;
  }
}

TEST_F(Controls, APictureButtonShowsTheLastPictureAskedForAndASwitchFlips) {
  const auto button = screen->add<GameImageButton>({.x = 200});
  button->setUrl("images/smallicon/1");
  button->setUrl("images/lace");
  const auto lever = screen->add<SwichtButton>();
  settle();
  EXPECT_EQ(button->width(), 60);
  tap(lever);
  EXPECT_TRUE(lever->isSelected());
}

class Chooser : public Controls {
 protected:
  Chooser() {
    // The member initialisers have run by now, after the base that provides the screen, so the
    // chooser exists when the body subscribes to it.
    chooser->on(GameEvent::ADDNUMBERCHENG, chooser,
                [this](Event& event) { reported.push_back(event.data().as<int>()); });
  }

  Ref<NumberSelectePane> chooser = screen->add<NumberSelectePane>(1, 120);
  std::vector<int> reported;
};

// From 1, "-" cannot go lower and "+" gives 2; "MAX" gives 120, where the next "+" changes and
// reports nothing. "MIN" gives 0, one below the chooser's own minimum, and the last button then
// reads "MAX" again.
TEST_F(Chooser, StepsWithinItsBoundsWhileMinGivesZero) {
  for (const char* button : {"-", "+", "MAX", "+", "MIN"}) tap(button);
  // The first report comes from the input losing the focus.
  EXPECT_THAT(reported, ElementsAre(1, 2, 120, 0));
  EXPECT_TRUE(shows("MAX"));
}

// Its four controls stand apart within its strip of 200 units: "+" and "MAX" touched, the first
// reaching four units into the second, in the Royal Shop's, the gold shop's and every other buy
// pop-up.
TEST_F(Chooser, ItsControlsStandApartWithinItsStripWhicheverTheLastButtonSays) {
  for (const char* last : {"MAX", "MIN"}) {
    SCOPED_TRACE(last);
    // The last button reads "MAX" at first and "MIN" once the maximum is set, so the second round
    // has to tap it to bring up the other word.
    if (!shows(last)) tap("MAX");
    ASSERT_TRUE(shows(last));
    std::vector<Rect> controls;
    for (const auto& button : findAll<GameButton>(chooser))
      controls.push_back(button->globalBounds());
    for (const auto& input : findAll<TextInput>(chooser)) controls.push_back(input->globalBounds());
    ASSERT_EQ(controls.size(), 4u);
    // Sorted by their left edges, neighbours in the vector are neighbours on the screen, which the
    // check of the gaps relies on.
    std::ranges::sort(controls, {}, &Rect::x);
    const Rect strip = chooser->globalBounds();
    EXPECT_GE(controls.front().x, strip.x);
    EXPECT_LE(controls.back().right(), strip.x + 200);
    for (std::size_t next = 1; next < controls.size(); ++next) {
      EXPECT_GE(controls[next].x - controls[next - 1].right(), 3)
          << "control " << next << " at " << controls[next].x << ", the one before it ends at "
          << controls[next - 1].right();
    }
  }
}

// The 3 and the 0 join the 1 already in the input, which takes the number past 120, so it is cut
// and reported during the typing. Selecting the whole text lets -5 replace it. That is not over
// the maximum, so it is reported as typed, once the tap elsewhere takes the focus away.
TEST_F(Chooser, CutsATypedNumberToTheMaximumAndReportsTheRestOnLeaving) {
  stage.type("3x0");
  EXPECT_THAT(reported, ElementsAre(120));
  stage.pressKey(Key::A, {.control = true});
  stage.type("-5");
  tap(Point{500, 300});
  EXPECT_THAT(reported, ElementsAre(120, -5));
}

// A held button does nothing for the first 1.05 seconds and then makes three steps in the next
// 0.3, from 1 to 4. Moving 16 units down stops the repeat, although the finger has not been
// lifted.
TEST_F(Chooser, RepeatsAHeldStepUntilTheFingerStrays) {
  const Point plus = findText("+")->globalBounds().center();
  stage.press(plus);
  advance(1.05);
  EXPECT_EQ(chooser->current(), 1);
  advance(0.3);
  EXPECT_EQ(chooser->current(), 4);
  stage.moveTo(plus + Point{0, 16});
  advance(1);
  EXPECT_EQ(chooser->current(), 4);
}

// Six labels 40 high need 240 units in a list of 100, so the list can scroll. The drag of 60 units
// brings up the shadow, which is gone 4 seconds later, and it must not count as a tap: the text
// stays "b".
TEST_F(Controls, ATapOnACellBecomesTheListsWithItsItem) {
  struct Cell : CellOf<std::string> {
    void initialize() override { label = add<GameLabel>({.width = 100, .height = 40}); }
    void commitData() override { label->setText(item()); }
    Ref<GameLabel> label;
  };
  const auto list = screen->add<GameList>({.width = 100, .height = 100});
  list->setRows<Cell>(std::vector<std::string>{"a", "b", "c", "d", "e", "f"});
  std::string tapped;
  list->on(Event::Triggered, list, [&](Event& event) { tapped += event.data().as<std::string>(); });
  tap("b");

  stage.drag({50, 90}, {50, 30});
  EXPECT_TRUE(list->childByName("scorll_shadow"));
  advance(4);
  EXPECT_FALSE(list->childByName("scorll_shadow"));
  EXPECT_EQ(tapped, "b");
}

// The gap stands before the first child, between the two and after the last. The second child's
// top is 8 - 2 + 20 - 2 = 24, and the height is 24 + 30 - 2 + 8 = 60. The width follows the widest
// child, 10 + 250 + 10 = 270, past the 200 asked for. An empty column has height 0, its padding
// left out.
TEST_F(Controls, AColumnMeasuresItselfWithAGapAroundEachChild) {
  const auto column = screen->add<HorizontalLayoutDisplay>(200);
  column->setPadding({.top = 8, .right = 10, .bottom = 8, .left = 10});
  column->setGap(-2);
  settle();
  EXPECT_EQ(column->height(), 0);

  column->add<Quad>(250, 20);
  const auto second = column->add<Quad>(150, 30);
  settle();
  EXPECT_EQ(second->position(), (Point{10, 24}));
  EXPECT_EQ(column->size(), (Size{270, 60}));
}

// The "?" has no glyph and takes no room. Aligned right, the 3 runs from 76 to 100, so it is 24
// wide; the 2 from 56 to 80 overlaps it by 4. The 1 from 41 to 60 is 19 wide and overlaps the 2 by
// 4 as well.
TEST_F(Controls, AGlyphNumberOverlapsAlignsAndSkipsWhatItLacks) {
  const auto number = screen->add<ImageNumbers>({.width = 100}, 2, -4);
  number->setText("1?23");
  number->right();
  settle();
  std::vector<double> lefts;
  for (const auto& glyph : number->children()) lefts.push_back(glyph->x());
  // The 1 is narrower than the other digits; each digit still overlaps the next by 4.
  EXPECT_THAT(lefts, ElementsAre(41, 56, 76));
}

// In the table, -1 under digits means that there are none. A rank of 0 or less shows the rank_0
// picture if the style asks for it with offList, and otherwise leaves the badge without children.
// Picture and digits do not appear together, so there is at most one child.
TEST_F(Controls, ARankBadgeShowsAMedalForTheTopThreeAndDigitsBelow) {
  struct Case {
    int rank;
    bool offList;
    std::string picture;
    int digits;
  };
  for (const auto& [rank, offList, picture, digits] : {
           Case{1, false, "images/rank_1", -1},
           Case{3, false, "images/rank_3", -1},
           Case{4, false, "", 4},
           Case{138, false, "", 138},
           Case{0, true, "images/rank_0", -1},
           Case{-1, true, "images/rank_0", -1},
           Case{0, false, "", -1},
       }) {
    const auto badge = screen->add<RankBadge>(RankBadgeStyle{.offList = offList});
    badge->setRank(rank);
    settle();
    EXPECT_EQ(badge->picture(), picture) << rank;
    EXPECT_EQ(badge->digits() ? badge->digits()->num() : -1, digits) << rank;
    EXPECT_EQ(badge->numChildren(), picture.empty() && digits < 0 ? 0 : 1) << rank;
    badge->dispose();
  }
}

TEST_F(Controls, ARecycledRankBadgeDropsWhatItShowedAndCentresItsDigits) {
  const auto badge = screen->add<RankBadge>();
  badge->setRank(2);
  badge->setRank(9);
  settle();
  EXPECT_EQ(badge->picture(), "");
  ASSERT_EQ(badge->numChildren(), 1);
  const auto& digits = badge->digits();
  EXPECT_EQ(digits->scaleX(), 0.8);
  // The digits are laid out at full size and then scaled to 0.8, so widths and positions inside
  // them are multiplied by the scale before they are compared with the badge. Twice the top offset
  // plus the scaled height makes the full height, which means equal room above and below.
  EXPECT_EQ(digits->width() * digits->scaleX(), RankBadge::Width);
  const double glyphMiddle = digits->childAt(0)->x() + digits->childAt(0)->width() / 2;
  EXPECT_EQ(glyphMiddle * digits->scaleX(), RankBadge::Width / 2);
  EXPECT_EQ(digits->y() * 2 + digits->height() * digits->scaleY(), RankBadgeStyle{}.height);

  badge->setRank(1);
  EXPECT_EQ(badge->picture(), "images/rank_1");
  EXPECT_EQ(badge->digits(), nullptr);
  EXPECT_EQ(badge->numChildren(), 1);
}

// The value's right edge stays at 200 when "7" becomes "12", so a longer value grows to the left.
TEST_F(Controls, ATitleLabelOfFixedWidthEndsItsValueThere) {
  const auto label = screen->add<TitleLabel>("Level", "7", TitleLabelStyle{.tatilWidth = 200});
  label->setValue(12);
  EXPECT_EQ(findText("12")->globalBounds().right(), 200);
  EXPECT_EQ(label->width(), 200);
}

TEST_F(Controls, ATitleLabelSetsItsValueOneBlankFromItsCaptionWithOrWithoutTheCaptionsBlank) {
  // A caption joined to its value in one text ends in its blank; the label leaves its own room.
  const auto bare = screen->add<TitleLabel>("Rank:", "3");
  const auto blank = screen->add<TitleLabel>({.y = 40}, "Rank: ", "3");
  const auto blanks = screen->add<TitleLabel>({.y = 80}, "Rank:  ", "3");
  const double gap = gapAfterCaption(bare);
  EXPECT_GT(gap, 2);
  EXPECT_LT(gap, 7);
  EXPECT_EQ(gapAfterCaption(blank), gap);
  EXPECT_EQ(gapAfterCaption(blanks), gap);
  // The trailing blank is left out of the spacing, but title() still gives the caption as it was
  // passed in.
  EXPECT_EQ(blank->title(), "Rank: ");
}

// Counting characters would give the opposite answers: the 15 narrow letters fit within 18, and
// the 8 wide ones do not.
TEST_F(Controls, ANameIsLimitedByItsDrawnWidth) {
  EXPECT_TRUE(Common::checkNameLength("illillillillill", 18));
  EXPECT_FALSE(Common::checkNameLength("WWWWWWWW", 18));
}

// The right arrow is the left one mirrored, hence the scale of -1. A tap 30 units from an arrow's
// point still turns the page, while one midway between the two does nothing.
TEST_F(Controls, PageArrowsStandAtTheirEdgesTurnWhenTappedAndFollowAScroll) {
  const auto turns = make<Object>();
  std::vector<int> turned;
  const PageArrows buttons = addPageArrows(*screen, {0, 200}, {800, 200});
  buttons.left->on(Event::Triggered, turns, [&] { turned.push_back(-1); });
  buttons.right->on(Event::Triggered, turns, [&] { turned.push_back(1); });
  EXPECT_EQ(buttons.right->scaleX(), -1);
  tap(Point{30, 200});
  tap(Point{770, 230});
  tap(Point{400, 200});
  EXPECT_THAT(turned, ElementsAre(-1, 1));

  // Hints take no touch and show only the ways that the list can still go.
  const auto list = screen->add<ScrollContainer>({.x = 100, .y = 300, .width = 200, .height = 50});
  const PageArrows hints = addPageArrows(*screen, {84, 325}, {316, 325}, ArrowTaps::None);
  EXPECT_FALSE(hints.left->touchable());
  // The hints are brought up to date by follow(), so it is called again before each reading.
  // Content 150 wide fits the list's 200 and shows neither arrow; at 500 wide it can scroll by
  // 300, so position 0 shows the right arrow, 100 both, and the far end the left.
  const auto shown = [&] {
    hints.follow(*list);
    return std::pair{hints.left->visible(), hints.right->visible()};
  };
  list->content()->add<Quad>(150, 50);
  settle();
  EXPECT_EQ(shown(), std::pair(false, false));
  list->content()->add<Quad>({.x = 150}, 350, 50);
  settle();
  EXPECT_EQ(shown(), std::pair(false, true));
  list->setHorizontalScrollPosition(100);
  EXPECT_EQ(shown(), std::pair(true, true));
  list->setHorizontalScrollPosition(list->maxHorizontalScrollPosition());
  EXPECT_EQ(shown(), std::pair(true, false));
  // An empty pair, before its list could scroll, ignores it all.
  PageArrows().follow(*list);
}

}  // namespace

}  // namespace pelor::test
