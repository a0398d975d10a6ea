#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/EntityId.h"
#include "game/data/Int64.h"
#include "game/records/ObjBase.h"

namespace pelor {

/// The values of one message on their way from a typed sender or decoder to a typed receiver.
/// There may be fewer than the message declares.
class RpcValues {
 public:
  RpcValues();
  RpcValues(RpcValues&&) noexcept;
  RpcValues& operator=(RpcValues&&) noexcept;
  ~RpcValues();

  template <class... Ts>
  static RpcValues of(const Ts&... values) {
    RpcValues all;
    all.reserve(sizeof...(Ts));
    (all.add(values), ...);
    return all;
  }

  std::size_t size() const { return values_.size(); }
  void reserve(std::size_t count);
  void add(std::any value);

  /// A value that the message left out is 0, empty or absent. Throws if T is not its type.
  template <class T>
  const T& get(std::size_t index) const {
    static const T missing{};
    return index < size() ? std::any_cast<const T&>(values_[index]) : missing;
  }

  /// Whether there is an integer `value` at `index`, as a reply or a push carries it.
  bool holds(std::size_t index, int value) const;

 private:
  std::vector<std::any> values_;
};

}  // namespace pelor
