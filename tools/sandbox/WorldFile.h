#pragma once

#include "engine/base/Bytes.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {

struct World;

/// The layout of what `encodeWorld` writes. It goes up with each change to what the world keeps;
/// the fields of the records are told apart without it.
inline constexpr int worldFileVersion = 42;

/// The world and the passport's accounts, as the sandbox keeps them from one start to the next:
/// every character and what the features keep, the records of its day among them, and how far the
/// server's clock runs ahead. The fight under way and the times in the timetable are left out: a
/// client that enters again sets them up anew, as after a reconnect. `version` writes the layout
/// of an older version that is still read, as a file that the sandbox wrote before would be; it
/// throws `Error` for any other.
Bytes encodeWorld(const World& world, const Passport::Accounts& accounts,
                  int version = worldFileVersion);

/// Reads what `encodeWorld` wrote into a world in which nobody has entered yet, and gives the
/// accounts; it also reads a file of version 13, which kept no records of the day and no
/// achievements, one of 14, which kept no recharge offers, one of 15, which kept no timed events,
/// one of 16, which kept no character's limited gamble or box gacha, one of 17, which kept no
/// offer of the investment fund: what it did not keep begins afresh; and one of 18 or before, whose
/// townsfolk held the arena's ranks in another order: they go back to their ranks, and a player on
/// one of them steps down to the robot's rank below; and one of 26 or before, whose veterans an
/// older sample made: each gains what the sample's veteran has since (`catchUpVeteran`); and one of
/// 28 or before, whose veterans had gathered no hero's soul stones: each gains Hesk's
/// (`gatherVeteransSoulStones`); and one of 30 or before, which kept no monthly sign-in count: a
/// last sign-in in the month counted counts as one. Throws
/// `Error` for bytes of another version or layout, or that are damaged, and then leaves the world
/// as it was.
Passport::Accounts decodeWorld(ByteView bytes, World& world);

}  // namespace pelor::sandbox
