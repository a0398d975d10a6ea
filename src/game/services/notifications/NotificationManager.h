#pragma once

#include "engine/base/Ref.h"

namespace pelor {

/// Schedules the device's reminders while the game is in the background: power refilled, the noon
/// and evening power, spell points refilled, and the guild dungeon's sign-in and fight.
///
/// It holds no state: each call reads the player anew. Local times are in the device's time zone;
/// power and spell-point times are the server's seconds.
class NotificationManager : public Object {
 public:
  /// Replaces what was scheduled before with the reminders due now. Does nothing at all before
  /// there is a player, not even clear.
  void setNotifications();
  void clearNotifications();
};

}  // namespace pelor
