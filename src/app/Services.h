#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class NativeExtensions;

/// Reads "settings.txt", and fills the slots of `Global` that last for the whole run.
void startServices(Ref<NativeExtensions> extensions);

/// Disposes them and the model, and leaves all state as it is at launch.
void stopServices();

}  // namespace pelor
