/*
 * Disturbs one connection by chance, at the rates of its mode. Requests pass `admit`, which may
 * close the connection, leave them unanswered or refuse them; replies to those let through pass
 * `send`, which may cut, shorten or delay them; and a timer adds arbitrary pushes. `admitted_`
 * joins the two halves: a reply's header does not name the function that it answers, so `admit`
 * notes it by context id for `send` to decode by. Every choice draws on the one generator, so
 * adding or reordering draws changes all that follow for the same seed.
 */
#include "tools/sandbox/game/Hostile.h"

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/CountedApart.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/EventLoop.h"
#include "game/rpc/Framing.h"
#include "game/rpc/RpcArgumentInfo.h"
#include "tools/protocol/ArbitraryPushes.h"

namespace pelor::sandbox {
namespace {

/// Failure codes that a refusal may carry: the common ones, and some that no screen knows.
constexpr auto refusals = std::to_array<int>({1, 2, 3, 5, 10, 99, -1, 1000, INT32_MIN, INT32_MAX});

// Each tick of an entered client draws once for a push, so `rates_.push` is a chance taken ten
// times a second.
constexpr std::int64_t tickMillis = 100;
/// Five seconds.
constexpr int spareTicks = 50;

/// What a message's header says of it, apart from the length and the count of values.
struct Header {
  std::uint32_t contextId;
  std::uint16_t functionId;
};

Bytes frameOf(Header header, ByteView values) {
  ByteWriter frame;
  // The 2 is for the 16-bit size written before the values: three bytes of values give the
  // header's size plus 5. That size cannot overflow, as the values come from a frame with the same
  // field and are only ever made shorter.
  frame.writeU32(static_cast<std::uint32_t>(Framing::messageHeaderSize + 2 + values.size()));
  frame.writeU32(header.contextId);
  frame.writeU16(header.functionId);
  frame.writeU16(static_cast<std::uint16_t>(values.size()));
  frame.writeBytes(values);
  return frame.take();
}

}  // namespace

Hostility::Hostility(const HostileMode& mode, std::uint64_t connection, HostileCounts& counts,
                     Callback<void(ByteView)> output, Callback<void()> close)
    : rates_(mode.rates),
      values_(mode.seed * 0x9e3779b97f4a7c15 + connection),
      counts_(counts),
      output_(std::move(output)),
      close_(std::move(close)) {
  // A push without a weight of its own counts as 1, here as in `pushArbitrary`; the two must
  // agree, or the pick there would not match the total.
  for (const auto& push : server::arbitraryPushes()) {
    const auto weight = rates_.pushWeights.find(push.name);
    totalWeight_ += weight == rates_.pushWeights.end() ? 1 : weight->second;
  }
}

bool Hostility::admit(const server::Request& request) {
  // A spared request is not noted in `admitted_`, so its reply goes out untouched too.
  if (spared_) return true;
  if (chance(rates_.close)) {
    count("closed");
    // Closing disposes the session, which is still handing over this request, so it waits for the
    // loop.
    EventLoop::current().post({this, [this] {
                                 const CountedApart served;
                                 close_();
                               }});
    return false;
  }
  if (chance(rates_.ignore)) {
    count("ignored");
    return false;
  }
  if (chance(rates_.refuse)) {
    // A reply without a result has no place for a failure code, so such a request is left
    // unanswered and counted so.
    if (!server::repliesWithResult(request.functionId())) {
      count("ignored");
      return false;
    }
    count("refused");
    request.replyCode(refusals[values_.below(refusals.size())]);
    return false;
  }
  admitted_[request.contextId()] = request.functionId();
  return true;
}

void Hostility::send(ByteView frame) {
  ByteReader in(frame);
  in.readU32();
  // Braces evaluate from left to right, so the context id is read before the function id, as the
  // frame has them.
  const Header header{in.readU32(), in.readU16()};
  const ByteView values = in.readBytes(in.readU16());
  const auto admitted = admitted_.find(header.contextId);
  // Pushes go out as they are, and so do the refusals that `admit` itself sends, which it never
  // notes.
  if (header.functionId != Framing::replyFunctionId || admitted == admitted_.end()) {
    return output_(frame);
  }
  const RequestId request = admitted->second;
  admitted_.erase(admitted);

  Bytes reply(values.begin(), values.end());
  // Cutting needs two bytes at least. Once a cut is drawn, shortening is not tried, even if no
  // place to cut is found.
  if (reply.size() > 1 && chance(rates_.cut)) {
    if (const auto end = cutInside(request, reply)) {
      count("cut");
      reply.resize(*end);
    }
  } else if (chance(rates_.shorten)) {
    count("shortened");
    reply = shorten(request, reply);
  }
  Bytes sent = frameOf(header, reply);
  if (!chance(rates_.delay)) return output_(sent);
  count("delayed");
  // From 0 to the longest delay, both included. Later frames do not wait for this one and may
  // overtake it.
  const auto millis = static_cast<std::int64_t>(values_.below(rates_.maxDelayMillis + 1));
  EventLoop::current().setTimeout(millis, {this, [this, sent = std::move(sent)] {
                                             const CountedApart served;
                                             output_(sent);
                                           }});
}

void Hostility::pushArbitrary() {
  // A point along the weights laid end to end. With weights 1, 3 and 1, a pick of 2.5 falls to 1.5
  // and then to -1.5, so the second push is sent. A weight of 0 is never picked.
  double pick = static_cast<double>(values_.below(1 << 20)) / (1 << 20) * totalWeight_;
  for (const auto& push : server::arbitraryPushes()) {
    const auto weight = rates_.pushWeights.find(push.name);
    pick -= weight == rates_.pushWeights.end() ? 1 : weight->second;
    if (pick >= 0) continue;
    count(fmt::format("push {}", push.name));
    push.send(server::Outbox(output_), values_);
    return;
  }
}

void Hostility::start(Callback<bool()> entered, bool spared) {
  spared_ = spared;
  EventLoop::current().setInterval(tickMillis, {this, [this, entered] {
                                                  const CountedApart served;
                                                  if (!entered()) return;
                                                  // Only ticks after the character is there count, so
                                                  // the sparing covers the time before entry and some
                                                  // five seconds after it.
                                                  if (++ticksInside_ == spareTicks) spared_ = false;
                                                  if (!spared_ && chance(rates_.push))
                                                    pushArbitrary();
                                                }});
}

void Hostility::onDispose() {
  output_.reset();
  close_.reset();
  Object::onDispose();
}

Bytes Hostility::shorten(RequestId id, ByteView values) {
  // The reply's values end where a prefix of it reads without error; a long one loses them all.
  const auto decode = getCbArgInfo(id).decode;
  constexpr std::size_t longest = 8192;
  std::size_t total = 0;
  if (values.size() <= longest) total = decode(values).size();
  // Always fewer than the reply has, so at least one value goes. Of three values 0, 1 or 2 are
  // kept, and the loop lengthens the prefix byte by byte until it reads as that many.
  const std::size_t kept = total == 0 ? 0 : values_.below(total);
  std::size_t end = 0;
  while (kept > 0 && end < values.size()) {
    ++end;
    try {
      if (decode(values.first(end)).size() == kept) break;
    } catch (const std::exception&) {
    }
  }
  return Bytes(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(end));
}

std::optional<std::size_t> Hostility::cutInside(RequestId id, ByteView values) {
  // A prefix that reads without error ends between two values: that would be no cut. The first
  // place tried is most often inside a value; a reply whose values all take one byte has no inside.
  const auto decode = getCbArgInfo(id).decode;
  constexpr int tries = 64;
  // The caller makes sure of two bytes or more, as one would leave nothing to draw from or divide
  // by. Places run from 1 to the size less 1 and wrap round: with five bytes, 3 is followed by 4,
  // 1 and 2.
  std::size_t end = 1 + values_.below(values.size() - 1);
  for (int tried = 0; tried < tries; ++tried, end = 1 + end % (values.size() - 1)) {
    try {
      decode(values.first(end));
    } catch (const std::exception&) {
      // Here the exception is the result sought: the prefix ends inside a value.
      return end;
    }
  }
  return std::nullopt;
}

void Hostility::count(std::string_view what) {
  const auto found = counts_.find(what);
  if (found != counts_.end()) {
    ++found->second;
  } else {
    counts_.emplace(what, 1);
  }
}

}  // namespace pelor::sandbox
