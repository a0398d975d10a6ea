#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Ref.h"
#include "engine/base/WireInt.h"
#include "game/data/EntityId.h"
#include "game/data/Int64.h"
#include "tools/protocol/ArbitraryPushes.h"
#include "tools/protocol/ValueWriters.h"

namespace pelor::server {

/// Makes up values for a hostile server: extreme and negative numbers, doubles that are not a
/// number, infinite, huge, tiny or negative zero, ids that name nothing, empty, long and odd texts,
/// absent records, and empty or long lists. The same seed makes the same values on the same build.
/// Texts are valid UTF-8 and hold no placeholder such as `{0}`, and lists stay within what one
/// message holds.
class ArbitraryValues {
 public:
  explicit ArbitraryValues(std::uint64_t seed) : random_(seed) {}

  /// A number below `count`, which must be positive.
  std::uint64_t below(std::uint64_t count) { return random_() % count; }
  /// True with the probability `rate`.
  bool chance(double rate) { return static_cast<double>(random_() >> 11) * 0x1p-53 < rate; }

  void fill(int& value);
  void fill(WireInt& value) {
    int plain = 0;
    fill(plain);
    value = plain;
  }
  void fill(bool& value) { value = chance(0.5); }
  void fill(double& value);
  void fill(std::string& text);
  void fill(EntityId& id) { id = EntityId(wide()); }
  void fill(Int64& value) { value = Int64(wide()); }

  template <class Record>
  void fill(Ref<Record>& record) {
    record = chance(0.1) ? Ref<Record>() : make<Record>();
    const Deeper deeper(depth_);
    if (record) fillFields(*this, *record);
  }

  template <class Element>
  void fill(std::vector<Element>& list) {
    list = std::vector<Element>(count());
    const Deeper deeper(depth_);
    for (auto& element : list) fill(element);
  }

  /// An absent list ends its message, so the values after it are left out.
  template <class List>
  void fill(std::optional<List>& list) {
    if (chance(0.1)) return list.reset();
    fill(list.emplace());
  }

  /// From 0 on, each level makes lists and texts smaller, for a message that came out too large
  /// for the wire.
  void setSmaller(int level) { smaller_ = level; }

 private:
  struct Deeper {
    explicit Deeper(int& depth) : depth_(depth) { ++depth_; }
    ~Deeper() { --depth_; }
    Deeper(const Deeper&) = delete;
    Deeper& operator=(const Deeper&) = delete;

   private:
    int& depth_;
  };

  std::uint64_t wide();
  std::size_t count();

  std::mt19937_64 random_;
  int depth_ = 0;
  int smaller_ = 0;
};

/// Sends the push `id` with arbitrary values of the types `Ts`. One that comes out too large for
/// a message is made again, smaller.
template <PushId id, class... Ts>
void sendArbitrary(const Outbox& outbox, ArbitraryValues& values) {
  for (int tries = 0;; ++tries) {
    values.setSmaller(tries);
    std::tuple<Ts...> made;
    std::apply([&](auto&... each) { (values.fill(each), ...); }, made);
    const Bytes block = std::apply([](const auto&... each) { return encodeValues(each...); }, made);
    values.setSmaller(0);
    if (block.size() <= UINT16_MAX) return outbox.push(id, block);
    if (tries == 3) throw Error("an arbitrary push {} came out too large", static_cast<int>(id));
  }
}

}  // namespace pelor::server
