#pragma once

#include <string>
#include <vector>

#include "tools/content/source/Outline.h"

namespace pelor::content {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck, Bell };

/// Times are seconds and pitches hertz, here and in Voice.
struct Note {
  double start = 0;
  double length = 0;
  double pitch = 0;
};

/// One instrument and what it plays.
struct Voice {
  Wave wave = Wave::Sine;
  double gain = 0;
  /// The factor by which the pitch has changed at the end of a note.
  double glide = 1;
  /// The depth of the vibrato in semitones.
  double vibrato = 0;
  double attack = 0;
  /// The time in which a note dies away; 0 holds it.
  double decay = 0;
  double release = 0;
  /// Filter frequencies; 0 is no filter. The low-pass one follows the glide.
  double lowPass = 0;
  double highPass = 0;
  std::vector<Note> notes;
};

/// How a sound is synthesised.
struct Recipe {
  std::string name;
  /// The share of the reverberation, from 0 to 1.
  double reverb = 0;
  /// The length of a seamless loop, into whose start the last notes ring on; 0 for an effect.
  double loopLength = 0;
  std::vector<Voice> voices;
};

/// Reads a `sound` statement. Throws a SourceError.
Recipe readRecipe(const Statement& sound);

}  // namespace pelor::content
