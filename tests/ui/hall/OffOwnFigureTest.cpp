#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/render/Geometry.h"
#include "ui/hall/OwnNamePlace.h"
#include "ui/hall/PlateUnderOwnFigure.h"
#include "ui/hall/TownLabels.h"

namespace pelor::ui::hall {
namespace {

// What the search of a plate that the player's figure hides is kept for: the figure at rest, the
// screen, the name, the title and every plate, each within a search step of where they stood;
// what stands over the town is not among them.
struct Sway {
  double feet = 0;
  double screen = 0;
  double name = 0;
  double title = 0;
  double plate = 0;
};

// A plate that the standing figure hides and that finds no place, the town over the figure taken
// by a band, stays without searching again at the next frames while the band is gone, as long as
// what its search was worked out from sways less than a step; once one of them moves a step, it
// searches again and rises out from under the figure.
TEST(OffOwnFigure, ANoPlaceIsKeptWhileTheFigureSwaysAndDroppedOnceSomethingMovesAStep) {
  struct Case {
    const char* what;
    std::function<void(Sway&, double)> moves;
  };
  const std::vector<Case> cases{
      {"the figure", [](Sway& s, double by) { s.feet = by; }},
      {"the screen", [](Sway& s, double by) { s.screen = by; }},
      {"the name", [](Sway& s, double by) { s.name = by; }},
      {"the title", [](Sway& s, double by) { s.title = by; }},
      {"a plate", [](Sway& s, double by) { s.plate = by; }},
      {"all of them", [](Sway& s, double by) { s = {by, by, by, by, by}; }},
  };
  for (const auto& [what, moves] : cases) {
    SCOPED_TRACE(what);
    const auto scene = make<Sprite>();
    // The figure whose plate the player's rider hides, and one further along, whose plate is clear.
    const auto behind = scene->add<Sprite>();
    behind->setPosition(400, 300);
    const auto hidden = behind->add<Quad>(100, 20);
    const auto along = scene->add<Sprite>();
    along->setPosition(700, 300);
    const auto clear = along->add<Quad>(100, 20);
    const std::vector<DisplayObject*> plates{hidden.get(), clear.get()};
    const std::vector<Rect> band{{0, 0, 800, 118}};
    LabelReturns state;
    const auto frame = [&](const std::vector<Rect>& taken, const Sway& sway) {
      // Each figure puts its plate anew at every frame.
      hidden->setPosition(-50, -150);
      clear->setPosition(-50 + sway.plate, -150);
      labels::OwnFigure figure;
      figure.feet = {400 + sway.feet, 320};
      figure.rider = {340, 120, 120, 200};
      figure.drawn = figure.rider;
      figure.standing = true;
      labels::clearOfOwnFigure(*scene, Rect{sway.screen, 0, 800, 600}, taken, plates, figure,
                               Rect{350 + sway.name, 96, 100, 20},
                               Rect{600 + sway.title, 60, 40, 16}, {}, state);
      return hidden->boundsIn(*scene);
    };
    const Rect own{350, 150, 100, 20};
    ASSERT_EQ(frame(band, {}), own) << "no place under the band";
    Sway less;
    moves(less, 1.5);
    EXPECT_EQ(frame({}, less), own) << "kept while it sways less than a step";
    Sway step;
    moves(step, 2);
    const Rect out = frame({}, step);
    EXPECT_LE(out.bottom(), 96) << "searched again, it rises out from under the rider and the name";
    EXPECT_EQ(out.x, own.x);
  }
}

// The player's own name, gone down off a townsperson's face, keeps the place it took while the face
// sways by a few units, onto it or away from it, so that it does not step between that place, the
// face and a place a few units further; it goes on once the face lies 4 units over the place kept,
// and back to its own place once that is 4 units clear of the face.
TEST(OffFaces, ThePlaceKeptOffAFaceStandsWhileTheFaceSwaysAFewUnits) {
  const auto scene = make<Sprite>();
  const auto own = scene->add<Quad>(100, 20);
  labels::OwnFigure figure;
  figure.feet = {400, 300};
  figure.top = 160;
  LabelReturns state;
  // The face reaches 5 units over the name's line; each row sways it down by so much.
  const Rect face{380, 80, 40, 45};
  struct Row {
    double sway;
    double y;
  };
  const Row rows[] = {
      {0, 130},    // down off it, 5 units clear under its chin
      {7, 130},    // its chin 2 units over the place kept
      {-27, 130},  // its chin 2 units over the name's own place
      {-31, 100},  // 6 units clear of it: back in its place
      {0, 130},    // down again
      {10, 140},   // its chin 5 units over the place kept: further down
  };
  for (const auto& [sway, y] : rows) {
    SCOPED_TRACE(sway);
    own->setPosition(350, 100);
    const std::vector<Rect> faces{{face.x, face.y + sway, face.width, face.height}};
    EXPECT_TRUE(labels::offFaces(*scene, Rect{0, 0, 800, 600}, {}, faces, {}, figure, *own, nullptr,
                                 false, state));
    EXPECT_EQ(own->y(), y);
  }
}

}  // namespace
}  // namespace pelor::ui::hall
