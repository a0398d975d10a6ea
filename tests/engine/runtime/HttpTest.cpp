/*
 * Sends requests to a ScriptedHttpServer on this machine and checks what reaches the callbacks:
 * bodies, failures, time limits, redirects and streamed pieces. The fixture's fetch() starts a
 * transfer, runs the loop until its response is there and returns it, while keep() gathers the
 * responses of transfers that a test starts itself. Time is virtual, so waiting out a limit takes
 * no real time and millisSinceStart() tells exactly when a transfer ended.
 */
#include <gmock/gmock.h>

#include "engine/runtime/Files.h"
#include "engine/runtime/Http.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/runtime/ScriptedHttpServer.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

struct HttpTest : testing::Test, TestRuntime {
  HttpCallback keep() {
    return {owner, [this](HttpResponse response) { responses.push_back(std::move(response)); }};
  }

  HttpResponse fetch(HttpRequest request) {
    // Old responses have to go first, or runUntil() would be satisfied at once by one from an
    // earlier call.
    responses.clear();
    HttpTransfer::fetch(std::move(request), keep());
    // The response must come from the loop, never from within the call that starts the transfer.
    EXPECT_TRUE(responses.empty());
    EXPECT_TRUE(runUntil([&] { return !responses.empty(); }));
    return responses.at(0);
  }

  Ref<Object> owner = make<Object>();
  std::vector<HttpResponse> responses;
  ScriptedHttpServer server;
};

TEST_F(HttpTest, GetsTextAndBytesThroughARedirectWithoutTimePassing) {
  // The length is given because the text contains a zero byte: 3 bytes of byte order mark and 7 of
  // content. text() drops the mark, the body keeps it.
  const std::string body("\xEF\xBB\xBFone\0two", 10);
  server.serve("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.serve("/new", {.body = body});

  const auto response = fetch({server.url("/old?cache=1")});
  EXPECT_TRUE(response.ok());
  EXPECT_EQ(asText(response.body), body);
  EXPECT_EQ(response.text(), body.substr(3));
  EXPECT_EQ(millisSinceStart(), 0);
}

TEST_F(HttpTest, PostsAFormAlsoWhenItIsEmpty) {
  server.serve("/api", {.body = "[]"});
  EXPECT_TRUE(fetch({server.url("/api"), FormFields{{"G", "[\"a b&é+\"]"}, {"n", ""}}}).ok());
  EXPECT_TRUE(fetch({server.url("/api"), FormFields{}}).ok());

  // A space is sent as %20, a plus sign as %2B and é as its two UTF-8 bytes. A field without a
  // value keeps its equals sign.
  EXPECT_EQ(server.requests().at(0).body, "G=%5B%22a%20b%26%C3%A9%2B%22%5D&n=");
  EXPECT_EQ(server.requests().at(0).fields.at("G"), "[\"a b&é+\"]");
  EXPECT_EQ(server.requests().at(1).method, "POST");
  EXPECT_EQ(server.requests().at(1).body, "");
}

TEST_F(HttpTest, AnythingButAWhole2xxReplyIsAFailureWithoutABody) {
  // The file really exists, so a failure to fetch it comes from refusing the address and not from
  // a missing file.
  const auto secret = folders().storage() / "secret";
  writeFile(secret, asBytes("secret"));
  const std::string fileUrl = "file://" + secret.string();
  server.serve("/empty-error", {.status = 500});
  server.serve("/cut", {.body = "0123456789", .cutAfter = 4});
  server.serve("/long", {.body = std::string(2000, 'x')});
  server.serve("/to-file", {.status = 302, .headers = {{"Location", fileUrl}}});
  server.serve("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});

  for (const std::string& url :
       {server.url("/missing"), server.url("/empty-error"), server.url("/cut"), server.url("/long"),
        server.url("/to-file"), server.url("/circle"), fileUrl, server.url("/long").substr(7),
        std::string("http://127.0.0.1:1/"), std::string()}) {
    // The limit of 1000 bytes is what makes the 2000 of /long fail.
    const auto response = fetch({.url = url, .maxBodySize = 1000});
    EXPECT_FALSE(response.ok()) << url;
    EXPECT_TRUE(response.body.empty()) << url;
  }
  EXPECT_EQ(fetch({server.url("/missing")}).status, 404);
}

TEST_F(HttpTest, AStalledTransferTimesOut) {
  server.serve("/slow", {.held = true});
  EXPECT_FALSE(fetch({server.url("/slow")}).ok());
  // The request sets no limits, so this is the default time allowed without progress.
  EXPECT_EQ(millisSinceStart(), 30'000);
}

TEST_F(HttpTest, ATransferThatKeepsTricklingEndsAtItsDeadline) {
  server.serve("/slow", {.held = true});
  // The stall limit lies beyond the deadline, so only the deadline can end the transfer at 60,000.
  fetch({.url = server.url("/slow"), .stallTimeoutMillis = 100'000, .deadlineMillis = 60'000});
  EXPECT_EQ(millisSinceStart(), 60'000);
}

TEST(Url, OnlyHttpsOrPlainHttpToThisMachineIsPrivate) {
  const std::pair<const char*, bool> cases[] = {
      {"https://passport.example.org/api.php", true},
      {"HTTPS://passport.example.org", true},
      {"http://127.0.0.1:8080/api.php", true},
      {"http://127.1.2.3", true},
      {"http://localhost:99", true},
      {"http://LocalHost", true},
      {"http://[::1]:80/", true},
      {"http://passport.example.org/api.php", false},
      {"http://127.0.0.1.example.org/", false},
      {"http://127.0.0.1@example.org/", false},
      {"http://localhost.example.org/", false},
      {"http://[::2]/", false},
      {"http://10.0.0.1/", false},
      {"ftp://127.0.0.1/", false},
      {"", false},
  };
  for (const auto& [address, isPrivate] : cases) {
    EXPECT_EQ(isPrivateWebAddress(address), isPrivate) << address;
  }
  EXPECT_EQ(hostOf("http://User@Passport.Example.org:81/a"), "passport.example.org");
}

TEST_F(HttpTest, AConfidentialRequestGoesOverPlainHttpOnlyToThisMachine) {
  server.serve("/api", {.body = "[]"});
  EXPECT_TRUE(fetch({.url = server.url("/api"), .confidential = true}).ok());
  // Refused before any name is looked up.
  const auto refused = fetch({.url = "http://passport.invalid/api", .confidential = true});
  EXPECT_EQ(refused.error, "plain http to another machine");

  // Nor may a redirect carry its form on over plain http, wherever it points.
  server.serve("/moved", {.status = 307, .headers = {{"Location", server.url("/api")}}});
  const auto redirected = fetch(
      {.url = server.url("/moved"), .form = FormFields{{"password", "x"}}, .confidential = true});
  EXPECT_FALSE(redirected.ok());
  // Only /api and /moved were asked: the refused address and the redirect's target got no request.
  EXPECT_EQ(server.requests().size(), 2);
  // The same redirect is followed when the request is not confidential, and status 307 sends the
  // form along again.
  EXPECT_TRUE(fetch({server.url("/moved"), FormFields{{"password", "x"}}}).ok());
  EXPECT_EQ(server.requests().back().fields.at("password"), "x");
}

TEST_F(HttpTest, TransfersRunSideBySideAndACancelledOneIsSilent) {
  server.serve("/file", {.body = "data", .held = true});
  std::vector<Ref<HttpTransfer>> transfers;
  for (int i = 0; i < 6; ++i)
    transfers.push_back(HttpTransfer::fetch({server.url("/file")}, keep()));
  settle();
  // The server holds its replies back, so six requests at once show that no transfer waits for
  // another.
  EXPECT_EQ(server.requestCount("/file"), 6);

  transfers[2]->dispose();
  server.release();
  advance(60'000);
  EXPECT_THAT(responses, testing::Each(testing::Property(&HttpResponse::text, "data")));
  // Each() also accepts an empty list, so the number is checked as well: six transfers less the
  // cancelled one.
  EXPECT_EQ(responses.size(), 5u);
}

TEST_F(HttpTest, StreamsPiecesWithProgress) {
  const std::string body(1'000'000, 'p');
  server.serve("/package", {.body = body});
  std::string received;
  int pieces = 0;
  const auto onPiece = [&](ByteView piece, HttpProgress progress) {
    ++pieces;
    received += asText(piece);
    // The start callback has already put '>' in front, hence the one extra character.
    EXPECT_EQ(progress.loaded + 1, received.size());
    EXPECT_EQ(progress.total, body.size());
  };
  HttpTransfer::stream({server.url("/package")},
                       {{owner, [&] { received += '>'; }}, {owner, onPiece}, keep()});
  settle();

  EXPECT_TRUE(received == '>' + body);
  EXPECT_GT(pieces, 1);
  EXPECT_TRUE(responses.at(0).ok());
}

TEST_F(HttpTest, AStreamFailsWhenAPieceCannotBeTaken) {
  const ExpectedFaults faults("disk full");
  server.serve("/package", {.body = "data"});
  HttpTransfer::stream({server.url("/package")},
                       {.received = {owner, [] { throw Error("disk full"); }}, .finished = keep()});
  advance(1000);
  // The error in the piece's callback ends the transfer, which still reports exactly once, as
  // failed.
  ASSERT_EQ(responses.size(), 1u);
  EXPECT_FALSE(responses[0].ok());
}

}  // namespace
}  // namespace pelor::test
