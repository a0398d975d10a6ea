/*
 * Checks the in-process bridge between the client and a simulated fight, with Simulator playing
 * the server. A call on the bridge ends in one of its overrides, and the override may push
 * messages through the same bridge before it returns its result. Pushes and replies wait together
 * until a pump, which the timed bridge performs every 10 ms.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/records/CombatRole.h"
#include "game/rpc/client/TimedLocalServerAPI.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

class Simulator : public LocalRequestHandler {
 public:
  explicit Simulator(Ref<LocalServerAPI> bridge) : bridge_(std::move(bridge)) {}

  int CastSpell(int roleId) override {
    bridge_->UpdateMp(roleId, 0);
    return 3;
  }
  int CombatStart() override { throw Error("broken"); }
  int CombatEscrow(int state) override { return state; }
  // Shuts the bridge down from inside a request, so the bridge must cope with losing its fight
  // before this result is handed back.
  int CombatImmediatelyWin() override {
    bridge_->shutdown();
    return 0;
  }
  int RequireCombatRoles(RecordList<CombatRole>& roles) override {
    roles = {unit};
    return 0;
  }

  Ref<CombatRole> unit = make<CombatRole>();

 private:
  Ref<LocalServerAPI> bridge_;
};

class LocalServerAPITest : public testing::Test {
 protected:
  LocalServerAPITest() {
    bridge->handle_UpdateMp(simulator, [this](int id) { log += fmt::format("mp{} ", id); });
    bridge->start(simulator);
  }
  ~LocalServerAPITest() override { bridge->dispose(); }

  void noteReply(const RpcCall<int>& call) {
    call.callback(simulator, [this](int result) { log += fmt::format("reply{} ", result); });
  }

  TestRuntime runtime;
  Ref<LocalServerAPI> bridge = make<TimedLocalServerAPI>();
  Ref<Simulator> simulator = make<Simulator>(bridge);
  std::string log;
};

TEST_F(LocalServerAPITest, DeliversPushesAndRepliesInOrderAtTheNextPump) {
  // The push made inside this handler goes behind everything already waiting, which is why mp2
  // comes last. CastSpell pushes before it returns, so mp7 precedes reply3.
  bridge->handle_EntityDead(simulator, [this] { bridge->UpdateMp(2, 0); });
  bridge->EntityDead(1);
  noteReply(bridge->CastSpell(7));
  noteReply(bridge->CombatEscrow(1));
  runtime.advance(9);
  EXPECT_EQ(log, "");
  runtime.advance(1);
  EXPECT_EQ(log, "mp7 reply3 reply1 mp2 ");
}

TEST_F(LocalServerAPITest, HandsOverTheRecordsThemselves) {
  RecordList<CombatRole> seen;
  bridge->RequireCombatRoles().callback(
      simulator, [&](int, const RecordList<CombatRole>& roles) { seen = roles; });
  bridge->pump();
  // Compares with the simulator's own unit, so a copied record would not do.
  EXPECT_THAT(seen, ElementsAre(simulator->unit));
}

TEST_F(LocalServerAPITest, AnErrorEndsOnlyItsItem) {
  const ExpectedFaults faults("broken");
  bridge->handle_EntityDead(simulator, [] { throw Error("broken"); });
  bridge->EntityDead(1);
  noteReply(bridge->CombatStart());
  noteReply(bridge->CombatEscrow(1));
  // Three pump intervals pass, and neither the failed push nor the failed request shows up again.
  runtime.advance(30);
  EXPECT_EQ(log, "reply1 ");
}

TEST_F(LocalServerAPITest, NothingOfOneFightReachesTheNext) {
  bridge->UpdateMp(1, 0);
  noteReply(bridge->CombatImmediatelyWin());
  noteReply(bridge->CastSpell(7));
  bridge->pump();
  bridge->start(simulator);
  // The handler from the fixture's constructor still answers, so a shutdown drops waiting messages
  // and replies but keeps the registered handlers.
  bridge->UpdateMp(2, 0);
  runtime.advance(10);
  EXPECT_EQ(log, "mp2 ");
}

}  // namespace
}  // namespace pelor::test
