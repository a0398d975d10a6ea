#include "tests/game/services/Services.h"

namespace pelor::test {
namespace {

class Passport : public Services {
 protected:
  /// Which callback a call reaches.
  std::string outcomeOf(const Ref<PHPconnect>& call) {
    std::string outcome = "none";
    call->callback({host, [&](const Json& values) { outcome = "reply " + values[0].toString(); }})
        ->onError({host, [&] { outcome = "error"; }});
    runtime.advance(1);
    return outcome;
  }
};

TEST_F(Passport, EveryKindOfReplyEndsTheWait) {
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
    EXPECT_TRUE(isBusy);
    EXPECT_EQ(outcomeOf(call), outcome) << reply.body;
    EXPECT_FALSE(isBusy) << reply.body;
  }
  EXPECT_THAT(host->takeShown(), testing::ElementsAre(testing::EndsWith("Closed today")));
}

TEST_F(Passport, ArgumentsSurviveTheFormEncoding) {
  outcomeOf(Global::php()->MailLogin("a+b@example.org", "x&y=\"z\""));
  const auto& fields = web.requests().at(0).fields;
  EXPECT_EQ(fields.at("A"), "MailLogin");
  EXPECT_EQ(fields.at("G"), R"(["a+b@example.org","x&y=\"z\""])");
}

TEST_F(Passport, AWorldWithoutAnAddressIsUnreachableButTheDefaultServerIsAskedOfTheFirst) {
  web.serve("/api.php", {R"(["7"])"});
  for (const int world : {-1, 2'000'000'000}) {
    Global::php()->isWorld = world;
    EXPECT_EQ(outcomeOf(Global::php()->login({})), "error");
    EXPECT_EQ(outcomeOf(Global::php()->GetDefaultServer("device")), "reply 7");
  }
}

}  // namespace
}  // namespace pelor::test
