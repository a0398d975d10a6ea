#pragma once

#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class GameButton;
class TextInput;

/// The amount chooser: minus, a number to type, plus, and MAX or MIN. Holding a step repeats it.
///
/// Only the upper bound is enforced. MIN gives 0, and the player can type 0 or less, so check
/// `current` before acting on it.
///
/// Events: `GameEvent::ADDNUMBERCHENG`, with the number.
class NumberSelectePane : public SpritePane {
 public:
  NumberSelectePane(int min, int max);
  ~NumberSelectePane() override;

  /// A text that is not a whole number counts as 0.
  int current() const;
  void setCurrent(int number);
  int max() const { return max_; }

 protected:
  void onCreate() override;

 private:
  void addStepButton(double x, const char* label, int direction);
  void addInput();
  void step(int direction);
  void onTextChange();

  int min_;
  int max_;
  Ref<TextInput> input_;
  Ref<GameButton> extremeButton_;
  Ticker repeat_;
};

}  // namespace pelor
