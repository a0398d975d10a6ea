/*
 * Turns a `sound` statement into a `Recipe` for the synthesiser. `readRecipe` takes the settings
 * of the whole sound and derives the length of a beat, which `readVoice` needs to turn each
 * child's beats into seconds. A voice gets either a single note or a melody from its child lines,
 * and both go through `addNote`, which enforces the time limits. Options are taken one by one, so
 * `finish` can refuse any that remain.
 */
#include "tools/content/sound/Recipe.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "tools/content/source/Arguments.h"
#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

constexpr double kLowestPitch = 16;
constexpr double kHighestPitch = 15000;
constexpr double kLongestSound = 600;

Wave readWave(Arguments& arguments) {
  static const std::map<std::string, Wave> kWaves = {
      {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
      {"saw", Wave::Saw},   {"noise", Wave::Noise},       {"pluck", Wave::Pluck},
      {"bell", Wave::Bell}};
  const std::string name = arguments.word("a wave");
  if (!kWaves.contains(name)) arguments.fail(fmt::format("unknown wave '{}'", name));
  return kWaves.at(name);
}

/// A note name such as "A4", "C#5" or "Bb3".
double pitchOfNote(std::string_view name, const Location& where) {
  // A letter's position is its distance from C in semitones, with blanks for the black keys: C is
  // 0, E is 4, F is 5 and B is 11.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr double kConcertPitch = 440;
  // A4 counted in semitones from C0, which is 57.
  constexpr int kConcertSemitone = 4 * 12 + 9;
  const size_t letter = name.size() < 2 ? std::string_view::npos : kScale.find(name[0]);
  if (letter == std::string_view::npos) {
    throw SourceError(where, fmt::format("'{}' is neither a note nor a frequency", name));
  }
  // The octave starts after the accidental, if there is one. "Bb3" gives 3 * 12 + 11 - 1 = 46,
  // which is 11 semitones below A4, or about 233 Hz.
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const int octave = parseInteger(name.substr(accidental == 0 ? 1 : 2), where);
  const double semitone = octave * 12.0 + static_cast<int>(letter) + accidental;
  return kConcertPitch * std::exp2((semitone - kConcertSemitone) / 12);
}

double parsePitch(std::string_view text, const Location& where) {
  // A plain number is taken as hertz; anything else has to be a note name. The range check covers
  // both.
  const auto hertz = tryNumber(text);
  const double pitch = hertz ? *hertz : pitchOfNote(text, where);
  if (pitch < kLowestPitch || pitch > kHighestPitch) {
    throw SourceError(where, fmt::format("the pitch '{}' cannot be heard", text));
  }
  return pitch;
}

// The limit applies to the end of the note as written; its release may ring on beyond that.
void addNote(Voice& voice, const Note& note, const Location& where) {
  if (note.start < 0 || note.length <= 0 || note.start + note.length > kLongestSound) {
    throw SourceError(where, "a note needs a length and must lie in the first ten minutes");
  }
  voice.notes.push_back(note);
}

/// Reads words such as "C4", "E4:2", "C4+E4+G4:4" and the rest "-", one after the other.
void readMelody(const std::vector<Statement>& lines, double time, double step, Voice& voice) {
  for (const Statement& line : lines) {
    for (const std::string& word : splitWords(line.text)) {
      // Bar lines are for the reader and take no time.
      if (word == "|") continue;
      const std::vector<std::string> parts = split(word, ':');
      const double length = step * (parts.size() > 1 ? parseNumber(parts[1], line.where) : 1);
      // The notes of a chord share start and length. A rest adds no note, but time still moves on:
      // with a step of 0.5, "C4 E4:2 -" starts notes at 0 and 0.5, rests from 1.5 and ends at 2.
      for (const std::string& pitch : split(parts[0], '+')) {
        if (pitch != "-") addNote(voice, {time, length, parsePitch(pitch, line.where)}, line.where);
      }
      time += length;
    }
  }
}

Voice readVoice(const Statement& play, double beat) {
  Arguments arguments(play);
  if (arguments.keyword() != "play") arguments.fail("expected 'play'");
  Voice voice;
  voice.wave = readWave(arguments);
  voice.gain = arguments.numberOption("gain", 0.3);
  voice.glide = arguments.numberOption("glide", 1);
  voice.vibrato = arguments.numberOption("vibrato", 0);
  voice.attack = arguments.numberOption("attack", 0.003);
  voice.decay = arguments.numberOption("decay", 0);
  voice.release = arguments.numberOption("release", 0.03);
  voice.lowPass = arguments.numberOption("lowpass", 0);
  voice.highPass = arguments.numberOption("highpass", 0);
  // The synthesiser divides by the release and raises the glide to fractional powers.
  if (voice.glide <= 0 || voice.release <= 0) arguments.fail("glide and release must be above 0");

  // `at` and `length` are in beats, while attack, decay and release are already seconds. In a
  // melody, `length` is the step of a word without a factor of its own.
  const double start = arguments.numberOption("at", 0) * beat;
  const double length = arguments.numberOption("length", 1) * beat;
  if (play.children.empty()) {
    // `pitch` is taken only here, so giving it together with a melody makes `finish` fail.
    const double pitch = parsePitch(arguments.option("pitch").value_or("A4"), play.where);
    addNote(voice, {start, length, pitch}, play.where);
  }
  readMelody(play.children, start, length, voice);
  arguments.finish();
  return voice;
}

}  // namespace

Recipe readRecipe(const Statement& sound) {
  Arguments arguments(sound);
  if (arguments.keyword() != "sound") arguments.fail("expected 'sound'");
  Recipe recipe;
  recipe.name = arguments.word("a name");
  const double tempo = arguments.numberOption("tempo", 60);
  if (tempo <= 0) arguments.fail("the tempo must be above 0");
  // Seconds per beat: a tempo of 120 gives 0.5, and the default of 60 makes beats and seconds the
  // same.
  const double beat = 60 / tempo;
  recipe.reverb = arguments.numberOption("reverb", 0);
  recipe.loopLength = arguments.numberOption("loop", 0) * beat;
  arguments.finish();
  if (sound.children.empty()) arguments.fail("the sound plays nothing");
  for (const Statement& play : sound.children) recipe.voices.push_back(readVoice(play, beat));
  return recipe;
}

}  // namespace pelor::content
