/*
 * Sends passport calls to a scripted web server and checks which callback each one reaches, what
 * the player is shown and when the busy flag falls. A call starts when it is made; outcomeOf then
 * attaches both handlers and moves the runtime on, so that a reply or refusal arrives before it
 * returns. The tests steer the calls through shared state: the address tables, the chosen world
 * and the server list address of Global::php(), and the process-wide ServiceSettings.
 */
#include "game/services/passport/WebCall.h"
#include "tests/game/services/Services.h"
#include "tests/support/data/TestSheets.h"

namespace pelor::test {
namespace {

class Passport : public Services {
 protected:
  /// Which callback a call reaches.
  std::string outcomeOf(const Ref<PHPconnect>& call) {
    // Stays "none" when neither handler runs, as for a reply that is an object or one that carries
    // an error code.
    std::string outcome = "none";
    call->callback({host, [&](const Json& values) { outcome = "reply " + values[0].toString(); }})
        ->onError({host, [&] { outcome = "error"; }});
    runtime.advance(1);
    return outcome;
  }
};

TEST_F(Passport, EveryKindOfReplyEndsTheWait) {
  // An empty body still counts as a reply, with an empty first value, while a status of 500 is an
  // error even with a sound list.
  const std::pair<ScriptedReply, const char*> cases[] = {
      {{R"(["yes"])"}, "reply yes"},
      {{""}, "reply "},
      {{"<html>"}, "error"},
      {{R"(["yes"])", 500}, "error"},
      {{R"({"not":"a list"})"}, "none"},
      {{R"(["err10000","Closed today"])"}, "none"},
  };
  for (const auto& [reply, outcome] : cases) {
    web.serve("/api.php", reply);
    const auto call = Global::php()->IsBoundMail("someone");
    // The client is busy from the moment the call is made, before a handler is attached.
    EXPECT_TRUE(isBusy);
    EXPECT_EQ(outcomeOf(call), outcome) << reply.body;
    EXPECT_FALSE(isBusy) << reply.body;
  }
  // Exactly one message for six calls: the list that starts with an error code shows its text, and
  // the object ends the wait without one.
  EXPECT_THAT(host->takeShown(), testing::ElementsAre(testing::EndsWith("Closed today")));
}

TEST_F(Passport, ArgumentsSurviveTheFormEncoding) {
  outcomeOf(Global::php()->MailLogin("a+b@example.org", "x&y=\"z\""));
  const auto& fields = web.requests().at(0).fields;
  EXPECT_EQ(fields.at("A"), "MailLogin");
  // The arguments travel as one JSON list inside a form field, so the plus and the ampersand must
  // arrive unchanged and the quotes escaped.
  EXPECT_EQ(fields.at("G"), R"(["a+b@example.org","x&y=\"z\""])");
}

TEST_F(Passport, AWorldWithoutAnAddressIsUnreachableButTheDefaultServerIsAskedOfTheFirst) {
  web.serve("/api.php", {R"(["7"])"});
  // The fixture gives an address to world 0 alone. login follows isWorld and fails, while
  // GetDefaultServer still gets its 7 from world 0.
  for (const int world : {-1, 2'000'000'000}) {
    Global::php()->isWorld = world;
    EXPECT_EQ(outcomeOf(Global::php()->login({})), "error");
    EXPECT_EQ(outcomeOf(Global::php()->GetDefaultServer("device")), "reply 7");
  }
}

TEST_F(Passport, SendsNoSecretOverPlainHttpToAnotherMachine) {
  const TestSheets sheets;
  Global::php()->phpURL[0] = "http://passport.invalid";
  Global::php()->payURLs[0] = "http://pay.invalid/pay";
  // The server list names the passports.
  Global::php()->serverListUrl = "http://cdn.invalid/fr/servers.json";
  for (const auto& call : {Global::php()->MailLogin("a@example.org", "secret"),
                           make<PHPconnect>(webCall(Global::php()->PayURL(), {"getGoogleInfo"})),
                           Global::php()->serverList()}) {
    EXPECT_EQ(outcomeOf(call), "none");
    EXPECT_FALSE(isBusy);
  }
  // Each of the three refusals shows one message and calls neither handler.
  EXPECT_THAT(
      host->takeShown(),
      testing::AllOf(testing::SizeIs(3), testing::Each(testing::EndsWith("TimeOutPleaseRelogin"))));
  Global::php()->serverListUrl.reset();

  // The sandbox on this machine, and a host that the settings name, may go without TLS.
  ServiceSettings::current() =
      ServiceSettings::from({{"PLAIN_HTTP_HOSTS", "a.invalid, B.invalid"}});
  // The list of hosts is split at the comma, trimmed and compared without regard to case, so "
  // B.invalid" covers b.invalid.
  EXPECT_FALSE(webCall("http://b.invalid/pay", {}).confidential);
  EXPECT_TRUE(webCall("http://c.invalid/pay", {}).confidential);
  // The settings outlive the fixture, so they are put back for the tests that follow.
  ServiceSettings::current() = {};
  web.serve("/api.php", {R"(["yes"])"});
  Global::php()->phpURL[0] = web.url();
  EXPECT_EQ(outcomeOf(Global::php()->MailLogin("a@example.org", "secret")), "reply yes");
}

TEST_F(Passport, TakesAServerListOf1MiBAtMostAndGivesEveryCallAMinute) {
  for (const std::size_t size : {std::size_t{1} << 20, (std::size_t{1} << 20) + 1}) {
    // Four brackets and size - 4 blanks make exactly size bytes. The value is a list that holds an
    // empty list, so its first value reads [].
    const std::string list = "[[" + std::string(size - 4, ' ') + "]]";
    web.serve("/servers.json", {list});
    web.serve("/api.php", {list});
    for (const bool isFile : {true, false}) {
      // Without an address of its own the list is asked of the passport. The limit of 1,048,576
      // bytes holds on both ways.
      Global::php()->serverListUrl.reset();
      if (isFile) Global::php()->serverListUrl = web.url("/servers.json");
      EXPECT_EQ(outcomeOf(Global::php()->serverList()), size == 1 << 20 ? "reply []" : "error")
          << size << (isFile ? " in a file" : " from the passport");
    }
  }
  // Other replies may be larger.
  web.serve("/api.php", {"[[" + std::string(16 << 20, ' ') + "]]"});
  // The limit here is 16 MiB. Four brackets on top of 16 MiB of blanks are 4 bytes too many; the
  // next reply fits exactly.
  EXPECT_EQ(outcomeOf(Global::php()->IsBoundMail("someone")), "error");
  web.serve("/api.php", {"[[" + std::string((16 << 20) - 4, ' ') + "]]"});
  EXPECT_EQ(outcomeOf(Global::php()->IsBoundMail("someone")), "reply []");
  EXPECT_EQ(webCall(web.url(), {}).deadlineMillis, 60'000);
  EXPECT_EQ(webFile(web.url()).deadlineMillis, 60'000);
}

}  // namespace
}  // namespace pelor::test
