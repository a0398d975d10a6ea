#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {

class GameLabel;

/// A toast: a line of markup, or a few, that rises from the middle of the screen, stays long enough
/// to be read (a second for a word or two, 3 s for a sentence of fifteen words) and fades. It
/// starts on entering the stage, and disposes itself.
class TextPopupPane : public Sprite {
 public:
  TextPopupPane(std::string text, Rgb color);

  void setColor(Rgb color);
  /// The colour of its words: red tells of a refusal or an error.
  Rgb color() const;
  /// Moves the box sideways so that its middle stands at `x` of the screen, as near as the
  /// screen's edges let it; it is made standing in the screen's middle.
  void centreAt(double x);
  /// Before it is shown in place of a toast still on the screen: it stands risen and whole at
  /// once, for the same time in all, so that toasts coming faster than a fade-in stay readable.
  void takeOver() { takesOver_ = true; }

 protected:
  void onCreate() override;
  void onAddedToStage() override;

 private:
  void fadeOut(double longer);

  Ref<GameLabel> text_;
  double hold_ = 0;
  bool takesOver_ = false;
};

}  // namespace pelor
