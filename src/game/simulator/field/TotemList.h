#pragma once

#include <map>

#include "engine/base/Ref.h"

namespace pelor::sim {

class Creature;
class ProxyCombatManager;
class ProxyTotem;

/// The totems that stand on the field.
class TotemList {
 public:
  explicit TotemList(ProxyCombatManager& combat) : combat_(combat) {}

  /// Places a `ProxyTotem` and announces it.
  void addTotem(int dataId, Creature& caster, int level, int effectTarget);
  /// Takes a totem away and announces that. An unknown id does nothing.
  void removeTotem(int id);
  /// Takes all totems away without a word.
  void cleanup();

 private:
  ProxyCombatManager& combat_;
  std::map<int, Ref<ProxyTotem>> totems_;  // By id.
};

}  // namespace pelor::sim
