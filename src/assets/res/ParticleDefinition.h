#pragma once

#include <string_view>

#include "engine/base/Object.h"
#include "engine/display/particles/ParticleConfig.h"

namespace pelor {

/// A PEX file as the cache keeps it.
struct ParticleDefinition : Object {
  /// Throws unless `pex` is a sound definition.
  explicit ParticleDefinition(std::string_view pex) : config(ParticleConfig::fromPex(pex)) {}

  const ParticleConfig config;
};

}  // namespace pelor
