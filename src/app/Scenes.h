#pragma once

namespace pelor {

/// Gives the scene director and the scenes the factories of what lives in features above them: the
/// hall scene and its overlay.
void provideScenes();

}  // namespace pelor
