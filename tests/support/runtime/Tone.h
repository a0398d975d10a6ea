#pragma once

#include "engine/base/Bytes.h"

namespace pelor::test {

/// A steady tone of exactly the given length, as a mono MP3 file.
Bytes toneMp3(int durationMillis);

}  // namespace pelor::test
