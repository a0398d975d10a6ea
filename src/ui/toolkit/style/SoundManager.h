#pragma once

namespace pelor::SoundManager {

/// The one switch for all sound. Despite its name, **true means silent**: it mirrors the player's
/// flag "sound off" as the server keeps it.
bool soundEnabled();
void setSoundEnabled(bool silenced);

/// The volume while the switch is on; 0 at first.
void setGlobalSoundVolume(double volume);

}  // namespace pelor::SoundManager
