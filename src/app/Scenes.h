#pragma once

namespace pelor {

/// Gives the scene director the factories of the scenes that live in features above it.
void provideScenes();

}  // namespace pelor
