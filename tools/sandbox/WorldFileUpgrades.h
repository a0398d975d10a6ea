#pragma once

namespace pelor::sandbox {

struct World;

/// Sets right what a world file of an older `version` kept otherwise than the sandbox keeps it now,
/// in a world just read from it: the monthly sign-in's count, the limited gamble's points, the
/// week's sale, the homecoming whose rewards were taken, and the veterans that an older sample
/// made. A world of the current version is left as it is.
void upgradeOlderWorld(World& world, int version);

}  // namespace pelor::sandbox
