#pragma once

#include <string>
#include <vector>

#include "tools/content/source/Arguments.h"

namespace pelor::content {

/// A number that changes over the frames of a clip.
class Track {
 public:
  /// Takes the remaining words: keys such as "0:10 out 50%:-4", or "wave AMPLITUDE" with its
  /// options, which swings about `neutral`. Throws a SourceError.
  static Track read(Arguments& arguments, int clipLength, double neutral);

  /// Before the first key and after the last, the value of that key.
  double at(double frame) const;

 private:
  using Easing = double (*)(double progress);

  struct Key {
    double frame;
    double value;
    /// How the value is approached from the key before.
    Easing easing;
  };

  std::vector<Key> keys_;
  /// A sine wave on top of the keys.
  double amplitude_ = 0;
  double cyclesPerFrame_ = 0;
  double phase_ = 0;
};

/// The two halves of a word such as "12:0.5" or "50%:open".
struct KeyWord {
  /// Throws a SourceError unless the frame lies in the clip or on its end.
  static KeyWord parse(const std::string& word, int clipLength, const Location& where);

  double frame = 0;
  std::string value;
};

}  // namespace pelor::content
