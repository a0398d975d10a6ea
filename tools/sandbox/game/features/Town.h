#pragma once

namespace pelor::sandbox {

/// A character's part in the harvest festival, whose pumpkin basket comes once a day.
struct Festival {
  /// The server's day on which the basket was last collected; none before.
  int basketDay = -1;
};

}  // namespace pelor::sandbox
