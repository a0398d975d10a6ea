/*
 * Tests the client side of the server calls: requests and their callbacks, handlers for pushes,
 * and how frames are queued, sent and failed. Calls are queued first and leave on a flush, and
 * replies are matched to them by sequence number. The first group of tests runs against a scripted
 * server, while the last two use a bare connection to control the flushes and see the raw bytes.
 */
#include <memory>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "game/records/ResourceDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/rpc/FakeServer.h"
#include "tests/support/rpc/LoopbackConnection.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records what its handler receives, in order, so a test sees both which messages arrived and
// which did not.
class Screen : public Object {
 public:
  void onMoney(int value) { seen.push_back(value); }
  std::vector<int> seen;
};

class CppServerAPITest : public testing::Test {
 protected:
  // Declared before `rpc`, whose initialiser uses it, as members are initialised in the order of
  // declaration.
  FakeServer server;
  Ref<CppServerAPI> rpc = server.rpc();
  Ref<Screen> screen = make<Screen>();
  std::string log;
};

TEST_F(CppServerAPITest, MatchesRepliesInAnyOrderAndFillsShortOnes) {
  const auto note = [&](int result, const RecordList<ResourceDB>& rewards) {
    log += fmt::format("{}:{} ", result, rewards.size());
  };
  rpc->UseItem(7, 1, 0).callback(screen, note);
  rpc->UseItem(8, 2, 0).callback(screen, note);
  const auto first = server.take<request::UseItem>();
  const auto second = server.take<request::UseItem>();
  EXPECT_EQ(second.itemId, 8);
  // The later request is answered first and its own callback runs. The null reward counts as an
  // entry, hence 0:2.
  second.reply(0, {ResourceDB::create(2), nullptr});
  // This reply holds a code and nothing more; the callback still gets an empty list.
  first.replyCode(-3);
  EXPECT_EQ(log, "0:2 -3:0 ");
}

TEST_F(CppServerAPITest, AReplyOutlivesItsScreenButAPushHandlerDoesNot) {
  rpc->SellItem(1, 1).callback(screen, &Screen::onMoney);
  rpc->handle_MoneyUpdated(screen, &Screen::onMoney);
  screen->dispose();
  // Leaves no trace, as disposing of the screen ended its handler, while the reply to the request
  // sent earlier still arrives.
  server.push().MoneyUpdated(5, 0);
  server.take<request::SellItem>().reply(30);
  EXPECT_THAT(screen->seen, ElementsAre(30));

  // Drops the fixture's own reference. That the screen then expires proves that neither the
  // answered call nor the ended handler keeps it alive.
  const Weak<Screen> weak = std::exchange(screen, nullptr);
  EXPECT_TRUE(weak.expired());
}

TEST_F(CppServerAPITest, BindsEachCallbackAndHandlerOnce) {
  const auto call = rpc->SellItem(1, 1).callback(screen, &Screen::onMoney).exception(screen, [] {});
  // A call has one place for a callback and one for an exception handler, so even a different
  // function is refused.
  EXPECT_THROW(call.callback(screen, [] {}), Error);
  EXPECT_THROW(call.exception(screen, [] {}), Error);

  rpc->handle_MoneyUpdated(screen, &Screen::onMoney);
  // The same method may serve two messages; what must not repeat is message, owner and method
  // together.
  rpc->handle_GoldUpdated(screen, &Screen::onMoney);
  EXPECT_THROW(rpc->handle_MoneyUpdated(screen, &Screen::onMoney), Error);
  server.push().MoneyUpdated(1, 0);
  rpc->unhandle_MoneyUpdated(screen, &Screen::onMoney);
  server.push().MoneyUpdated(2, 0);
  // A push without its arguments still reaches the handler, with 0 for the missing value.
  server.pushShort(PushId::GoldUpdated);
  EXPECT_THAT(screen->seen, ElementsAre(1, 0));
}

TEST_F(CppServerAPITest, UnbindsEveryHandlerOfOneOwnerAtOnce) {
  const auto other = make<Screen>();
  rpc->handle_MoneyUpdated(screen, &Screen::onMoney);
  rpc->handle_GoldUpdated(screen, &Screen::onMoney);
  rpc->handle_MoneyUpdated(other, &Screen::onMoney);
  // Goes by owner, across messages: `other` keeps its handler for the same push.
  rpc->unhandleAll(screen.get());
  server.push().MoneyUpdated(1, 0);
  server.push().GoldUpdated(2, 0);
  EXPECT_THAT(screen->seen, IsEmpty());
  EXPECT_THAT(other->seen, ElementsAre(1));
  rpc->handle_MoneyUpdated(screen, &Screen::onMoney);
  server.push().MoneyUpdated(3, 0);
  EXPECT_THAT(screen->seen, ElementsAre(3)) << "and binds afresh";
}

TEST_F(CppServerAPITest, WalksHandlersByPosition) {
  rpc->handle_MoneyUpdated(screen, &Screen::onMoney);
  // The handlers stand as onMoney, A, B, C. While A runs at position 1 it removes the first, so B
  // moves to position 1, and adds D at the end. The walk goes on at position 2 with C and then D,
  // so B is passed over this once.
  rpc->handle_MoneyUpdated(screen, [&] {
    log += "A";
    rpc->unhandle_MoneyUpdated(screen, &Screen::onMoney);
    rpc->handle_MoneyUpdated(screen, [&] { log += "D"; });
  });
  rpc->handle_MoneyUpdated(screen, [&] { log += "B"; });
  rpc->handle_MoneyUpdated(screen, [&] { log += "C"; });
  server.push().MoneyUpdated(1, 0);
  EXPECT_EQ(log, "ACD");
}

TEST_F(CppServerAPITest, RefusesWhatTheWireCannotCarryOnALaterTurn) {
  // 256 entries do not fit the one-byte count of a list.
  rpc->SellItems(std::vector<int>(256)).exception(screen, [&] { log += "list "; });
  // These arguments take 4 + 2 + 65525 = 65531 bytes, which fits their block, but 8 more bytes of
  // frame header exceed the 65535 that a frame length can hold.
  rpc->Chat(1, std::string(65525, 'a')).exception(screen, [&] { log += "frame "; });
  rpc->HeartBeat();
  // Nothing fails inside the call itself, which leaves the caller time to bind its exception
  // handler. The heartbeat queued after the two is sent regardless.
  EXPECT_EQ(log, "");
  EXPECT_THAT(server.requests(), ElementsAre("HeartBeat"));
  EXPECT_EQ(log, "list frame ");
}

TEST_F(CppServerAPITest, SplitsALargeFlushOverFrames) {
  // The largest text that fits: 4 + 2 + 65521 bytes of arguments and 8 of header make exactly
  // 65535. The calls before and after it therefore need frames of their own.
  const std::string fillsAFrame(65521, 'a');
  rpc->HeartBeat();
  rpc->Chat(1, fillsAFrame);
  rpc->UpdateFormation(4, {1, 2});
  EXPECT_THAT(server.requests(), ElementsAre("HeartBeat", "Chat", "UpdateFormation"));
  EXPECT_EQ(server.take<request::Chat>().text, fillsAFrame);
  EXPECT_THAT(server.take<request::UpdateFormation>().roleCfg, ElementsAre(1, 2));
}

TEST_F(CppServerAPITest, IsSpentOnceDisposedAndFailsWhatIsSentLaterOnALaterTurn) {
  rpc->BuyPower().exception(screen, [&] { log += "sent "; });
  // This request has left, so disposing does not run its exception handler; the next one is still
  // queued and fails at once.
  server.flush();
  rpc->HeartBeat().exception(screen, [&] { log += "pending "; });
  rpc->dispose();
  EXPECT_EQ(log, "pending ");

  // As between the start of a reconnect and the new logon: no throw, and the request ends as one
  // never sent, once its caller has bound it.
  auto token = std::make_shared<int>();
  // Watches the token without owning it, to show that the request holds it until its end and then
  // lets it go.
  const std::weak_ptr<int> held = token;
  rpc->BuyPower().holdUntilEnd(std::move(token)).exception(screen, [&] { log += "late "; });
  EXPECT_EQ(log, "pending ");
  EXPECT_FALSE(held.expired());
  server.flush();
  EXPECT_EQ(log, "pending late ");
  EXPECT_TRUE(held.expired());
  // Unlike a request, a handler bound after disposal is refused at once.
  EXPECT_THROW(rpc->handle_MoneyUpdated(screen, &Screen::onMoney), Error);
}

TEST(RpcConnection, AppliesErrorCodeRulesAfterTheCallback) {
  const auto connection = make<LoopbackConnection>();
  const auto rpc = make<CppServerAPI>(connection);
  const server::Outbox outbox({connection, &LoopbackConnection::receive});
  std::string log;
  // The rule applies to result 2 of this request; result 1 matches no rule and adds no text.
  connection->setCBErrorCodeInfo({{RequestId::BuyPower, 0, 2, "shop", "too poor"}});
  rpc->setErrorHandler({rpc, [&](const std::string&, const std::string& text) { log += text; }});
  for (const int result : {1, 2}) {
    rpc->BuyPower().callback(rpc, [&] { log += "reply "; });
    connection->flush(0);
    // The sequence numbers start at 2315, so the first request is answered with result 1 and the
    // second with 2. The rule's text comes after the second callback.
    outbox.reply(2314 + result, server::encodeValues(result));
  }
  EXPECT_EQ(log, "reply reply too poor");
}

class StallingConnection : public LoopbackConnection {
 public:
  bool stalled = true;

 protected:
  void write(ByteView bytes) override {
    // Throws before anything is passed on, so a stalled write leaves no bytes behind.
    if (stalled) throw Error("the stream is stalled");
    LoopbackConnection::write(bytes);
  }
};

TEST(RpcConnection, SendsAFrameOnceAfterAFailedWrite) {
  const auto connection = make<StallingConnection>();
  const auto rpc = make<CppServerAPI>(connection);
  rpc->BuyPower();
  // The write throws in here, but flush() does not pass the error on and keeps the frame for
  // later.
  connection->flush(0);

  connection->stalled = false;
  rpc->HeartBeat();
  connection->flush(100);
  // The kept frame goes first, once, followed by the new one. Each starts with the length of what
  // follows, 8, then its sequence number, 0x090b and 0x090c, and ends with an empty argument
  // block.
  EXPECT_EQ(connection->takeWritten(), (Bytes{8, 0, 0x0b, 9, 0, 0, 31,  0, 0, 0,  //
                                              8, 0, 0x0c, 9, 0, 0, 196, 0, 0, 0}));

  rpc->LeaveGuild();
  connection->flush(200);
  // Just the new frame: after a successful write the earlier two are not sent again, and the
  // sequence goes on without a gap.
  EXPECT_EQ(connection->takeWritten(), (Bytes{8, 0, 0x0d, 9, 0, 0, 50, 0, 0, 0}));
}

}  // namespace
}  // namespace pelor::test
