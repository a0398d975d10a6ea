#pragma once

#include <map>

namespace pelor::sandbox {

/// A character's achievements as the server counts them: the progress of each one not yet
/// claimed, by id. Claimed ones leave it.
struct AchievementBook {
  std::map<int, int> progress;
  /// Whether the achievements of the first entry have been set. Not kept in the file: a new start
  /// counts them again.
  bool started = false;
};

}  // namespace pelor::sandbox
