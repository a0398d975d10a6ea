#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "tests/support/ui/TestUi.h"

namespace pelor::test {

/// Saves a picture of the stage as `<name>-16x9.png` or `-4x3.png`: in the folder that the variable
/// PELOR_TOUR names, or else in the build folder's "tour".
void saveTourPicture(TestStage& stage, std::string_view name);

/// A page of the tour, written `TEST_P(Tour, Name)`. It runs once for each shape of screen.
class Tour : public testing::TestWithParam<int>, public TestUi {
 protected:
  Tour();

  /// Lets pop-ups open and assets load first.
  void picture(std::string_view name);
};

}  // namespace pelor::test
