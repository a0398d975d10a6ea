/*
 * Tests Hostility, which takes a client's request and its reply and, by the rates it is given,
 * refuses, ignores, closes, cuts, shortens or delays, and sends pushes of its own. The fixture's
 * callbacks stand in for the connection: frames are parsed into `sent`, closings are counted in
 * `closes`, and tallies land in `counts`. To force one fault, a test sets its rate to 1.0 and
 * leaves the others at 0. What is put off to the loop happens only once the test calls settle or
 * advance on the runtime. Two further tests draw values straight from ArbitraryValues.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/ByteReader.h"
#include "engine/base/CountedApart.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/Framing.h"
#include "game/rpc/RpcArgumentInfo.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tools/protocol/ArbitraryPushes.h"
#include "tools/protocol/ArbitraryValues.h"
#include "tools/sandbox/game/Hostile.h"

namespace pelor::sandbox {
namespace {

/// One message of a frame that the sandbox sends.
struct Message {
  std::uint32_t contextId = 0;
  std::uint16_t functionId = 0;
  Bytes values;
};

/// Reads a frame as the client would, and holds it to being one message that fills it exactly.
Message readFrame(ByteView frame) {
  ByteReader in(frame);
  // The length prefix leaves out its own four bytes. A reply of one 32-bit code takes 4 + 4 + 2 +
  // 2 + 4 = 16 bytes, and its prefix reads 12.
  EXPECT_EQ(in.readU32(), frame.size() - 4);
  // Braced initialisers run from left to right, so the context is read before the function, as
  // they lie in the frame.
  Message message{.contextId = in.readU32(), .functionId = in.readU16()};
  const ByteView values = in.readBytes(in.readU16());
  // Copied, since the view points into the frame, while the message is kept in `sent` after the
  // callback returns.
  message.values.assign(values.begin(), values.end());
  EXPECT_TRUE(in.atEnd());
  return message;
}

/// A block that the client reads to its last byte: without that byte it would read less, or fail.
testing::AssertionResult readsWhole(RpcValues (*decode)(ByteView), ByteView block) {
  try {
    // A throw here means that the whole block is unreadable, and the outer catch reports it.
    const std::size_t count = decode(block).size();
    // An empty block has no last byte to leave off, and size() - 1 would wrap round to a huge
    // length.
    if (block.empty()) return testing::AssertionSuccess();
    try {
      // Success needs the shorter block to throw or to give a different number of values. The same
      // number means that the last byte made no difference to it.
      if (decode(block.first(block.size() - 1)).size() == count) {
        return testing::AssertionFailure() << "its last byte is not read";
      }
    } catch (const std::exception&) {
    }
    return testing::AssertionSuccess();
  } catch (const std::exception& error) {
    return testing::AssertionFailure() << error.what();
  }
}

/// Rates at which nothing happens but what one test sets.
HostileRates calm() {
  // maxDelayMillis is no rate and keeps its default here; the tests that delay set it themselves.
  return {.refuse = 0, .ignore = 0, .close = 0, .cut = 0, .shorten = 0, .delay = 0, .push = 0};
}

// Field is deduced from both arguments, which must agree: a rate held as a double takes 1.0, while
// 1 would not compile.
template <class Field>
HostileRates only(Field HostileRates::* field, Field value) {
  HostileRates rates = calm();
  rates.*field = value;
  return rates;
}

class HostileTest : public testing::Test {
 protected:
  // The seed is fixed unless a test passes its own, so a failure comes back on the next run.
  // `counts` is handed over to be filled, and the tests read the tallies from it afterwards.
  Ref<Hostility> hostility(HostileRates rates, std::uint64_t seed = 7) {
    return make<Hostility>(HostileMode{.seed = seed, .rates = std::move(rates)}, 0, counts,
                           Callback<void(ByteView)>(
                               owner, [this](ByteView frame) { sent.push_back(readFrame(frame)); }),
                           Callback<void()>(owner, [this] { ++closes; }));
  }

  /// A request of the client, whose replies go through `hostile`.
  static server::Request request(RequestId id, std::uint32_t contextId, Hostility& hostile) {
    return {id, contextId, {}, server::Outbox({&hostile, &Hostility::send})};
  }

  test::TestRuntime runtime;
  Ref<Object> owner = make<Object>();
  std::vector<Message> sent;
  HostileCounts counts;
  int closes = 0;
};

TEST_F(HostileTest, EveryPushReadsWithTheClientsCodec) {
  server::ArbitraryValues values(11);
  // This outbox leads straight to `sent`, with no Hostility between, so the blocks are checked as
  // they were generated.
  const server::Outbox outbox(
      {owner, [this](ByteView frame) { sent.push_back(readFrame(frame)); }});
  std::size_t largest = 0;
  for (const auto& push : server::arbitraryPushes()) {
    for (int round = 0; round < 25; ++round) {
      push.send(outbox, values);
      // The reference holds only until the next push, which may move the vector's elements.
      const Message& message = sent.back();
      ASSERT_EQ(message.functionId, static_cast<std::uint16_t>(push.id));
      ASSERT_TRUE(readsWhole(getFnArgInfo(push.id).decode, message.values)) << push.name;
      largest = std::max(largest, message.values.size());
    }
  }
  // Guards the checks above against a generator that makes only short blocks. The 16-bit length of
  // the values leaves room for up to 65,535 bytes.
  EXPECT_GT(largest, 20'000U) << "some lists and texts are long";
}

TEST_F(HostileTest, ASeedRepeatsItself) {
  // Clears `sent` and makes a new Hostility, so that two calls with one seed start alike. A run
  // makes 200 pushes and 200 requests by turns, and compares both the bytes sent and the answers
  // of admit.
  const auto pushes = [this](std::uint64_t seed) {
    sent.clear();
    const auto hostile = hostility({}, seed);
    std::vector<bool> admitted;
    for (std::uint32_t context = 2315; context < 2515; ++context) {
      hostile->pushArbitrary();
      admitted.push_back(hostile->admit(request(RequestId::SellItems, context, *hostile)));
    }
    std::vector<Bytes> bytes;
    for (const auto& message : sent) bytes.push_back(message.values);
    return std::pair(bytes, admitted);
  };
  EXPECT_EQ(pushes(3), pushes(3));
  EXPECT_NE(pushes(3).first, pushes(4).first);
}

TEST_F(HostileTest, ARefusalCarriesAFailureCodeWhereTheReplyHasOne) {
  const auto hostile = hostility(only(&HostileRates::refuse, 1.0));
  EXPECT_FALSE(hostile->admit(request(RequestId::SellItems, 2315, *hostile)));
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].contextId, 2315U);
  ByteReader reply(sent[0].values);
  // The reply is a single 32-bit code that is not 0; atEnd then shows that nothing follows it.
  EXPECT_NE(reply.readI32(), 0);
  EXPECT_TRUE(reply.atEnd());

  // SellItem answers with the silver received, which cannot say no: it is left unanswered.
  EXPECT_FALSE(hostile->admit(request(RequestId::SellItem, 2316, *hostile)));
  EXPECT_EQ(sent.size(), 1U);
  EXPECT_EQ(counts.at("ignored"), 1);
}

TEST_F(HostileTest, AClosingIsLeftForTheLoop) {
  // admit turns the request away at once, but the callback waits for the loop, so it never runs
  // inside the call that led to it.
  const auto hostile = hostility(only(&HostileRates::close, 1.0));
  EXPECT_FALSE(hostile->admit(request(RequestId::SellItems, 2315, *hostile)));
  EXPECT_EQ(closes, 0);
  runtime.settle();
  EXPECT_EQ(closes, 1);
}

TEST_F(HostileTest, RepliesAreShortenedBetweenValuesAndCutInsideThem) {
  RecordList<ResourceDB> gains;
  for (int id = 1; id <= 3; ++id) gains.push_back(make<ResourceDB>());
  // A successful UseItem reply: the code 0, then a list of three records, which gives many places
  // to stop at.
  const Bytes whole = server::encodeValues(0, gains);
  const auto decode = getCbArgInfo(RequestId::UseItem).decode;

  // Both faults leave a beginning of the block. A shortened one ends where a value ends, so the
  // decoder reads it to its last byte; a cut one ends within a value, so the decoder throws.
  for (const auto& [rates, readable] : {std::pair(only(&HostileRates::shorten, 1.0), true),
                                        std::pair(only(&HostileRates::cut, 1.0), false)}) {
    sent.clear();
    const auto hostile = hostility(rates);
    for (std::uint32_t context = 2315; context < 2515; ++context) {
      const auto asked = request(RequestId::UseItem, context, *hostile);
      // These two rates touch the reply alone, so the request itself is let through.
      ASSERT_TRUE(hostile->admit(asked));
      asked.replyBlock(whole);
      ASSERT_EQ(sent.back().contextId, context);
      const Bytes& values = sent.back().values;
      // Shorter than the whole and equal to it from the start: bytes are dropped from the end, and
      // none is changed.
      EXPECT_LT(values.size(), whole.size());
      EXPECT_TRUE(std::equal(values.begin(), values.end(), whole.begin()));
      if (readable) {
        EXPECT_TRUE(readsWhole(decode, values));
      } else {
        EXPECT_ANY_THROW(decode(values)) << "a cut after " << values.size() << " bytes";
      }
    }
  }
}

TEST(ArbitraryValues, DoublesTakeEveryFormThatTheWireCarries) {
  server::ArbitraryValues values(5);
  // The flags gather over all 400 draws, so each form has to turn up only once.
  bool nan = false, infinite = false, huge = false, negativeZero = false;
  for (int round = 0; round < 400; ++round) {
    double value = 0;
    values.fill(value);
    nan |= std::isnan(value);
    infinite |= std::isinf(value);
    // Without the check for a finite value, an infinity would count as huge too.
    huge |= std::isfinite(value) && std::abs(value) > 1e18;
    // -0.0 compares equal to 0, so only its sign bit tells the two apart.
    negativeZero |= value == 0 && std::signbit(value);
  }
  EXPECT_TRUE(nan && infinite && huge && negativeZero);
}

TEST(ArbitraryValues, TextsNeverFormAPlaceholder) {
  server::ArbitraryValues values(5);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    values.fill(text);
    for (char digit = '0'; digit <= '9'; ++digit) {
      // Looks for one digit between braces, "{0}" to "{9}"; a text with "{12}" or "{a}" would
      // pass.
      ASSERT_EQ(text.find(std::string{'{', digit, '}'}), std::string::npos) << text;
    }
  }
}

TEST_F(HostileTest, DelayedRepliesMayOvertakeEachOther) {
  HostileRates rates = only(&HostileRates::delay, 1.0);
  rates.maxDelayMillis = 1000;
  const auto hostile = hostility(rates);
  for (std::uint32_t context = 2315; context < 2325; ++context) {
    const auto asked = request(RequestId::SellItems, context, *hostile);
    ASSERT_TRUE(hostile->admit(asked));
    asked.replyCode(0);
  }
  EXPECT_TRUE(sent.empty());
  // The longest delay allowed is 1000, so by now all ten replies have gone out. They were asked
  // for in rising order of context, and one pair out of order is enough to pass.
  runtime.advance(1000);
  ASSERT_EQ(sent.size(), 10U);
  EXPECT_FALSE(std::ranges::is_sorted(sent, {}, &Message::contextId));
}

// What a hostile connection sends or closes later, from the loop, is the sandbox's, as what it
// answers at once is: all that it makes then is counted apart from a client's objects.
TEST_F(HostileTest, WhatItSendsAndClosesLaterIsCountedApartFromTheClients) {
  std::vector<Ref<Object>> made;
  // Unlike the fixture's helper, its callbacks make an object per call. `made` keeps them alive,
  // so its size is the number of calls and they still count as live at the end.
  const auto hostile = [&](HostileRates rates) {
    return make<Hostility>(
        HostileMode{.seed = 7, .rates = std::move(rates)}, 0, counts,
        Callback<void(ByteView)>(owner, [&](ByteView) { made.push_back(make<Object>()); }),
        Callback<void()>(owner, [&] { made.push_back(make<Object>()); }));
  };
  HostileRates delayed = only(&HostileRates::delay, 1.0);
  delayed.maxDelayMillis = 50;
  const auto delaying = hostile(delayed);
  const auto closing = hostile(only(&HostileRates::close, 1.0));
  const auto pushing = hostile(only(&HostileRates::push, 1.0));
  // Taken once the three connections exist, so that only what is made from here on enters the
  // difference.
  const std::size_t apart = CountedApart::liveCount();

  const auto asked = request(RequestId::SellItems, 2315, *delaying);
  ASSERT_TRUE(delaying->admit(asked));
  asked.replyCode(0);
  EXPECT_FALSE(closing->admit(request(RequestId::SellItems, 2316, *closing)));
  pushing->start({owner, [] { return true; }}, false);
  EXPECT_TRUE(made.empty());
  // Longer than the greatest delay of 50, and enough for one push.
  runtime.advance(100);
  EXPECT_EQ(counts.at("delayed"), 1);
  EXPECT_EQ(counts.at("closed"), 1);
  EXPECT_EQ(made.size(), 3U) << "the delayed reply, the closing and one push";
  // Had one of the three callbacks run outside the separate count, the difference would be 2
  // against 3.
  EXPECT_EQ(CountedApart::liveCount() - apart, made.size());
}

}  // namespace
}  // namespace pelor::sandbox
