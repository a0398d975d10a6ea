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
// that the player would otherwise learn of it, on a terminal. An opener that succeeds, or that
// still runs a while later, has handed the page to a browser.
TEST(Application, SaysWhenTheDesktopsOpenerFindsNoBrowserOrHasHandedThePageOver) {
  TemporaryFolder programs;
  const char* const path = std::getenv("PATH");
  const std::string kept = path ? path : "";
  setenv("PATH", programs.path().c_str(), 1);
  const auto opener = [&](const std::string& body) {
    const auto file = programs.path() / "xdg-open";
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    chmod(file.c_str(), 0755);
  };
  struct Case {
    const char* what;
    const char* opener;  // none: no opener at all
    bool opens;
    bool toldFailed;
    bool toldHanded;
    bool runsOn = false;
  };
  for (const Case& test :
       {Case{"no browser", "exit 3", true, true, false},
        Case{"a browser", "exit 0", true, false, true},
        Case{"an opener as long as its browser", "/bin/sleep 3", true, false, true, true},
        Case{"no opener", nullptr, false, false, false}}) {
    std::filesystem::remove(programs.path() / "xdg-open");
    if (test.opener) opener(test.opener);
    TestRuntime runtime;
    runtime.application().launchesOpener = true;
    int failed = 0;
    int handed = 0;
    auto owner = make<EventDispatcher>();
    EXPECT_EQ(runtime.application().openInBrowser("https://a.example/pay",
                                                  {owner.get(), [&] { ++failed; }},
                                                  {owner.get(), [&] { ++handed; }}),
              test.opens)
        << test.what;
    // The opener's end reaches the loop from a thread of its own; one that goes on running counts
    // as handed once its time is up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(5000);
    while (failed + handed == 0 && test.opens && std::chrono::steady_clock::now() < deadline) {
      runtime.loop().runOnce(10);
      if (test.runsOn) runtime.advance(Application::handingMillis);
    }
    // Nothing more comes after the first word.
    runtime.advance(Application::handingMillis);
    EXPECT_EQ(failed, test.toldFailed ? 1 : 0) << test.what;
    EXPECT_EQ(handed, test.toldHanded ? 1 : 0) << test.what;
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
