#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {

class GameLabel;

/// A toast: a line of markup, or a few, that rises from the middle of the screen, stays a second
/// and fades. It starts on entering the stage, and disposes itself.
class TextPopupPane : public Sprite {
 public:
  TextPopupPane(std::string text, Rgb color);

  void setColor(Rgb color);

 protected:
  void onCreate() override;
  void onAddedToStage() override;

 private:
  void fadeOut();

  Ref<GameLabel> text_;
};

}  // namespace pelor
