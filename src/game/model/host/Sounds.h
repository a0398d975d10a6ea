#pragma once

#include <string>

namespace pelor {

/// What the model needs of the audio: `Global::sounds`.
class Sounds {
 public:
  virtual void playSound(const std::string& path) = 0;
  /// Hands the player's sound flag to the sound switch. Despite the name, true means silence.
  virtual void setSoundEnabled(bool flag) = 0;

 protected:
  ~Sounds() = default;
};

}  // namespace pelor
