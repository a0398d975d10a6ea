/*
 * Checks how a scrolling scene turns a followed figure's position into a view, and that view into
 * positions for its layers. The camera ticks on the scene's juggler, reads the figure, clamps the
 * view to the world and moves the layers; setViewPos does the last part without a figure. The view
 * is 800 by 450 units in a world of 2400 by 605, so x runs from 0 to 1600 and y from -155 to 0.
 */
#include <gmock/gmock.h>

#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "tests/support/ui/TestUi.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/base/SceneCamera.h"
#include "ui/scene/base/ViewMoveScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/text/TextLayer.h"

namespace pelor::test {
namespace {

/// A town of three far and three front layers, of the widths that the parallax expects.
class Town : public ViewMoveScene {
 public:
  Town() : ViewMoveScene(9) {}

 protected:
  // A juggler of its own, so the town runs without a combat clock.
  void addJuggler() override { juggler_ = make<Juggler>(); }
  void loadBG() override {
    bgLayer_ = make<MapLayer>();
    frontLayer_ = make<Sprite>();
    for (const int width : Enums::BagWidthList) bgLayer_->add<Quad>(width, 605);
    for (const int width : Enums::FrontWidthList) frontLayer_->add<Quad>(width, 605);
    // The far layers go beneath everything the base scene has made, the front ones on top.
    addChildAt(bgLayer_, 0);
    addChild(frontLayer_);
  }
};

class Camera : public testing::Test, public TestUi {
 protected:
  Camera() {
    enter();
    director->handle_SceneInfoCity(2000);
    town->init(director);
    town->enableCamera();
  }

  ~Camera() override { town->dispose(); }

  // The camera looks at its figure only when time passes, so one frame has to run before the view
  // is read.
  Point viewAt(double x, double y) {
    figure->setPosition(x, y);
    advance(TestStage::kFrameSeconds);
    return {town->camera()->vpX(), town->camera()->vpY()};
  }

  Ref<SceneManager> director = make<SceneManager>();
  Ref<Town> town = screen->add<Town>();
  // Never put on the stage: the camera needs nothing but its position.
  Ref<Quad> figure = make<Quad>(10, 10);
};

TEST_F(Camera, FollowsAFigureWithinTheWorld) {
  EXPECT_EQ(town->camera()->sceneWidth(), 2400);
  EXPECT_EQ(town->camera()->sceneHeight(), 605);
  town->camera()->followObject(figure);
  EXPECT_EQ(viewAt(100, 300), (Point{0, 0}));
  // Centring would ask for 2400 - 400 = 2000, which is held at 2400 - 800 = 1600.
  EXPECT_EQ(viewAt(2400, 300), (Point{1600, 0}));
  EXPECT_EQ(viewAt(1000, 200), (Point{600, 0}));
  EXPECT_EQ(viewAt(1000, 100), (Point{600, -80}));
  // The top of the world stops the view at 450 - 605 = -155.
  EXPECT_EQ(viewAt(1000, -400), (Point{600, -155}));
  EXPECT_EQ(town->unitLayer()->position(), (Point{-600, 450 - 300 + 155}));
  EXPECT_EQ(town->textLayer()->position(), town->unitLayer()->position());

  town->camera()->followObject(nullptr);
  // Letting go leaves the view where it was, though the figure has moved.
  EXPECT_EQ(viewAt(100, 0), (Point{600, -155}));
}

TEST_F(Camera, FarLayersTravelLessThanTheWorldAndFrontLayersMore) {
  town->setViewPos(800, -100);
  const auto& far = town->bgLayer()->children();
  // A layer 1182 wide has 2400 - 1182 = 1218 to make up over the whole way, so 609 at half of it.
  // With its parent at -800 it has moved only 191 on the screen.
  EXPECT_EQ(far[0]->x(), 609);
  EXPECT_EQ(far[1]->x(), 154.5);
  EXPECT_EQ(far[2]->x(), 0);
  const auto& front = town->frontLayer()->children();
  EXPECT_EQ(front[0]->x(), 0);
  EXPECT_EQ(front[1]->x(), -100);
  // Negative offsets add to the parent's -800, so this layer has travelled 1100.
  EXPECT_EQ(front[2]->x(), -300);
  EXPECT_EQ(town->bgLayer()->position(), (Point{-800, 450 - 605 + 100}));
  EXPECT_EQ(town->frontLayer()->position(), town->bgLayer()->position());
  EXPECT_EQ(town->particalBottomLayer()->position(), (Point{0, 225}));

  town->setViewPos(1600, 0);
  // At the far end the narrowest layer's right edge meets the world's.
  EXPECT_EQ(far[0]->x() + 1182, 2400);
}

TEST_F(Camera, LeavesTheClockWithItsScene) {
  town->camera()->followObject(figure);
  // This reference keeps the camera alive past dispose, so it can still be asked.
  const auto camera = town->camera();
  EXPECT_TRUE(camera->isOnJuggler());
  town->dispose();
  EXPECT_FALSE(camera->isOnJuggler());
  EXPECT_FALSE(town->camera());
}

}  // namespace
}  // namespace pelor::test
