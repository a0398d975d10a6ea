#include "tests/tour/Tour.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "tests/support/base/Folders.h"
#include "tests/support/journey/Reach.h"
#include "tests/support/ui/Finder.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::test {
namespace {

constexpr int wideHeight = 450;
constexpr int tallHeight = 600;

/// Whether the picture shows it: within the screen, drawn, and not hidden under a pop-up above
/// the one that holds it.
bool isInSight(const DisplayObject& object, const DisplayObject& stage) {
  double alpha = 1;
  for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
    alpha *= holder->alpha();
  }
  const Rect bounds = object.boundsIn(stage);
  if (alpha <= 0 || bounds.right() <= 0 || bounds.bottom() <= 0 || bounds.x >= stage.width() ||
      bounds.y >= stage.height()) {
    return false;
  }
  const auto stack = PopUpManager::popUps();
  auto above = stack.begin();
  for (auto popUp = stack.begin(); popUp != stack.end(); ++popUp) {
    for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
      if (holder == popUp->get()) above = std::next(popUp);
    }
  }
  return std::none_of(above, stack.end(), [&](const Ref<DisplayObject>& popUp) {
    return popUp->boundsIn(stage).intersection(bounds) == bounds;
  });
}

/// A pop-up's close beside the window's, which it dims, reads as a second close of the pop-up.
void expectOneCloseInSight(TestStage& stage, std::string_view name) {
  const auto buttons = findAll<GameImageButton>(stage.get());
  const auto closes = std::ranges::count_if(buttons, [&](const Ref<GameImageButton>& button) {
    return button->packPart() == "close" && isInSight(*button, *stage.get());
  });
  EXPECT_LE(closes, 1) << name << " shows " << closes << " closes";
}

}  // namespace

void saveTourPicture(TestStage& stage, std::string_view name) {
  const char* folder = std::getenv("PELOR_TOUR");
  const char* shape = stage->height() == wideHeight ? "16x9" : "4x3";
  expectOneCloseInSight(stage, name);
  savePng(stage.picture(),
          fmt::format("{}/{}-{}.png", folder ? folder : buildPath("tour"), name, shape));
  // What the picture holds, for scripts/monkey-reach: "window 91 ArenaLayer Tour-16x9 arena".
  if (const char* path = std::getenv("PELOR_TOUR_REACH"); path && *path) {
    Reach reach;
    reach.look(*stage.get());
    reach.appendTo(path, fmt::format("Tour-{} {}", shape, name));
  }
}

Tour::Tour() : TestUi(GetParam()) {
  stage->setColor(0x3A4A38);
}

void Tour::picture(std::string_view name) {
  settle();
  saveTourPicture(stage, name);
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour, testing::Values(wideHeight, tallHeight));

}  // namespace pelor::test
