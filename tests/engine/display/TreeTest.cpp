/*
 * Checks the display tree: child order, stage events, disposal, frame events and the geometry of
 * nested transforms. Many cases build sprites with watched(), which log when they enter and leave
 * the stage, and clear the log once the set-up is done. Several listeners change the tree while it
 * is notifying them, so the log shows that objects are told once and in a settled order.
 */
#include <numbers>

#include "engine/display/Quad.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/display/TestStage.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

class Tree : public testing::Test {
 protected:
  /// A sprite that logs "+name" and "-name" as it enters and leaves the stage.
  Ref<Sprite> watched(const std::string& name) {
    auto sprite = make<Sprite>();
    sprite->setName(name);
    // The stage owns both log listeners, so they survive when a sprite drops the listeners it owns
    // itself.
    sprite->on(Event::AddedToStage, stage.get(), [this, name] { log.push_back("+" + name); });
    sprite->on(Event::RemovedFromStage, stage.get(), [this, name] { log.push_back("-" + name); });
    return sprite;
  }

  std::string order() const {
    std::string names;
    for (const auto& child : stage->children()) names += child->name();
    return names;
  }

  std::vector<std::string> log;
  TestStage stage;
};

TEST_F(Tree, ChildrenAreReorderedWithoutLeavingTheStage) {
  for (const char* name : {"a", "b", "c", "d"}) stage->addChild(watched(name));
  log.clear();
  // Adding a child that is already there moves it to the top. Then d goes to the front (dbca) and
  // the swap of places 1 and 3 gives dacb.
  stage->addChild(stage->childAt(0));
  EXPECT_EQ(order(), "bcda");
  stage->addChildAt(stage->childByName("d"), 0);
  stage->swapChildrenAt(1, 3);
  EXPECT_EQ(order(), "dacb");
  // Puts b before all others and treats the rest as equal; the expected order needs a stable sort
  // that leaves d, a and c as they were. The second condition keeps a child from sorting before
  // itself.
  stage->sortChildren([](const auto& a, const auto& b) { return a->name() == "b" && a != b; });
  EXPECT_EQ(order(), "bdac");
  EXPECT_TRUE(log.empty());

  const auto topmost = stage->childAt(3);
  // Disposes from index 2 upwards, so b and d stay.
  stage->disposeChildren(2);
  EXPECT_EQ(order(), "bd");
  EXPECT_EQ(stage->childIndex(topmost), -1);
  EXPECT_TRUE(topmost->isDisposed());

  EXPECT_THROW(stage->childAt(4), Error);
  EXPECT_THROW(stage->addChildAt(make<Sprite>(), 5), Error);
  // The stage cannot go into its own descendant, since that would close a cycle.
  EXPECT_THROW(stage->add<Sprite>()->addChild(stage.get()), Error);
}

TEST_F(Tree, StageEventsReachEachObjectOnceWhateverListenersDo) {
  const auto window = watched("window");
  const auto doomed = window->addChild({}, watched("doomed"));
  window->addChild(watched("kept"));
  // Runs after the window has logged its arrival but before its children are told. The doomed
  // child therefore logs nothing, and the built one is told on being added and not again with the
  // rest.
  window->on(Event::AddedToStage, window, [&] {
    doomed->dispose();
    window->addChild(watched("built"));
  });
  window->on(Event::RemovedFromStage, stage.get(), [&] {
    // While the removal is being announced the window still counts as on the stage; disposing it
    // at that point must not repeat the events.
    EXPECT_TRUE(window->isOnStage());
    window->dispose();
  });

  stage->addChild(window);
  EXPECT_THAT(log, ElementsAre("+window", "+built", "+kept"));
  log.clear();
  stage->removeChild(window);
  EXPECT_THAT(log, ElementsAre("-window", "-built", "-kept"));
  EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(Tree, AnObjectMayMoveItselfWhileItIsRemoved) {
  const auto shelter = stage->add<Sprite>();
  const auto guest = stage->addChild({}, watched("guest"));
  guest->addChild(watched("bag"));
  guest->on(Event::RemovedFromStage, guest, [&] {
    // Drops this listener, which guest owns, so that a later removal does not move it again. The
    // log listeners stay.
    guest->off(guest.get());
    shelter->addChild(guest);
  });
  log.clear();
  guest->removeFromParent();
  // The bag logs nothing: its parent is back on the stage before the bag's turn comes.
  EXPECT_EQ(guest->parent(), shelter);
  EXPECT_THAT(log, ElementsAre("-guest", "+guest"));
}

TEST_F(Tree, DisposingRemovesAndFreesTheSubtree) {
  const std::size_t before = Object::liveCount();
  auto window = stage->addChild({}, watched("window"));
  window->add<Sprite>()->addChild(watched("deep"));
  log.clear();
  window->dispose();
  // A disposed container does not keep a new child, and the live count below shows that the quad
  // was freed too.
  window->add<Quad>(1, 1);
  EXPECT_THAT(log, ElementsAre("-window", "-deep"));
  EXPECT_EQ(window->numChildren(), 0);
  window.reset();
  EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(Tree, AThrowingListenerDoesNotLoseTheFrame) {
  const auto sprite = stage->add<Sprite>();
  double seconds = 0;
  sprite->on(Event::EnterFrame, sprite, [] { throw Error("broken"); });
  // Must still run after the listener before it has thrown. It adds up the seconds the event
  // carries, and gets only the first frame, as the sprite is off the stage for the second.
  sprite->on(Event::EnterFrame, sprite,
             [&](Event& event) { seconds += event.data().as<double>(); });
  stage->on(Stage::Validate, sprite, [&] { log.push_back("validated"); });

  const ExpectedFaults faults("broken");
  stage->advanceTime(0.5);
  sprite->removeFromParent();
  stage->advanceTime(0.5);
  EXPECT_EQ(seconds, 0.5);
  EXPECT_EQ(log.size(), 2U);
}

TEST_F(Tree, BoundsAndPointsFollowPivotScaleAndRotation) {
  const auto group = stage->add<Sprite>({.x = 100, .y = 50});
  const auto quad = group->add<Quad>({.x = 10}, 20, 10);
  group->add<Quad>({.y = 30, .visible = false}, 5, 5);
  // The hidden quad counts as well: its lower edge at 30 + 5 gives the height of 35, and the
  // other's right edge at 10 + 20 gives the width.
  EXPECT_EQ(group->bounds(), (Rect{100, 50, 30, 35}));

  group->setWidth(60);
  EXPECT_EQ(group->scaleX(), 2);
  // Moves the pivot to (10, 5) and leaves the position alone, so the quad is now centred on its
  // position. Mirrored and under the group's scale of 2, its local origin lands at 100 + 2 * 20 =
  // 140 and 50 - 5 = 45.
  quad->centerPivot();
  quad->setScaleX(-1);
  EXPECT_EQ(quad->globalBounds(), (Rect{100, 45, 40, 10}));
  EXPECT_EQ(quad->localToGlobal({0, 0}), (Point{140, 45}));
  EXPECT_EQ(quad->globalToLocal({140, 45}), (Point{0, 0}));

  quad->setRotation(std::numbers::pi / 2);
  EXPECT_NEAR(quad->width(), 10, 1e-9);
  // A scale of 0 cannot be inverted, so bounds within the group must not take the way through the
  // stage.
  group->setScale(0);
  EXPECT_NEAR(quad->boundsIn(*group).height, 20, 1e-9);
}

TEST_F(Tree, AMatrixKeepsItsShapeWhenTheObjectIsThenMoved) {
  const auto quad = make<Quad>(1, 1);
  for (const Matrix& matrix :
       {Matrix{-2, 0, 0, 3, 5, 6}, Matrix{0, 2, -2, 0, 0, 0}, Matrix{1, 0.5, 0.25, 2, 1, 1},
        Matrix{-1, 0.5, 0.7, 2, 0, 0}, Matrix{1, 2, 3, -1, 0, 0}}) {
    quad->setTransformationMatrix(matrix);
    // Setting x afterwards makes the object build its matrix from its separate properties. They
    // must reproduce mirroring, rotation and skew, so the point may differ from the original
    // matrix by the shift of 10 alone.
    quad->setX(quad->x() + 10);
    const Point expected = matrix.apply(Point{3, 7}) + Point{10, 0};
    EXPECT_NEAR((quad->localToGlobal({3, 7}) - expected).length(), 0, 1e-9);
  }
}

}  // namespace
}  // namespace pelor::test
