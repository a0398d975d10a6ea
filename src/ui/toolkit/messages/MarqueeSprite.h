#pragma once

#include <deque>
#include <string>

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class GameLabel;

/// The banner through which the server's notices scroll, one after the other. It fades in on
/// entering the stage, and fades out and leaves, undisposed, when it has none left. While its layer
/// is hidden its notice stands still, and goes on as the layer shows again. Of the notices
/// that wait, it keeps the newest five.
class MarqueeSprite : public SpritePane {
 public:
  MarqueeSprite();
  ~MarqueeSprite() override;

  /// Takes a text that is ready to show: the model has filled in or translated what the server
  /// sent, and running it through the substitution again would let its arguments rewrite it.
  void addMsg(const std::string& text);

 protected:
  void onCreate() override;
  void onAddedToStage() override;

 private:
  void fadeTo(double alpha);
  void afterFade();
  void showNext();
  void onFrame(Event& event);

  std::deque<std::string> msgList_;
  Ref<DisplayObject> background_;
  Ref<GameLabel> line_;
};

}  // namespace pelor
