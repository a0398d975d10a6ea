/*
 * Plays the login screen against server lists that each test scripts, and checks which server,
 * token and address the client ends up using. A test publishes a list, decides how the second
 * passport answers a sign-in, then walks the client through the login by taps. What arrives at the
 * game server, or the absence of a connection, is the evidence. The order matters: a list or reply
 * must be in place before the step that makes the client ask for it.
 */
#include <gmock/gmock.h>

#include "app/session/Main.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/services/Setting.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/runtime/ScriptedHttpServer.h"
#include "ui/login/servers/ServerCell.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::test {
namespace {

using sandbox::Visit;
namespace request = sandbox::request;

constexpr const char* enter = "images/enter_game";

/// Server lists that the sample world lacks: with a second world, which has a passport of its own.
class Worlds : public testing::Test, public Journey {
 protected:
  // Sign-in and payment go to farPassport, but the game address is the sandbox's own server, so a
  // token issued by the second passport can be observed at the usual logon.
  Json farServer(int id, const char* name, int world = 1) const {
    return Json::object({{"server_id", id},
                         {"serverName", name},
                         {"world", world},
                         {"loginUrl", farPassport.url()},
                         {"payUrl", farPassport.url("/pay")},
                         {"serverDomainName", "127.0.0.1"},
                         {"serverPort", sandbox.game->port()}});
  }

  // The client's format nests the servers one level deeper: two servers a and b are sent as [[a,
  // b]].
  void list(Json::Array servers) {
    sandbox.web.setServerList(Json::array({Json::array(std::move(servers))}).dump());
  }

  // The first element of the Login reply is the result under test; the third is the address and
  // the sixth the token that the tests look for afterwards. Any other action except the visitor
  // account gets an empty array.
  void answerSignInWith(int result) {
    farPassport.handle("/api.php", [result](const ServedRequest& request) -> ScriptedReply {
      const std::string& action = request.fields.at("A");
      if (action == "createVisitorAccount") return {.body = "g:" + std::string(32, 'f')};
      if (action != "Login") return {.body = "[]"};
      return {.body = Json::array({result, 1, "10.0.0.7", "far", 5, "far token"}).dump()};
    });
  }

  /// Taps enter, and returns the token that the game server is shown.
  std::string tokenAtLogon() {
    // The listener must be set before the tap, since it is attached as the visit begins. The token
    // is kept for the rest of the test, so one call per test is meaningful.
    sandbox.game->onVisit = {
        sandbox.game, [this](Visit& visit) {
          visit.on<request::Logon>(
              [this](Visit&, const request::Logon& logon) { token_ = logon.key; });
        }};
    tapPicture(enter);
    waitUntil([this] { return !token_.empty(); });
    return token_;
  }

  ScriptedHttpServer farPassport;
  // Read while the fixture is built, before a test can replace the list; [0] takes off the outer
  // array.
  const Json sampleServers = Json::parse(sandbox.web.serverList()).value()[0];

 private:
  std::string token_;
};

TEST_F(Worlds, ATokenIsNotCarriedIntoAnotherWorld) {
  list({sampleServers[0], sampleServers[1], farServer(2, "Farhaven")});
  enterAsVeteran();
  // With the account known, the new login screen signs in before any tap.
  Global::sdkAdapter()->logout();
  reachLogin();

  tap("Change");
  tap("Farhaven");
  tapPicture(enter);
  wait(1);
  // The one connection is the veteran's earlier entry. The far passport has no sign-in reply
  // scripted yet, so this tap must not connect with the first world's token.
  EXPECT_EQ(sandbox.game->connectionCount(), 1);

  answerSignInWith(1);
  EXPECT_EQ(tokenAtLogon(), "far token");
  EXPECT_EQ(Setting::ip, "10.0.0.7");

  // Both worlds have a server 2.
  quit();
  reachLogin();
  EXPECT_TRUE(shows("Farhaven"));
}

TEST_F(Worlds, TheLastVisitedPlateSaysNoRealmWasVisitedUntilOneIs) {
  reachLogin();
  tap("Change");
  EXPECT_TRUE(shows(Lang::LastLogin_None()));
  // Counted while the plate still says that nothing was visited, as the base for the extra cell
  // expected later.
  const auto rows = findAll<ui::login::ServerCell>(stage.get()).size();
  tap("Dawnmere");

  enterAsVeteran();
  Global::sdkAdapter()->logout();
  reachLogin();
  tap("Change");
  EXPECT_FALSE(shows(Lang::LastLogin_None()));
  // The realm visited stands in its place.
  EXPECT_EQ(findAll<ui::login::ServerCell>(stage.get()).size(), rows + 1);
}

// The realm is kept as the player enters it, before a character is made there, so the plate names
// it as visited rather than played.
TEST_F(Worlds, ARealmLeftAtTheCharacterCreationIsNamedAsTheLastVisited) {
  reachLogin();
  tapPicture("images/enter_game");
  waitFor("Begin");
  quit();
  reachLogin();
  tap("Change");
  EXPECT_TRUE(shows("Last visited"));
  EXPECT_FALSE(shows(Lang::LastLogin_None()));
  EXPECT_EQ(findAll<ui::login::ServerCell>(stage.get()).size(), sampleServers.size() + 1);
}

TEST_F(Worlds, ThePlateDoesNotSayNoRealmWasVisitedWhenTheVisitedOneHasClosed) {
  enterAsVeteran();
  Global::sdkAdapter()->logout();
  // Old Ashgrove has closed.
  list({sampleServers[0]});
  reachLogin();
  tap("Change");
  // Proves that the picker is open, without which the next check would pass for nothing.
  EXPECT_TRUE(shows(Lang::AllServers()));
  EXPECT_FALSE(shows(Lang::LastLogin_None()));
}

TEST_F(Worlds, TheFallbackServerBringsItsWorldAndAPickerWithoutRowsStaysShut) {
  list({farServer(9, "Farhaven", 7), sampleServers[0]});
  answerSignInWith(0);
  reachLogin();
  EXPECT_EQ(Global::php()->isWorld, 7);

  tap("Change");
  EXPECT_FALSE(shows(Lang::AllServers()));
  EXPECT_EQ(tokenAtLogon(), "far token");
  // Result 0 still yields the token but leaves the address empty, whereas result 1 in the first
  // test takes it from the reply.
  EXPECT_EQ(Setting::ip, "");
}

TEST_F(Worlds, AStoppedSignInConnectsOnlyAtTheNextTap) {
  list({farServer(9, "Farhaven")});
  answerSignInWith(2);
  reachLogin();
  tapPicture(enter);
  wait(1);
  // Result 2 holds back the first tap's connection; the tap inside tokenAtLogon then makes it.
  EXPECT_EQ(sandbox.game->connectionCount(), 0);
  EXPECT_EQ(tokenAtLogon(), "far token");
}

TEST_F(Worlds, AnEmailLoginWithoutAnAccountOfThisGameLeavesThePaneOpen) {
  list({farServer(9, "Farhaven")});
  reachLogin();
  tap("Account");
  type(0, "me@example.com");
  type(1, "secret");
  // An empty body, a result without a name, a prefix with nothing after it, and a name under
  // another prefix.
  for (const char* reply : {"", "[1]", R"([1,"fr01_"])", R"([1,"de01_someone"])"}) {
    farPassport.serve("/api.php", {.body = reply});
    tap("Log in");
    EXPECT_TRUE(shows(Lang::Account_Bound3())) << reply;
    EXPECT_FALSE(shows(Lang::Account_Bound14()) || shows(Lang::Account_Bound15())) << reply;
  }
  // One request per reply shows that the pane stayed open because of the answers, not because a
  // tap went nowhere.
  EXPECT_EQ(farPassport.requestCount("/api.php"), 4);
}

TEST_F(Worlds, AnUnreadableListIsFetchedAgainAndItsStatesColourTheRows) {
  sandbox.web.setServerList("<html>");
  launch();
  waitFor("Trying again (2)");
  waitUntil([this] { return client->root()->touchable(); });
  tapPicture(enter);
  EXPECT_TRUE(shows(Lang::LoadingServerList_Wait()));

  list({sampleServers[0], sampleServers[1], farServer(12, "Farhaven")});
  reachLogin();
  tap("Change");
  // Searches the pop-up layer alone, so equal text on the login screen beneath is not picked up. A
  // label that is missing gives a default colour.
  const auto colorOf = [](std::string_view text) {
    for (const auto& label : findAll<GameLabel>(Global::propUpSp())) {
      if (label->text() == text) return label->color();
    }
    return Rgb{};
  };
  EXPECT_EQ(colorOf("Old Ashgrove"), 0xFFB040u);
  EXPECT_EQ(colorOf("Veteran"), 0xFFB040u);
  EXPECT_EQ(colorOf("New"), 0x00FF00u);
  EXPECT_EQ(colorOf(Lang::Smoothly()), 0x00FF00u);

  // "12 · Farhaven" as "5 · Dawnmere": each name follows its number as a word follows another.
  const auto rows = findAll<ui::login::ServerCell>(Global::propUpSp());
  ASSERT_GE(rows.size(), 3u);
  for (const auto& row : rows) {
    const auto texts = findAll<GameLabel>(row);
    // A cell without a number has no last character to measure.
    if (texts[0]->text().empty()) continue;
    TextField& number = texts[0]->textField();
    TextField& name = texts[1]->textField();
    const Rect last = number.charBounds(number.layout().text().characters().size() - 1);
    // Character bounds are local to each field, so both edges are brought to stage coordinates
    // first: a number ending at 100 and a name starting at 105 give a gap of 5, which passes.
    const double gap =
        name.localToGlobal({name.charBounds(0).x, 0}).x - number.localToGlobal({last.right(), 0}).x;
    EXPECT_LT(gap, 7) << texts[0]->text() << texts[1]->text();
  }
}

}  // namespace

}  // namespace pelor::test
