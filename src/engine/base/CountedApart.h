#pragma once

#include <cstddef>

namespace pelor {

/// While one lives, the objects that this thread makes are counted apart from the others, wherever
/// they go: the world of a server that serves from the same thread, say, which a count of what a
/// client keeps should leave out. Scopes nest.
class CountedApart {
 public:
  CountedApart();
  ~CountedApart();
  CountedApart(const CountedApart&) = delete;
  CountedApart& operator=(const CountedApart&) = delete;

  /// How many of this thread's objects in memory were made under one; `Object::liveCount` counts
  /// them too.
  static std::size_t liveCount();
};

}  // namespace pelor
