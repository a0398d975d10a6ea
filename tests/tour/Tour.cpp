#include "tests/tour/Tour.h"

#include <cstdlib>

#include "tests/support/base/Folders.h"
#include "tests/support/journey/Reach.h"
#include "tests/support/ui/Finder.h"

namespace pelor::test {
namespace {

constexpr int wideHeight = 450;
constexpr int tallHeight = 600;

/// A pop-up's close beside the window's, which it dims, reads as a second close of the pop-up.
void expectOneCloseInSight(TestStage& stage, std::string_view name) {
  const std::string second = secondCloseInSight(stage.get());
  EXPECT_EQ(second, "") << name;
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
