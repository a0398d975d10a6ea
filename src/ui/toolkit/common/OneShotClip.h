#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace pelor {

class MovieClip;

/// A clip that plays once on the main juggler, from when its pack has arrived, and then disposes
/// itself and calls `done`. It takes no touches.
Ref<MovieClip> playOnce(const std::string& pack, const std::string& clipName,
                        Callback<void()> done = {});

}  // namespace pelor
