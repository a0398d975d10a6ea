#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace pelor::Common {

/// Calls `function` once, after `seconds` of frame time. Disposing the result cancels the call.
Ref<Object> delayCallFunction(Callback<void()> function, double seconds);

/// The version as players see it.
std::string getCurrentApplicationVersion();

}  // namespace pelor::Common
