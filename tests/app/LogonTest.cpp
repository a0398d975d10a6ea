/*
 * Checks which address addressOf gives for a server entry, with and without a development address
 * in the settings.
 */
#include <gmock/gmock.h>

#include "app/session/Logon.h"
#include "game/services/ServiceSettings.h"
#include "game/services/passport/ServerEntry.h"

namespace pelor::test {
namespace {

TEST(Logon, AServerWithoutAHostHasTheDevelopmentAddressOnlyWhenTheSettingsNameOne) {
  const ServerEntry named{.serverDomainName = "game.example.org", .serverPort = 7001};
  const ServerEntry nameless{.serverPort = 7001};
  EXPECT_EQ(addressOf(named), std::pair(std::string("game.example.org"), 7001));
  EXPECT_EQ(addressOf(nameless), std::nullopt);

  // The settings are shared state, so the test empties them again at its end. The nameless entry's
  // port 7001 is not used with the development host.
  ServiceSettings::current() = ServiceSettings::from({{"DEVELOPMENT_ADDRESS", "10.1.2.3"}});
  EXPECT_EQ(addressOf(nameless), std::pair(std::string("10.1.2.3"), 44444));
  EXPECT_EQ(addressOf(named), std::pair(std::string("game.example.org"), 7001));
  ServiceSettings::current() = {};
}

}  // namespace
}  // namespace pelor::test
