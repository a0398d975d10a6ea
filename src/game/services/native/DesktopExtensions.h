#pragma once

#include "engine/base/Ref.h"

namespace pelor {

class NativeExtensions;

/// What a desktop has in place of a phone's extensions: a visitor account kept on the device, with
/// the one that it last replaced, and a stored random device id. It declines social logins and
/// bindings, and has no store, notifications, ads or installer.
Ref<NativeExtensions> makeDesktopExtensions();

}  // namespace pelor
