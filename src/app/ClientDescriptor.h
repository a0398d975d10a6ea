#pragma once

#include "engine/runtime/Application.h"

namespace pelor {

/// Who this program is, to the servers and in the names of its folders.
ApplicationDescriptor clientDescriptor();

}  // namespace pelor
