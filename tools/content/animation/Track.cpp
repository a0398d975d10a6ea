/*
 * Parses the words of a track into keys with easings, or into a sine wave, and evaluates the track
 * at any frame. Both kinds share one formula: an interpolated key value plus a swing, which is
 * zero for keyed tracks, while a wave rests on a single key at its neutral value.
 */
#include "tools/content/animation/Track.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>

#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

// Runs from 0 to 1 but passes 1 on the way: at 0.5 it is already about 1.088.
double overshoot(double progress) {
  constexpr double kTension = 1.70158;
  const double left = progress - 1;
  return 1 + left * left * ((kTension + 1) * left + kTension);
}

// With `hold`, progress stays 0, so the value jumps only when the next key's frame is reached.
const std::map<std::string, double (*)(double)> kEasings = {
    {"linear", [](double t) { return t; }},
    {"smooth", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"back", overshoot},
    {"hold", [](double) { return 0.0; }},
};

}  // namespace

Track Track::read(Arguments& arguments, int clipLength, double neutral) {
  Track track;
  Easing easing = kEasings.at("smooth");
  if (arguments.flag("wave")) {
    track.keys_.push_back({0, neutral, easing});
    track.amplitude_ = arguments.number("an amplitude");
    // Counted per clip, so a whole number of cycles ends where it began. The phase is in cycles
    // too: 0.25 starts at the crest.
    track.cyclesPerFrame_ = arguments.numberOption("cycles", 1) / clipLength;
    track.phase_ = arguments.numberOption("phase", 0);
    return track;
  }
  while (const auto word = arguments.optionalWord()) {
    if (kEasings.contains(*word)) {
      // Applies to all later keys until another easing is named.
      easing = kEasings.at(*word);
      continue;
    }
    const KeyWord key = KeyWord::parse(*word, clipLength, arguments.where());
    // Equal frames are allowed and make a jump, as at() uses the later key from that frame on.
    if (!track.keys_.empty() && key.frame < track.keys_.back().frame) {
      arguments.fail(fmt::format("the key '{}' is out of order", *word));
    }
    track.keys_.push_back({key.frame, parseNumber(key.value, arguments.where()), easing});
  }
  if (track.keys_.empty()) arguments.fail("the track has no keys");
  return track;
}

double Track::at(double frame) const {
  const double swing =
      amplitude_ * std::sin(2 * std::numbers::pi * (frame * cyclesPerFrame_ + phase_));
  // Finds the first key after the frame, so the division below never has a zero divisor. For "0:10
  // out 50%:-4" in a clip of 24 frames, frame 6 has progress 0.5, eased to 0.75, which gives -0.5.
  const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
  if (next == keys_.begin()) return next->value + swing;
  const Key& last = *std::prev(next);
  if (next == keys_.end()) return last.value + swing;
  const double progress = (frame - last.frame) / (next->frame - last.frame);
  return std::lerp(last.value, next->value, next->easing(progress)) + swing;
}

KeyWord KeyWord::parse(const std::string& word, int clipLength, const Location& where) {
  const size_t colon = word.find(':');
  if (colon == std::string::npos) {
    throw SourceError(where, fmt::format("'{}' is no key such as 12:0.5", word));
  }
  std::string time = word.substr(0, colon);
  const bool isShare = time.ends_with('%');
  if (isShare) time.pop_back();
  const double number = parseNumber(time, where);
  // 50% of a clip of 24 frames is frame 12; the result may be a fraction.
  const double frame = isShare ? number * clipLength / 100 : number;
  if (frame < 0 || frame > clipLength) {
    throw SourceError(where, fmt::format("the key '{}' lies outside the clip", word));
  }
  return {frame, word.substr(colon + 1)};
}

}  // namespace pelor::content
