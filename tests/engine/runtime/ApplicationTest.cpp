#include <gmock/gmock.h>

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

TEST(Device, ListsEachNetworkInterfaceOnce) {
  const auto interfaces = Device::detect().networkInterfaces.value();
  EXPECT_EQ(std::ranges::count(interfaces, "lo", &NetworkInterface::name), 1);
  EXPECT_THAT(interfaces, testing::Contains(testing::FieldsAre("lo", "00:00:00:00:00:00", true)));
}

}  // namespace
}  // namespace pelor::test
