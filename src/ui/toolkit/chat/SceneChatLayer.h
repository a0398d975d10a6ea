#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class ChatListCell;
class Event;
class Image;
class Tween;

/// The hall's strip along the bottom of the screen: the two newest lines of the world chat, and a
/// blinking dot over the chat button when a private line comes in (any line while the strip is
/// hidden). Opening the chat window puts the dot out; nothing else does.
///
/// It starts empty, and fills at the next line. It lies over a screen of the given size.
class SceneChatLayer : public Sprite {
 public:
  SceneChatLayer(double screenWidth, double screenHeight)
      : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

  /// Fades the background and shows or hides the lines; the strip itself stays.
  void visible(bool shown);
  bool isShown() const { return isShown_; }
  bool hasDot() const { return dot_ != nullptr; }
  const Ref<Image>& dot() const { return dot_; }
  /// Upper, then lower.
  const Ref<ChatListCell>& row(int index) const { return index == 0 ? upper_ : lower_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onChatLine(Event& event);
  void onWindowOpen(Event& event);
  void showDot();
  void removeDot();

  double screenWidth_;
  double screenHeight_;
  bool isShown_ = true;
  Ref<Image> background_;
  Ref<ChatListCell> upper_;
  Ref<ChatListCell> lower_;
  Ref<Image> dot_;
  Ref<Tween> blink_;
  Ref<Tween> fade_;
};

}  // namespace pelor
