/*
 * Computes the samples of a `Recipe`. Each note is generated by an oscillator, filtered, shaped by
 * an envelope and added to one shared mix that grows as needed. Reverberation, loop folding and
 * the level limit then work on the finished mix, in that order. One random generator with a fixed
 * seed serves all notes, which keeps the result repeatable but makes noise depend on the order of
 * the notes.
 */
#include "tools/content/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace pelor::content {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5.5;
/// A note has died away once it has fallen by e to this power (40 dB).
constexpr double kDecayExponent = 4.6;
constexpr double kReverbTail = 1.5;
constexpr float kLoudest = 0.9f;

size_t sampleCount(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// A one-pole low-pass filter.
class Smoother {
 public:
  // Moves the level part of the way towards the input. For a positive cutoff that part lies
  // between 0 and 1, so the level can't overshoot. The cutoff is passed with each sample because
  // it may glide.
  double next(double input, double cutoff) {
    const double step = kTurn * cutoff / kSampleRate;
    return level_ += (input - level_) * step / (step + 1);
  }

 private:
  double level_ = 0;
};

/// A plucked string: six harmonics, of which the higher fade sooner.
double pluck(double phase, double time) {
  // Each harmonic is this much weaker than the one before: at time 0 the strengths start 0.6,
  // 0.45, 0.3375.
  const double brightness = 0.75 * std::exp(-3 * time);
  double sum = 0;
  double strength = 0.6;
  for (int harmonic = 1; harmonic <= 6; ++harmonic, strength *= brightness) {
    sum += strength * std::sin(kTurn * phase * harmonic);
  }
  return sum;
}

/// Frequency modulation at an inharmonic ratio, mellowing with time.
double bell(double phase, double time) {
  return std::sin(kTurn * phase + 1.6 * std::exp(-5 * time) * std::sin(kTurn * phase * 3.5));
}

/// `phase` counts cycles since the start of the note.
double oscillate(Wave wave, double phase, double time, std::minstd_rand& noise) {
  const double fraction = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTurn * phase);
    case Wave::Triangle:
      // Falls from 1 at the start of a cycle to -1 in the middle, then climbs back.
      return 4 * std::abs(fraction - 0.5) - 1;
    case Wave::Square:
      return fraction < 0.5 ? 1 : -1;
    case Wave::Saw:
      return 2 * fraction - 1;
    case Wave::Noise:
      return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    case Wave::Pluck:
      return pluck(phase, time);
    case Wave::Bell:
      return bell(phase, time);
  }
  return 0;
}

double envelope(const Voice& voice, const Note& note, double time) {
  double level = voice.gain;
  // With an attack of 0 this is never true, which also avoids the division by zero.
  if (time < voice.attack) level *= time / voice.attack;
  if (voice.decay > 0) level *= std::exp(-kDecayExponent * time / voice.decay);
  // Fades in a straight line after the note's length: with a release of 0.03, half the level is
  // left 0.015 seconds later.
  if (time > note.length) level *= std::max(0.0, 1 - (time - note.length) / voice.release);
  return level;
}

void addNote(Samples& mix, const Voice& voice, const Note& note, std::minstd_rand& noise) {
  const size_t first = sampleCount(note.start);
  const size_t count = sampleCount(note.length + voice.release);
  mix.resize(std::max(mix.size(), first + count));
  // Two stages in a row cut more steeply than one. The filters are local, so no note inherits the
  // state of another.
  Smoother lowPass[2];
  Smoother rumble;
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Reaches the full factor at the end of the note and holds it through the release. A glide of
    // 2 stands at about 1.41 halfway.
    const double glide = std::pow(voice.glide, std::min(1.0, time / note.length));
    const double vibrato = std::exp2(voice.vibrato * std::sin(kTurn * kVibratoRate * time) / 12);
    double sample = oscillate(voice.wave, phase, time, noise);
    // Phase is summed sample by sample because the pitch changes; multiplying the time by the
    // current pitch would make the wave jump.
    phase += note.pitch * glide * vibrato / kSampleRate;
    if (voice.lowPass > 0) {
      for (Smoother& stage : lowPass) sample = stage.next(sample, voice.lowPass * glide);
    }
    // What the low-pass filter lets through is subtracted, which leaves the high part.
    if (voice.highPass > 0) sample -= rumble.next(sample, voice.highPass);
    mix[first + i] += static_cast<float>(sample * envelope(voice, note, time));
  }
}

/// A bank of damped echoes whose delays share no factor.
void addReverb(Samples& mix, double share) {
  constexpr size_t kDelays[] = {1187, 1361, 1553, 1747, 1949, 2153};
  constexpr double kFeedback = 0.82;
  constexpr double kDamping = 3500;
  // Makes room for the echoes to ring on after the last note.
  mix.resize(mix.size() + sampleCount(kReverbTail));
  // The echoes are fed from this copy, so one delay line doesn't pick up what another has added to
  // the mix.
  const Samples dry = mix;
  for (const size_t delay : kDelays) {
    std::vector<double> line(delay);
    Smoother damper;
    for (size_t i = 0; i < mix.size(); ++i) {
      // Holds what was stored `delay` samples ago, so it must be read before it is overwritten.
      // The feedback is below 1, which makes the echoes die away.
      double& slot = line[i % delay];
      mix[i] += static_cast<float>(slot * share * 2 / std::size(kDelays));
      slot = dry[i] + kFeedback * damper.next(slot, kDamping);
    }
  }
}

// With a length of 100, sample 230 is added to sample 30. A mix shorter than the loop is filled up
// with silence. The length must not be 0.
void foldIntoLoop(Samples& mix, size_t length) {
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void avoidClipping(Samples& mix) {
  // Starting at the limit leaves quieter sounds unchanged, while a peak of 1.8 halves every
  // sample.
  float peak = kLoudest;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  for (float& sample : mix) sample *= kLoudest / peak;
}

}  // namespace

std::vector<float> synthesise(const Recipe& recipe) {
  Samples mix;
  std::minstd_rand noise;
  for (const Voice& voice : recipe.voices) {
    for (const Note& note : voice.notes) addNote(mix, voice, note, noise);
  }
  if (recipe.reverb > 0) addReverb(mix, recipe.reverb);
  // Folding follows the reverberation so that its tail also wraps into the start. The condition
  // ensures a loop of at least one sample.
  if (recipe.loopLength * kSampleRate >= 1) foldIntoLoop(mix, sampleCount(recipe.loopLength));
  avoidClipping(mix);
  return mix;
}

}  // namespace pelor::content
