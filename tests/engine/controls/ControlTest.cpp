/*
 * Checks the life of a Control: it is initialized when it joins the stage, gathers invalidation
 * flags, and draws once in a frame for them. Probe logs these steps and lets a test run code in
 * the middle of draw. The theme test uses the same log to see that styling comes before
 * initialize, and the last test follows a label's growth through a layout group.
 */
#include "engine/controls/Control.h"
#include "engine/controls/Label.h"
#include "engine/controls/Theme.h"
#include "engine/controls/layout/LayoutGroup.h"
#include "engine/display/Quad.h"
#include "tests/engine/controls/EventCounter.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/display/TestStage.h"

namespace pelor {
namespace {

using testing::ElementsAre;

class Probe : public Control {
 public:
  static constexpr InvalidationFlag Swap = "swap";
  using Control::setMeasuredSize;

  std::vector<std::string> log;
  // Starts as an action that does nothing, not as an empty function, which would throw when draw
  // calls it.
  std::function<void()> duringDraw = [] {};

 protected:
  void initialize() override { log.emplace_back("initialize"); }
  void draw() override {
    log.push_back(std::string("draw") + (isInvalid(Invalid::Data) ? " data" : "") +
                  (isInvalid(Swap) ? " swap" : ""));
    duringDraw();
  }
};

class SubProbe : public Probe {};

TEST(Control, InitializesOnceAndDrawsOnceForAllThatChangedInAFrame) {
  test::TestStage stage;
  const auto probe = stage->add<Probe>();
  EXPECT_THAT(probe->log, ElementsAre("initialize"));
  stage.advanceFrames(2);
  probe->markInvalid(Probe::Swap);
  probe->markInvalid(Probe::Swap);
  stage.advanceFrames(2);

  // Off the stage the mark is kept but not drawn; the draw comes in the first frame after the
  // return.
  probe->removeFromParent();
  probe->markInvalid(Invalid::Data);
  stage.advanceFrames();
  EXPECT_EQ(probe->log.size(), 3u);
  stage->addChild(probe);
  stage.advanceFrames();
  EXPECT_THAT(probe->log, ElementsAre("initialize", "draw data swap", "draw swap", "draw data"));
}

TEST(Control, ASetSizeBeatsTheMeasuredAndTheMinimumOne) {
  const auto probe = make<Probe>();
  const test::EventCounter resizes(probe, Event::Resize);
  probe->duringDraw = [&] { probe->setMeasuredSize({30, 30}); };
  probe->setMinSize(50, 10);
  probe->validate();
  EXPECT_EQ(probe->size(), (Size{50, 30}));
  EXPECT_THAT(probe->log, ElementsAre("initialize", "draw data swap"));

  // A width set outright overrides the minimum of 50 and holds at once, without another validate.
  probe->setWidth(20);
  EXPECT_EQ(probe->size(), (Size{20, 30}));
  EXPECT_EQ(probe->scaleX(), 1);
  EXPECT_EQ(resizes.count(), 3);
}

TEST(Control, OneThatMisbehavesInDrawStopsNeitherTheFrameNorTheOthers) {
  test::TestStage stage;
  const auto restless = stage->add<Probe>();
  const auto faulty = stage->add<Probe>();
  const auto leaving = stage->add<Probe>();
  const auto sound = stage->add<Probe>();
  // This one asks for a new draw from within each draw, so the frame must not go on until nothing
  // is invalid.
  restless->duringDraw = [&] { restless->invalidate(); };
  faulty->duringDraw = [] { throw Error("no such row"); };
  leaving->duringDraw = [&] { leaving->dispose(); };

  const test::ExpectedFaults faults;
  stage.advanceFrames();
  // It was added after the three that misbehave and must still get its draw.
  EXPECT_FALSE(sound->isInvalid());
  EXPECT_FALSE(faulty->isInvalid());
}

TEST(Theme, StylesEachControlOnceByExactClassAndStyleName) {
  test::TestStage stage;
  const auto theme = make<Theme>(stage.get());
  theme->setInitializer<Probe>({theme, [](Probe& probe) { probe.log.emplace_back("plain"); }});
  theme->setInitializer<Probe>({theme, [](Probe& probe) { probe.log.emplace_back("tab"); }}, "tab");

  const auto pane = make<Sprite>();
  const auto plain = pane->add<Probe>();
  const auto subclass = pane->add<SubProbe>();
  const auto tab = pane->add<Probe>();
  const auto unknown = pane->add<Probe>();
  // Names must be set before the pane joins the stage, for that is when styling happens; leaving
  // and returning does not repeat it.
  tab->setStyleName("tab");
  unknown->setStyleName("other");
  stage->addChild(pane);
  pane->removeFromParent();
  stage->addChild(pane);

  EXPECT_THAT(plain->log, ElementsAre("plain", "initialize"));
  EXPECT_THAT(subclass->log, ElementsAre("initialize"));
  EXPECT_THAT(tab->log, ElementsAre("tab", "initialize"));
  EXPECT_THAT(unknown->log, ElementsAre("plain", "initialize"));

  theme->dispose();
  EXPECT_THAT(stage->add<Probe>()->log, ElementsAre("initialize"));
}

TEST(LayoutGroup, WrapsStretchedLabelsAndFollowsTheirGrowthWithinTheFrame) {
  test::TestStage stage;
  const auto group = stage->add<LayoutGroup>({.width = 120});
  group->setLayout(
      VerticalLayout{.gap = 4, .padding = Insets::all(10), .horizontalAlign = Align::Justify});
  const auto label = group->add<Label>();
  const auto rule = group->add<Quad>(10, 2);
  label->setWordWrap(true);
  label->setText("Short");
  stage.advanceFrames();
  const double oneLine = label->height();

  label->setText("A text that needs rather more than one line");
  stage.advanceFrames();
  EXPECT_EQ(label->width(), 100);
  EXPECT_GT(label->height(), 1.5 * oneLine);
  // 10 of padding, the label and a gap of 4 lie above the rule; its own height of 2 and the lower
  // padding of 10 make up the last 12.
  EXPECT_DOUBLE_EQ(rule->y(), 14 + label->height());
  EXPECT_DOUBLE_EQ(group->height(), rule->y() + 12);
}

}  // namespace
}  // namespace pelor
