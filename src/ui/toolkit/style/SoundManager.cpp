/*
 * Holds one switch and one volume for all callers: a volume set while the switch is off is only
 * stored, and reaches the mixer at the next setSoundEnabled(true).
 */
#include "ui/toolkit/style/SoundManager.h"

#include "engine/runtime/audio/SoundMixer.h"

namespace pelor::SoundManager {
namespace {

bool isSwitchedOn = true;
double soundVol = 0;

}  // namespace

bool soundEnabled() {
  return isSwitchedOn;
}

void setSoundEnabled(bool silenced) {
  isSwitchedOn = silenced;
  SoundMixer::current().setMasterVolume(silenced ? soundVol : 1);
}

void setGlobalSoundVolume(double volume) {
  soundVol = volume;
  if (isSwitchedOn) SoundMixer::current().setMasterVolume(volume);
}

}  // namespace pelor::SoundManager
