/*
 * Drives the SDK adapter through two scripted native extensions, one for accounts and one for the
 * store, and through the scripted web server. A test makes a call on the adapter, sends the status
 * with which the extension would answer, and then reads the calls that the extension noted or the
 * answers gathered in account and results. start has to come first, because it puts the adapter in
 * place; signIn and openStore call it themselves and so begin anew with a fresh adapter.
 */
#include "game/services/sdk/SDKAdapter.h"
#include "tests/game/services/Services.h"
#include "tests/support/base/ExpectedFaults.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

// The server sends an account as this bare text, not as a JSON list. Replies of another shape,
// such as -1 or a page of HTML, are not taken for one.
const std::string visitor = "g:" + std::string(32, 'a');
const std::string otherVisitor = "g:" + std::string(32, 'b');

class Sdk : public Services {
 protected:
  void start() {
    Global::sdkAdapter.clear();
    Global::sdkAdapter.set(make<SDKAdapter>());
    Global::sdkAdapter()->init({});
    // Drops what init itself set off, so that later checks see just the calls and the account that
    // follow. results is kept.
    area->calls.clear();
    account.clear();
  }

  // An empty storedAccount stands for a device that has no visitor yet. Both logins are made
  // before the extension answers; the first has an empty callback, the second fills account.
  void signIn(const std::string& storedAccount) {
    start();
    Global::sdkAdapter()->login({});
    Global::sdkAdapter()->login(
        {host, [this](const UserAccountInfo& info) { account = info.accountId; }});
    report(area, "LoginVisitorSucc", storedAccount);
  }

  /// The accounts that the extension was told to store.
  Lines saved() const {
    Lines accounts;
    for (const auto& call : area->calls) {
      // Argument 1 names the operation and argument 2 carries the account.
      if (call.at(1) == Json("saveVisitor")) accounts.push_back(call.at(2).toString());
    }
    return accounts;
  }

  // Each answer is appended, so a purchase that was answered twice would show as two results.
  void buy(int rechargeId) {
    Global::sdkAdapter()->purchase(
        rechargeId, 0.99,
        {host, [this](PurchaseResult result, const std::string&) { results.push_back(result); }});
  }

  // The key is fetched from the pay address first, then the store reports that it is ready. The
  // calls made on the way are dropped, so that tests see purchases alone.
  void openStore() {
    start();
    web.serve("/pay", {R"(["key"])"});
    Global::sdkAdapter()->purchaseInit();
    runtime.advance(1);
    report(store, "InitSucc");
    store->calls.clear();
  }

  // Runs after the constructor of Services, which has put the extension registry in place.
  Ref<ScriptedExtension> area = provide(NativeExtensions::area);
  Ref<ScriptedExtension> store = provide(NativeExtensions::purchase);
  std::string account;
  std::vector<PurchaseResult> results;
};

TEST_F(Sdk, ANewVisitorIsAskedForAgainUntilTheReplyIsAnAccount) {
  web.serve("/api.php", {"<html>"});
  signIn("");
  EXPECT_THAT(saved(), ElementsAre());
  web.serve("/api.php", {visitor});
  // No second login is made: the adapter asks again by itself within this time.
  runtime.advance(3000);
  report(area, "saveVisitorSucc");
  EXPECT_THAT(saved(), ElementsAre(visitor));
  EXPECT_EQ(account, visitor);
}

TEST_F(Sdk, OnlyAnAccountFromTheBindingCallReplacesTheStoredOneAndNoSecretIsTraced) {
  const TraceLog log;
  for (const ScriptedReply& reply :
       {ScriptedReply{""}, {"-1"}, {"<h1>Bad gateway</h1>"}, {otherVisitor, 500}, {otherVisitor}}) {
    SCOPED_TRACE(reply.body);
    web.serve("/api.php", {"0"});
    signIn(visitor);
    // Served after the sign-in, so that this reply answers the binding call and not a request of
    // the sign-in.
    web.serve("/api.php", reply);
    report(area, "LoginGameCenterSucc", R"({"token":"hush"})");

    // The fourth reply has the right body but status 500, so just the fifth counts.
    const bool isAccount = reply.status == 200 && reply.body == otherVisitor;
    EXPECT_EQ(saved(), isAccount ? Lines{otherVisitor} : Lines{});
    if (isAccount) report(area, "saveVisitorSucc");
    EXPECT_EQ(account, isAccount ? otherVisitor : visitor);
  }
  EXPECT_THAT(log.faults(), ElementsAre());
  // "hush" is the token sent above, and g:[ab] matches the start of either account.
  EXPECT_THAT(log.notes(), testing::Each(testing::Not(testing::ContainsRegex("hush|g:[ab]"))));
}

TEST_F(Sdk, AnEmptyAccountDoesNotEraseTheVisitor) {
  start();
  Global::sdkAdapter()->saveVisitor("");
  EXPECT_THAT(saved(), ElementsAre());
}

TEST_F(Sdk, NothingIsBoughtBeforeTheStoreIsReadyOrForAnUnknownProduct) {
  start();
  buy(1);
  EXPECT_THAT(store->calls, ElementsAre());
  openStore();
  for (const int rechargeId : {0, -1, 16}) buy(rechargeId);
  EXPECT_THAT(store->calls, ElementsAre());
  // Four refusals: one before openStore and three for 0, -1 and 16.
  EXPECT_EQ(results, std::vector(4, PurchaseResult::StoreNotReady));
}

TEST_F(Sdk, APurchaseIsAnsweredOnce) {
  openStore();
  // InitFailed also answers a purchase that is waiting. It stands last, so the loop buys nothing
  // after it.
  for (const auto& [status, result] : {std::pair{"PurchaseSuccOrder", PurchaseResult::Ordered},
                                       {"PurchaseFinishedFailed", PurchaseResult::Failed},
                                       {"InitFailed", PurchaseResult::StoreNotReady}}) {
    results.clear();
    buy(2);
    EXPECT_THAT(store->calls.back(), ElementsAre(Json("Pay"), Json(1), Json(5)));
    report(store, status);
    // The second report finds no purchase waiting and must add no result.
    report(store, status);
    EXPECT_THAT(results, ElementsAre(result)) << status;
  }
}

TEST_F(Sdk, StoreStatusesWaitInOrderWhileInTheBackground) {
  openStore();
  buy(1);
  runtime.application().setActive(false);
  report(store, "PurchaseSuccOrder");
  report(store, "PurchaseFinishedFailed");
  EXPECT_THAT(results, ElementsAre());
  runtime.application().setActive(true);
  // Both statuses are delivered on the return, oldest first: the first answers the purchase, the
  // second finds none waiting. In the reverse order the result would be Failed.
  EXPECT_THAT(results, ElementsAre(PurchaseResult::Ordered));
}

}  // namespace
}  // namespace pelor::test
