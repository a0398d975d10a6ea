#pragma once

#include <gtest/gtest.h>

#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {

/// A passport's accounts: one bound to a mail address, and its default server.
Passport::Accounts someAccounts();

/// The sample world with a veteran, who has every feature in use, and a newcomer.
class WorldFileTest : public testing::Test {
 protected:
  WorldFileTest();

  test::TestRuntime runtime;
  test::TestContent content;
  World world;
};

}  // namespace pelor::sandbox
