#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

/// A screen that buys power, once at a time, and counts what it hears.
class Buyer : public Object {
 public:
  bool buy() {
    if (buying_.isBusy()) return false;
    buying_.hold(Global::rpc()->BuyPower(), {this, [this] { ++ended; }})
        .callback(this, [this](int result) { replies.push_back(result); });
    return true;
  }
  bool isBusy() const { return buying_.isBusy(); }

  int ended = 0;
  std::vector<int> replies;

 protected:
  void onDispose() override {
    buying_.release();
    Object::onDispose();
  }

 private:
  InFlight buying_;
};

class InFlights : public testing::Test, public TestUi {
 protected:
  InFlights() { enter(newPlayer()); }

  Ref<Buyer> buyer = make<Buyer>();
};

TEST_F(InFlights, ARequestIsSentOnceUntilItsReplyOrRefusal) {
  for (const int result : {0, 1}) {
    EXPECT_TRUE(buyer->buy());
    EXPECT_FALSE(buyer->buy());
    EXPECT_EQ(server.requests(), std::vector<std::string>{"BuyPower"});
    EXPECT_TRUE(buyer->isBusy());
    server.take<request::BuyPower>().reply(result);
    EXPECT_FALSE(buyer->isBusy());
  }
  EXPECT_THAT(buyer->replies, ElementsAre(0, 1));
  EXPECT_EQ(buyer->ended, 2);
}

TEST_F(InFlights, ARequestLostWithItsConnectionEndsOnce) {
  // One sent and waiting, one still queued: the first gets no reply, the second is cancelled.
  EXPECT_TRUE(buyer->buy());
  server.flush();
  const auto queued = make<Buyer>();
  EXPECT_TRUE(queued->buy());
  server.close();
  EXPECT_FALSE(buyer->isBusy());
  EXPECT_FALSE(queued->isBusy());
  EXPECT_EQ(buyer->ended + queued->ended, 2);
  EXPECT_TRUE(buyer->replies.empty());
}

TEST_F(InFlights, TheOwnersDisposalReleasesItAndTheLateReplyEndsNothingMore) {
  EXPECT_TRUE(buyer->buy());
  auto sent = server.take<request::BuyPower>();
  buyer->dispose();
  EXPECT_FALSE(buyer->isBusy());
  sent.reply(0);
  // The reply still runs, as replies do; what waited for the end was dropped with the owner.
  EXPECT_THAT(buyer->replies, ElementsAre(0));
  EXPECT_EQ(buyer->ended, 0);
}

TEST_F(InFlights, AReleasedWaitDoesNotEndTheNextOne) {
  InFlight guard;
  int ended = 0;
  const auto owner = make<Object>();
  guard.hold(Global::rpc()->BuyPower(), {owner.get(), [&] { ++ended; }});
  auto first = server.take<request::BuyPower>();
  guard.release();
  guard.hold(Global::rpc()->BuyPower());
  first.reply(0);
  EXPECT_TRUE(guard.isBusy());
  EXPECT_EQ(ended, 0);
  server.take<request::BuyPower>().reply(0);
  EXPECT_FALSE(guard.isBusy());
}

}  // namespace
}  // namespace pelor::test
