#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/services/native/Bridges.h"
#include "game/services/native/NativeExtension.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"
#include "tests/support/runtime/ScriptedHttpServer.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SilentExtension : public NativeExtension {
 public:
  Json call(std::string_view function, const Json::Array& arguments) override {
    calls.push_back(std::string(function) + Json::array(arguments).dump());
    return {};
  }

  std::vector<std::string> calls;
};

/// Calls and statuses that come too early or too late.
class BridgeOrder : public testing::Test, public TestRuntime {
 protected:
  BridgeOrder() { Global::extensions.set(make<NativeExtensions>()); }
  ~BridgeOrder() override { Global::clear(); }

  void provide(const char* id) { Global::extensions()->provide(id, extension); }
  void report(const std::string& code, const std::string& level = "") {
    extension->sendStatus(code, level);
    settle();
  }

  Ref<SilentExtension> extension = make<SilentExtension>();
};

TEST_F(BridgeOrder, LateAnswersToALoginNeitherBindASwitchedAccountNorSwallowItsLogin) {
  ScriptedHttpServer web;
  web.serve("/api.php", {.body = "0"});
  provide(NativeExtensions::area);
  Global::php.set(make<PHPrpc>(Callback<void(bool)>()));
  Global::php()->phpURL[1] = web.url();
  const auto adapter = make<SDKAdapter>();
  Global::sdkAdapter.set(adapter);
  adapter->init({});

  std::vector<std::string> accounts;
  const auto login = [&] {
    adapter->login(
        {adapter, [&](const UserAccountInfo& info) { accounts.push_back(info.accountId); }});
    settle();
  };
  login();
  login();
  report("LoginVisitorSucc", "oldAccount001");

  adapter->saveVisitor("newAccount002");
  report("saveVisitorSucc");
  report("LoginGameCenterSucc", R"({"token":"t"})");
  report("BingCofCancel");
  EXPECT_EQ(web.requests().size(), 1u);
  EXPECT_THAT(accounts, IsEmpty());

  login();
  report("BingCofCancel");
  EXPECT_THAT(accounts, ElementsAre("newAccount002"));
}

TEST_F(BridgeOrder, TheBannerNeedsOneStartAndIgnoresCallsBeforeIt) {
  provide(NativeExtensions::ads);
  EXPECT_EQ(ADSupport::registerBanner("early"), -1);
  ADSupport::show();
  ADSupport::hide();

  ADSupport::init();
  ADSupport::show();
  EXPECT_EQ(ADSupport::registerBanner("top"), 1);
  ADSupport::init();
  ADSupport::show();
  ADSupport::hide();
  EXPECT_THAT(extension->calls, ElementsAre("Init[]", "Show[null]", R"(Show["top"])", "Hide[]"));
}

TEST_F(BridgeOrder, NotificationsAreNotPassedOnUnderWindows) {
  provide(NativeExtensions::notifications);
  for (const char* system : {"Windows 10", "Linux 6.1"}) {
    application().setDevice({.operatingSystem = system});
    LocalNotification::clearNotifications();
    LocalNotification::addNotification(system, "text", 60);
  }
  EXPECT_THAT(extension->calls,
              ElementsAre("clearNotifications[]", R"(addNotification["Linux 6.1","text",60])"));
}

}  // namespace

}  // namespace pelor::test
