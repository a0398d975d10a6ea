/*
 * Ties missiles to the layer they fly in: adding one hands it the layer, and removing it or
 * disposing the layer ends it.
 */
#include "ui/scene/battle/ParticalLayer.h"

#include <algorithm>

#include "engine/display/Animatable.h"
#include "ui/scene/battle/SpellMissile.h"

namespace pelor {

void ParticalLayer::addSpellMissile(const Ref<SpellMissile>& sm) {
  if (!sm || isDisposed()) return;
  // A missile whose effect is still loading adds its body to the layer later.
  sm->setParticalLayer(Ref<Sprite>(this));
  _missileList.push_back(sm);
}

void ParticalLayer::removeSpellMissile(const Ref<SpellMissile>& sm) {
  if (!sm) return;
  const auto found = std::find(_missileList.begin(), _missileList.end(), sm);
  if (found != _missileList.end()) _missileList.erase(found);
  sm->dispose();
}

// The list is emptied before the missiles are disposed, so a removal made meanwhile cannot disturb
// the loop.
void ParticalLayer::onDispose() {
  for (const auto& child : children()) {
    if (auto* animatable = dynamic_cast<Animatable*>(child.get())) animatable->leaveJugglers();
  }
  // Missiles first: their bodies are children, which go next.
  for (const auto& missile : std::exchange(_missileList, {})) missile->dispose();
  Sprite::onDispose();
}

}  // namespace pelor
