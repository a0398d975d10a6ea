#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pelor {

class ByteReader;
class ByteWriter;

/// The id of a player, guild or other entity of the server.
/// `Empty` is a value that the server sends; an id that is absent is a `std::optional`.
class EntityId {
 public:
  static const EntityId Empty;

  constexpr EntityId() = default;
  constexpr explicit EntityId(std::uint64_t value) : value_(value) {}

  /// Reads any text: its last eight characters are the low word and the rest the high word, each
  /// up to the first character that is not a hexadecimal digit.
  static EntityId get(std::string_view text);

  static EntityId deserialize(ByteReader& input);
  void serialize(ByteWriter& output) const;

  constexpr std::uint64_t value() const { return value_; }
  constexpr bool isEmpty() const { return value_ == 0; }
  /// The server that owns the entity; 0 if the id names none.
  constexpr int serverId() const { return static_cast<int>(value_ >> (64 - serverBits)); }

  /// Lower-case hexadecimal without leading zeros.
  std::string idString() const;
  std::string toString() const { return idString(); }

  constexpr auto operator<=>(const EntityId&) const = default;

 private:
  static constexpr int serverBits = 10;

  std::uint64_t value_ = 0;
};

inline constexpr EntityId EntityId::Empty{};

}  // namespace pelor

template <>
struct std::hash<pelor::EntityId> {
  std::size_t operator()(pelor::EntityId id) const { return hash<std::uint64_t>()(id.value()); }
};
