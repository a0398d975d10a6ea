#pragma once

#include <vector>

namespace pelor {

class Juggler;

/// Something that jugglers can advance. A class derives from this beside `Object` or a subclass.
class Animatable {
 public:
  Animatable(const Animatable&) = delete;
  Animatable& operator=(const Animatable&) = delete;
  virtual ~Animatable() = default;

  /// Called once a tick, also when no time has passed.
  virtual void advanceTime(double seconds) = 0;

  /// Makes every juggler that holds the object drop it. That may release the object's last `Ref`,
  /// except inside a tick, during which the juggler keeps one.
  void leaveJugglers();
  bool isOnJuggler() const { return !jugglers_.empty(); }

 protected:
  Animatable() = default;

 private:
  friend class Juggler;

  std::vector<Juggler*> jugglers_;
};

}  // namespace pelor
