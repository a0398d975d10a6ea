#pragma once

namespace pelor::sim {

class Creature;
class ProxyBuffDB;
struct ProxyBuffEffect;

/// What one effect does to HP and MP at a tick of its buff. Most effects do nothing.
void applyTickEffect(Creature& owner, ProxyBuffDB& buff, const ProxyBuffEffect& effect);

}  // namespace pelor::sim
