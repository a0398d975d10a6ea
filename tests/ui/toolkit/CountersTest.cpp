/*
 * Tests countdowns, typed text, rising numbers, progress bars, partial pictures and parabolas by
 * setting them going on a screen that a test clock drives. The tests move time with advance or
 * settle, then read back what is visible: texts, positions or single pixels. Completions from the
 * counters of a test go into one shared total, so a late or repeated event shows up in the next
 * count.
 */
#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/bars/CutPicture.h"
#include "ui/toolkit/bars/DrawArc.h"
#include "ui/toolkit/bars/GameProgressBar.h"
#include "ui/toolkit/bars/GameProgressBarImg.h"
#include "ui/toolkit/common/Parabola.h"
#include "ui/toolkit/counters/GameNumRiseLab.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/counters/ResIconRiseLab.h"
#include "ui/toolkit/counters/TypingEffects.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

// Each test gets its own screen and a completion total that starts at zero.
class Counters : public testing::Test, public TestUi {
 protected:
  // Every counter passed here adds to the same total, so a count of 2 may be two counters that
  // ended once each.
  void countCompletions(const Ref<DisplayObject>& counter) {
    counter->on(Event::Complete, counter, [this] { ++completions; });
  }

  /// Each different text that the screen shows within the time.
  std::vector<std::string> textsDuring(double seconds) {
    // Steps by 0.01 s and compares with the last text kept only. A text that returns after another
    // is listed again, and two labels visible at once would alternate in the list, so the screen
    // should hold one text.
    std::vector<std::string> texts;
    for (; seconds > 0; seconds -= 0.01) {
      advance(0.01);
      for (const std::string& text : visibleTexts()) {
        if (texts.empty() || texts.back() != text) texts.push_back(text);
      }
    }
    return texts;
  }

  int completions = 0;
};

TEST_F(Counters, CountdownsFollowTheServersClockAndCompleteOnce) {
  const auto twiceASecond = screen->add<GameTimeCtl>();
  const auto everyFrame = screen->add<GameTimeCtlSelf>();
  countCompletions(twiceASecond);
  countCompletions(everyFrame);
  twiceASecond->setTime(65);
  EXPECT_TRUE(shows("01:05"));
  // An end that already lies in the past completes within the call, before any time is advanced.
  twiceASecond->endTime(now() - 1);
  EXPECT_EQ(completions, 1);

  everyFrame->setTextModle("in {0}");
  everyFrame->setTime(2);
  // Runs two seconds past the end of the second countdown. The total of 2 below shows that neither
  // completes a second time, and that the clock stops at 00:00 instead of going negative.
  advance(4);
  EXPECT_THAT(visibleTexts(), ElementsAre("01:05", "in 00:00"));
  EXPECT_EQ(completions, 2);
}

// While a pop-up is up, the root shows a still picture of the windows and hides them: both
// countdowns go on by the clock behind it, and read the time left as the pop-up goes.
TEST_F(Counters, CountdownsHiddenBehindAPopUpReadTheTimeLeftWhenShownAgain) {
  const auto pane = screen->add<Sprite>();
  const auto twiceASecond = pane->add<GameTimeCtl>();
  const auto everyFrame = pane->add<GameTimeCtlSelf>();
  twiceASecond->setTime(100);
  everyFrame->setTime(200);
  advance(0.1);
  // After 0.1 s the first still shows its starting 100 s, while the second has already dropped
  // from 200 s to 199 s.
  EXPECT_THAT(visibleTexts(), ElementsAre("01:40", "03:19"));
  pane->setVisible(false);
  advance(30);
  pane->setVisible(true);
  advance(0.01);
  EXPECT_THAT(visibleTexts(), ElementsAre("01:10", "02:49"));
}

TEST_F(Counters, TypingShowsWholeCharactersAndAlsoAShortText) {
  // The first text has two characters, and each later one has one more.
  const auto label = screen->add<TypingEffects>(2);
  label->mCompletedFn = {label, [this] { ++completions; }};
  // In UTF-8 the second letter takes two bytes and the emoji four, so a cut counted in bytes would
  // show a broken character.
  label->setText("aя😀z");
  EXPECT_THAT(textsDuring(0.5), ElementsAre("aя", "aя😀", "aя😀z"));
  label->setText("!");
  EXPECT_THAT(textsDuring(0.5), ElementsAre("!"));
  EXPECT_EQ(completions, 2);

  label->setText("skipped");
  // Stopping shows the whole text at once but reports no completion, so the total stays at 2.
  label->stop();
  EXPECT_THAT(textsDuring(0.5), ElementsAre("skipped"));
  EXPECT_EQ(completions, 2);
}

TEST_F(Counters, NumbersRiseToTheirGoal) {
  const auto amount = screen->add<ResIconRiseLab>(ResourceAmount{.type = 1});
  countCompletions(amount);
  amount->start(7, 0.3);
  // The steps are 2 wide; the last is cut short, since 6 + 2 would pass the goal of 7.
  EXPECT_THAT(textsDuring(0.3), ElementsAre("0", "2", "4", "6", "7"));
  // Takes the first label off the screen, so that textsDuring sees the rate alone.
  amount->dispose();

  const auto rate = screen->add<GameNumRiseLab>(0, 1);
  countCompletions(rate);
  rate->setBehindStr("/s");
  rate->start(25, 1);
  const auto texts = textsDuring(1.5);
  EXPECT_THAT(texts, testing::IsSupersetOf({"0", "2.5/s", "25.0/s"}));
  // From 0 to 25 in steps of 2.5 makes eleven texts. The first is the bare 0 from before the
  // suffix was set.
  EXPECT_EQ(texts.size(), 11U);
  EXPECT_EQ(completions, 2);

  rate->start(0.25, 1);
  advance(1.5);
  // A half is rounded up: 0.25 reads 0.3, where rounding to even would give 0.2.
  EXPECT_EQ(rate->text(), "0.3/s");
}

TEST_F(Counters, ABarsLightRidesItsEndAndShrinksWithAShortFill) {
  const auto bar = screen->add<GameProgressBar>(5, 390, 20);
  bar->setLight(true);
  bar->setPercent(0.5);
  EXPECT_EQ(bar->lightImage()->x(), 171);
  // The full fill is 380 wide, so this ratio makes a fill of 15.
  bar->setPercent(15.0 / 380);
  EXPECT_DOUBLE_EQ(bar->lightImage()->x(), 8);
  // A ratio above 1 is held to the full width.
  bar->setPercent(1.7);
  EXPECT_EQ(bar->barImage()->width(), 380);

  const auto experience = screen->add<GameProgressBarImg>();
  experience->setValue(30, 120);
  settle();
  // 30 of 120 is a quarter, so the full width is 167.
  EXPECT_EQ(findAll<Image>(experience).at(0)->width(), 41.75);
  experience->setValue(-3, 0);
  // A negative value reads as 0 and a maximum of 0 as 1, which keeps the ratio from dividing by
  // zero.
  EXPECT_TRUE(shows("0/1"));
}

TEST_F(Counters, AnUpwardFillShowsTheLowerPartOfItsPictureUnsqueezed) {
  // Red above, white below: a squeezed picture would show red in the lower half.
  const auto fill = screen->add<Image>(gridTexture({{0xFF0000}, {kWhite}}, 50));
  // Samples one column from top to bottom: a dot where nothing is drawn, otherwise r or w for the
  // picture's half. It relies on a dark background.
  const auto shown = [&] {
    std::string marks;
    for (const double y : {10, 45, 55, 70, 80, 95}) {
      const auto pixel = stage.pixelAt(25, y);
      marks += pixel.red < 128 ? '.' : (pixel.blue > 128 ? 'w' : 'r');
    }
    return marks;
  };
  // A quarter of 100 leaves y 75 to 100 visible, which holds the samples at 80 and 95.
  cutPictureUpward(*fill, 100, 0.25);
  EXPECT_EQ(shown(), "....ww");
  cutPictureUpward(*fill, 100, 0.6);
  EXPECT_EQ(shown(), ".rwwww");
  // Infinity counts as a full picture, and the negative ratio below as an empty one.
  cutPictureUpward(*fill, 100, 1.0 / 0.0);
  EXPECT_EQ(shown(), "rrwwww");
  cutPictureUpward(*fill, 100, -2);
  EXPECT_EQ(shown(), "......");
}

TEST_F(Counters, AnArcShowsWhatItsRaySweeps) {
  const auto arc = screen->add<DrawArc>(make<Image>(solidTexture(100, 100, kWhite)));
  // Seen from the centre (50, 50), clockwise from the top, the six points lie at about 14, 45,
  // 101, 117, 225 and 297 degrees. The second is near a corner, outside the inscribed circle.
  const auto shown = [&] {
    std::string marks;
    for (const Point at : {Point{60, 10}, {97, 3}, {90, 58}, {90, 70}, {10, 90}, {10, 30}}) {
      marks += stage.pixelAt(at.x, at.y).red > 128 ? '#' : '.';
    }
    return marks;
  };
  // 0.3 of a turn is 108 degrees, which takes in 101 but not 117.
  arc->drawRatio(0.3);
  EXPECT_EQ(shown(), "###...");
  arc->drawRatio(1.5);
  EXPECT_EQ(shown(), "######");
  // The angles are in radians: 0.5 is about 29 degrees, so the point at 14 stays dark and the one
  // at 45 is lit.
  arc->drawAngle(4, 0.5);
  EXPECT_EQ(shown(), ".####.");
}

TEST(Parabola, PassesThroughItsThreePointsAndNeverDividesByZero) {
  // Takes the duration, then the time elapsed. A quarter of the way gives x 50, and y is smaller
  // than at both ends because the curve rises towards the top of the screen.
  EXPECT_EQ(Parabola({0, 100}, {200, 100}).getTimeCurrent(1, 0.25), (Point{50, 73.75}));
  EXPECT_EQ(Parabola({-200, 0}, {200, 50}).getTimeCurrent(1, 0.5), (Point{0, -90}));
  // With no horizontal distance the path is straight: 0.5 of 2 s covers a quarter of the 40 down.
  EXPECT_EQ(Parabola({10, 0}, {10, 40}).getTimeCurrent(2, 0.5), (Point{10, 10}));
  // A duration of zero gives the end point.
  EXPECT_EQ(Parabola({0, 0}, {30, 0}).getTimeCurrent(0, 1), (Point{30, 0}));
}

}  // namespace

}  // namespace pelor::test
