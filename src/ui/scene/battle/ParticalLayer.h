#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {

class SpellMissile;

/// An effect layer of the battle scene, above or under the units. Beside its clips and particle
/// systems it keeps the missiles launched into it that have not yet arrived. Disposing it takes
/// its children off their jugglers and disposes them and its missiles.
class ParticalLayer : public Sprite {
 public:
  /// The missile puts its body into this layer.
  void addSpellMissile(const Ref<SpellMissile>& sm);
  /// Takes it out of the list, when there, and disposes it.
  void removeSpellMissile(const Ref<SpellMissile>& sm);
  const std::vector<Ref<SpellMissile>>& missileList() const { return _missileList; }

 protected:
  void onDispose() override;

 private:
  std::vector<Ref<SpellMissile>> _missileList;
};

}  // namespace pelor
