/*
 * Sends calls and native statuses to the service bridges in the wrong order and checks that each
 * bridge ignores what does not fit its state. Fake extensions log the calls they receive, and
 * report plays the native side answering.
 */
#include "game/services/native/Bridges.h"
#include "game/services/sdk/SDKAdapter.h"
#include "tests/game/services/Services.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Calls and statuses that come too early or too late.
using BridgeOrder = Services;

TEST_F(BridgeOrder, LateAnswersToALoginNeitherBindASwitchedAccountNorSwallowItsLogin) {
  web.serve("/api.php", {.body = "0"});
  const auto extension = provide(NativeExtensions::area);
  const auto adapter = make<SDKAdapter>();
  Global::sdkAdapter.set(adapter);
  adapter->init({});

  std::vector<std::string> accounts;
  const auto login = [&] {
    adapter->login(
        {adapter, [&](const UserAccountInfo& info) { accounts.push_back(info.accountId); }});
    runtime.settle();
  };
  login();
  login();
  // One answer for two logins, which leaves room for the late ones below.
  report(extension, "LoginVisitorSucc", "oldAccount001");

  adapter->saveVisitor("newAccount002");
  report(extension, "saveVisitorSucc");
  report(extension, "LoginGameCenterSucc", R"({"token":"t"})");
  report(extension, "BingCofCancel");
  // Neither late status after the switch has caused another web request or reached a callback.
  EXPECT_EQ(web.requests().size(), 1u);
  EXPECT_THAT(accounts, IsEmpty());

  login();
  // The status that was ignored above now meets a login that is waiting, and completes it with the
  // saved account.
  report(extension, "BingCofCancel");
  EXPECT_THAT(accounts, ElementsAre("newAccount002"));
}

TEST_F(BridgeOrder, TheBannerNeedsOneStartAndIgnoresCallsBeforeIt) {
  const auto extension = provide(NativeExtensions::ads);
  EXPECT_EQ(ADSupport::registerBanner("early"), -1);
  ADSupport::show();
  ADSupport::hide();

  ADSupport::init();
  // Nothing is registered yet, so the banner is null; the refused "early" was not remembered
  // either.
  ADSupport::show();
  EXPECT_EQ(ADSupport::registerBanner("top"), 1);
  // A second start is not passed on, and it keeps the banner registered before it.
  ADSupport::init();
  ADSupport::show();
  ADSupport::hide();
  EXPECT_THAT(extension->log, ElementsAre("Init[]", "Show[null]", R"(Show["top"])", "Hide[]"));
}

TEST_F(BridgeOrder, NotificationsAreNotPassedOnUnderWindows) {
  const auto extension = provide(NativeExtensions::notifications);
  for (const char* system : {"Windows 10", "Linux 6.1"}) {
    // The system changes between the calls, so it has to be looked up for each call and not once
    // at the start.
    runtime.application().setDevice({.operatingSystem = system});
    LocalNotification::clearNotifications();
    LocalNotification::addNotification(system, "text", 60);
  }
  EXPECT_THAT(extension->log,
              ElementsAre("clearNotifications[]", R"(addNotification["Linux 6.1","text",60])"));
}

}  // namespace

}  // namespace pelor::test
