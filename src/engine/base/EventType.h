#pragma once

#include <cstdint>
#include <string_view>

namespace pelor {

/// The name of an event. Equal names are one type, and comparing two costs one instruction.
class EventType {
 public:
  consteval EventType(const char* name) : EventType(std::string_view(name)) {}

  /// The type of a name that is only known at run time. The name is kept until the process ends.
  static EventType named(std::string_view name);

  constexpr std::string_view name() const { return name_; }
  constexpr std::uint64_t hash() const { return hash_; }
  constexpr bool operator==(const EventType& other) const { return hash_ == other.hash_; }

 private:
  constexpr explicit EventType(std::string_view name) : name_(name) {
    constexpr std::uint64_t fnvPrime = 0x100000001b3;
    for (const char c : name) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * fnvPrime;
  }

  std::string_view name_;
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace pelor
