#include <gmock/gmock.h>

#include "engine/runtime/SharedObject.h"
#include "game/services/native/DesktopExtensions.h"
#include "game/services/native/NativeExtension.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

/// The visitor account, and the one that it replaced.
using Kept = std::pair<std::string, std::string>;

TEST(Desktop, KeepsTheVisitorAccountThatAnotherReplaces) {
  TestRuntime runtime;
  const auto extensions = makeDesktopExtensions();
  const auto save = [&](const char* account) {
    extensions->call(NativeExtensions::area, "MineFunction",
                     {"VisitorMananger", "saveVisitor", account});
    // Opened anew by name after each call, so the test sees the stored data and not a value held
    // by the extension.
    const SharedObject stored(NativeExtensions::area);
    return std::pair(stored.data()["visitor"].toString(),
                     stored.data()["replacedVisitor"].toString());
  };
  EXPECT_EQ(save("g:first"), (Kept("g:first", "")));
  // Saving the same account again must not record it as its own predecessor.
  EXPECT_EQ(save("g:first"), (Kept("g:first", "")));
  EXPECT_EQ(save("g:second"), (Kept("g:second", "g:first")));
  // Only the latest predecessor is kept, so the first account is gone by now.
  EXPECT_EQ(save("g:third"), (Kept("g:third", "g:second")));
  runtime.settle();
  extensions->dispose();
}

}  // namespace
}  // namespace pelor::test
