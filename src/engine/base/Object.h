#pragma once

#include <cstddef>
#include <cstdint>

namespace pelor {

class Object;

namespace detail {

/// What the weak handles of one object share. It outlives the object.
struct WeakLink {
  Object* object;
  std::uint32_t holders;
};

class StrongHold;
class WeakHold;
struct Maker;

}  // namespace detail

/// The base of everything that lives in a `Ref`: display objects, managers and records.
///
/// Create one with `make<T>()`. Its memory goes with the last `Ref`; `dispose()` ends its working
/// life earlier. An object belongs to one thread: the counts are not atomic.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Makes the object inert, at once: its weakly bound callbacks no longer run, and it lets go of
  /// what it holds. Harmless to repeat, and safe inside the object's own handlers.
  void dispose();
  bool isDisposed() const { return disposed_; }

  /// How many objects this thread has in memory, for finding leaks.
  static std::size_t liveCount();

 protected:
  /// The second phase of construction, run by `make`. Virtual calls and binding belong here.
  virtual void onCreate() {}

  /// Lets go of children, listeners and stored callbacks. Runs at most once, and not at all for an
  /// object that simply loses its last `Ref`. An override ends by calling its base.
  virtual void onDispose() {}

 private:
  friend class detail::StrongHold;
  friend class detail::WeakHold;
  friend struct detail::Maker;

  void destroy();
  void cutWeakLink();

  detail::WeakLink* weakLink_ = nullptr;
  std::uint32_t references_ = 1;  // The first one is handed to the `Ref` that `make` returns.
  bool disposed_ = false;
};

}  // namespace pelor
