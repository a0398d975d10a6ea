#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "tests/support/display/TestWindow.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LineUps.h"
#include "tests/support/ui/Finder.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/pvp/ArenaLayer.h"
#include "ui/pvp/ArenaPlayerPane.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"

namespace pelor::test {
namespace {

/// How many pixels of two pictures differ, and by how many levels at most.
struct Difference {
  int pixels = 0;
  int levels = 0;
};

/// The differences of two pictures within the areas, and outside them.
std::pair<Difference, Difference> differenceOf(const Bitmap& a, const Bitmap& b,
                                               const std::vector<PixelRect>& areas) {
  std::pair<Difference, Difference> difference;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgba p = a.pixel(x, y);
      const Rgba q = b.pixel(x, y);
      if (p == q) continue;
      const bool within = std::ranges::any_of(areas, [&](const PixelRect& area) {
        return x >= area.x && y >= area.y && x < area.right() && y < area.bottom();
      });
      Difference& where = within ? difference.first : difference.second;
      ++where.pixels;
      where.levels = std::max({where.levels, std::abs(p.red - q.red), std::abs(p.green - q.green),
                               std::abs(p.blue - q.blue)});
    }
  }
  return difference;
}

/// The window keeps its last frame, and a frame draws again only what changed since, or nothing.
/// Whatever was drawn in part or left out, the picture is that of a frame drawn whole.
///
/// With PELOR_TEST_WINDOW set, the frames are shown in a window on the display, through whatever
/// way its driver offers (its buffers' age told, or the parts copied onto it), and the pictures
/// are what the display shows of it.
///
/// A part is drawn with the calls of the frame drawn whole, each with all of its quads, so what
/// the last frame drew is the same to the last bit as that frame drawn whole. A pixel drawn in part
/// before it and not since was drawn in calls that held other quads then, which llvmpipe may round
/// otherwise: there, a few pixels may differ by one level, and nothing more.
class Frames : public testing::Test, public Journey {
 protected:
  struct Played {
    int drawn = 0;
    int drawnInPart = 0;
  };

  /// Whether the surface keeps what was drawn on it, so that frames can be drawn in part: not in
  /// a window whose driver says nothing of its back buffer, where every frame is drawn whole. A
  /// window whose way of showing frames should keep them (PELOR_TEST_FRAMES_IN_PART=1) must, so
  /// that a driver that stops telling fails rather than passes with every frame drawn whole.
  bool keepsFrames() const {
    if (!stage.window()) return true;
    const bool keeps = stage.window()->bufferAge() > 0;
    const char* wanted = std::getenv("PELOR_TEST_FRAMES_IN_PART");
    EXPECT_TRUE(keeps || wanted == nullptr || std::string_view(wanted) != "1")
        << "the window's driver tells no age of its back buffer";
    return keeps;
  }

  /// Plays `count` frames of a second's sixtieth, each drawn as the game draws it, and then
  /// compares the last picture with the same frame drawn whole.
  Played playAndCompare(int count, std::string_view where) {
    static_cast<void>(stage.picture());
    Played played;
    for (int frame = 0; frame < count; ++frame) {
      wait(TestStage::kFrameSeconds);
      if (!stage.drawFrame()) continue;
      lastDrawn_ = stage->redrawnAreas();
      ++played.drawn;
      if (stage->redrawnShare() < 1) ++played.drawnInPart;
    }
    compareWithWhole(where);
    return played;
  }

  void compareWithWhole(std::string_view where) {
    if (stage.drawFrame()) lastDrawn_ = stage->redrawnAreas();
    const Bitmap last = stage.picture();
    stage->redrawAll();
    const Bitmap whole = stage.picture();
    const auto [drawnLast, drawnBefore] = differenceOf(last, whole, lastDrawn_);
    EXPECT_EQ(drawnLast.pixels, 0) << where << ", by up to " << drawnLast.levels << " levels";
    EXPECT_LE(drawnBefore.levels, 1) << where;
    EXPECT_LE(drawnBefore.pixels, 100) << where;
  }

  /// Draws the frames after a change until one is drawn: it must be drawn whole. Then plays on.
  void isFollowedByAWholeFrame(std::string_view what) {
    for (int frame = 0; frame < 30; ++frame) {
      wait(TestStage::kFrameSeconds);
      if (!stage.drawFrame()) continue;
      EXPECT_EQ(stage->redrawnShare(), 1) << what;
      break;
    }
    playAndCompare(20, what);
  }

  /// The parts that the last frame drawn drew.
  std::vector<PixelRect> lastDrawn_;

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  /// The town's strip button of the arena, which opens the way in to it.
  void tapTheArenaButton() {
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_ARENALAYER) return tap(button);
    }
    FAIL() << "the town has no arena button";
  }
};

TEST_F(Frames, TheTownWithItsWalkersDrawnInPartIsTheTownDrawnWhole) {
  enterAsVeteran();
  for (int round = 0; round < 3; ++round) {
    const Played played = playAndCompare(40, "the town");
    if (keepsFrames()) {
      EXPECT_GT(played.drawnInPart, 0);
    }
  }
}

// A driver that shows frames from two or three buffers in turn says that the back buffer holds the
// frame from that many swaps ago: what each frame since changed is drawn again too.
TEST_F(Frames, TheTownInBuffersShownInTurnIsTheTownDrawnWhole) {
  if (TestWindow::isWanted()) GTEST_SKIP() << "a window's driver has buffers of its own";
  enterAsVeteran();
  for (const int buffers : {2, 3}) {
    stage.drawInBuffers(buffers);
    for (int round = 0; round < 2; ++round) {
      const std::string where = fmt::format("the town in {} buffers", buffers);
      EXPECT_GT(playAndCompare(40, where).drawnInPart, 0) << where;
    }
  }
}

TEST_F(Frames, TheLoginScreenLeavesOutTheFramesInWhichNothingChanged) {
  reachLogin();
  const Played played = playAndCompare(60, "the login screen");
  EXPECT_LT(played.drawn, 40);
  if (keepsFrames()) {
    EXPECT_GT(played.drawnInPart, 0);
  }
}

// The way into the arena opens over the town, and closes again with the back key.
TEST_F(Frames, AWindowOpeningAndClosingOverTheTownIsDrawnAsWhole) {
  enterAsVeteran();
  wait(0.5);
  tapTheArenaButton();
  playAndCompare(8, "the window opening");
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
  playAndCompare(30, "the window open");
  runtime.application().pressBackKey();
  playAndCompare(8, "the window closing");
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() == nullptr; });
  playAndCompare(30, "the window closed");
}

// A challenge in the arena, from the town's strip button through the line-up into the fight.
TEST_F(Frames, AFightDrawnInPartIsTheFightDrawnWhole) {
  enterAsVeteran();
  wait(0.5);
  tapTheArenaButton();
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
  wait(0.5);
  tapPicture("images/arena");
  waitUntil([&] {
    const auto arena = shown<ui::pvp::ArenaLayer>();
    return arena && arena->cards().size() == 3;
  });
  tap(shown<ui::pvp::ArenaLayer>()->cards().front()->challengeButton());
  waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  // The saved line-up steps down for the five strongest.
  clearLineUp(*this, *shown<ui::formation::FormationLayer>());
  const auto& strongest = Global::roleMgr()->maxCombatScoreRoleList();
  for (const auto& cell : findAll<ui::formation::RoleIconCell>(stage.get())) {
    if (std::ranges::count(strongest, cell->item()->roleId(),
                           [](const auto& hero) { return hero->RoleId.value(); }) > 0) {
      stage.tap(cell);
      wait(0.3);
    }
  }
  tapPicture("combatui/start_combat");
  waitUntil([&] {
    return Global::sceneMgr()->sceneType() == Enums::SceneType_Arena &&
           Global::localCombatMgr() != nullptr;
  });
  wait(1);
  for (int round = 0; round < 3; ++round) playAndCompare(40, "the fight");
}

// A window that was resized, covered or minimised lost what it showed, and what its buffers hold
// is not known: the next frame is drawn whole. A desktop minimises a window by taking it off the
// screen, and restores it by putting it back.
TEST_F(Frames, AResizeACoverAndAMinimiseAreEachFollowedByAFrameDrawnWhole) {
  if (!TestWindow::isWanted()) GTEST_SKIP() << "only a window is resized, covered or minimised";
  enterAsVeteran();
  playAndCompare(20, "the town");

  stage->setSurfaceSize(1024, 576);
  isFollowedByAWholeFrame("resized");
  stage.window()->coverAndUncover();
  isFollowedByAWholeFrame("covered and uncovered");
  stage.window()->hideAndShow();
  isFollowedByAWholeFrame("minimised and restored");
}

}  // namespace
}  // namespace pelor::test
