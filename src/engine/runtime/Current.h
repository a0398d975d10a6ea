#pragma once

#include <vector>

#include "engine/base/Error.h"

namespace pelor {

/// Makes the newest living instance of a service reachable as `T::current()`.
///
/// `main()` creates each service once; a test creates its own, which stands in until it is
/// destroyed. Create and destroy services on the loop's thread only.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  /// Throws when no instance exists.
  static T& current() {
    if (!hasCurrent()) throw Error("a runtime service is used while none exists");
    return static_cast<T&>(*instances().back());
  }

  static bool hasCurrent() { return !instances().empty(); }

 protected:
  Current() { instances().push_back(this); }
  ~Current() { std::erase(instances(), this); }

 private:
  static std::vector<Current*>& instances() {
    // Never destroyed: destructors of other statics may still ask.
    static auto* all = new std::vector<Current*>;
    return *all;
  }
};

}  // namespace pelor
