#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/support/runtime/TemporaryFolder.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

using namespace std::string_literals;

TEST(Application, OpensOnlyWebAddresses) {
  TestRuntime runtime;
  for (const std::string& refused :
       {""s, "file:///etc/passwd"s, "javascript:alert(1)"s, "--help"s, " http://a.example"s,
        "http://"s, "http:///etc"s, "https://a.example/\nb"s, "https://a.example\0b"s}) {
    EXPECT_FALSE(runtime.application().openInBrowser(refused)) << refused;
  }
  EXPECT_TRUE(runtime.application().openInBrowser("HTTPS://a.example/?q=$(x);y"));
  EXPECT_THAT(runtime.application().openedAddresses,
              testing::ElementsAre("HTTPS://a.example/?q=$(x);y"));
}

// The desktop's opener starts and then finds no browser: it exits with a failure, which is all
// that the player would otherwise learn of it, on a terminal.
TEST(Application, SaysWhenTheDesktopsOpenerFindsNoBrowser) {
  TemporaryFolder programs;
  const char* const path = std::getenv("PATH");
  const std::string kept = path ? path : "";
  setenv("PATH", programs.path().c_str(), 1);
  const auto opener = [&](int exitCode) {
    const auto file = programs.path() / "xdg-open";
    std::ofstream(file) << "#!/bin/sh\nexit " << exitCode << "\n";
    chmod(file.c_str(), 0755);
  };
  struct Case {
    const char* what;
    int exitCode;  // -1: no opener at all
    bool opens;
    bool toldFailed;
  };
  for (const Case& test : {Case{"no browser", 3, true, true}, Case{"a browser", 0, true, false},
                           Case{"no opener", -1, false, false}}) {
    std::filesystem::remove(programs.path() / "xdg-open");
    if (test.exitCode >= 0) opener(test.exitCode);
    TestRuntime runtime;
    runtime.application().launchesOpener = true;
    bool failed = false;
    auto owner = make<EventDispatcher>();
    EXPECT_EQ(runtime.application().openInBrowser("https://a.example/pay",
                                                  {owner.get(), [&] { failed = true; }}),
              test.opens)
        << test.what;
    // The opener's end reaches the loop from a thread of its own. A browser may run for hours, so
    // a success is never reported: a short wait shows that nothing comes.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(test.toldFailed ? 5000 : 500);
    while (!failed && std::chrono::steady_clock::now() < deadline) runtime.loop().runOnce(10);
    EXPECT_EQ(failed, test.toldFailed) << test.what;
  }
  setenv("PATH", kept.c_str(), 1);
}

TEST(Device, ListsEachNetworkInterfaceOnce) {
  const auto interfaces = Device::detect().networkInterfaces.value();
  EXPECT_EQ(std::ranges::count(interfaces, "lo", &NetworkInterface::name), 1);
  EXPECT_THAT(interfaces, testing::Contains(testing::FieldsAre("lo", "00:00:00:00:00:00", true)));
}

}  // namespace
}  // namespace pelor::test
