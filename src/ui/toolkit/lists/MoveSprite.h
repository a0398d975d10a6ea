#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class AnimationPack;
class Player;
class Sprite;
class Tween;

/// A page of a window that slides its pages in and out as the player turns them: the gamble
/// windows, and every screen that pages the same way. It is 800 by 450, whatever it holds.
///
/// The owner sets `amk` and the two callbacks before the page first enters the stage, which builds
/// it through `init`. While the page slides, it ignores its own taps and requests to turn.
class MoveSprite : public SpritePane {
 public:
  static constexpr double Width = 800;
  static constexpr double Height = 450;

  MoveSprite() : SpritePane(Width, Height) {}

  /// The animation pack that the window shares with all its pages.
  Ref<AnimationPack> amk;
  /// Called with the page when its slide ends.
  Callback<void(const Ref<MoveSprite>&)> moveOver;
  /// Called when the page asks to turn: with what was chosen on it (the gamble's chooser passes
  /// its type), and with nothing from a back button. The window knows what its pages pass.
  Callback<void(const Ref<Object>&)> pageHandler;

  /// Places the page at once.
  void updateState(double x, double alpha);
  /// Slides the page; ignored while it slides already.
  void playAm(double targetX, double targetAlpha, double time = 0.2);
  bool isRuning() const { return slide_ != nullptr; }

  /// Clears the page for the reveal of a draw. This one disposes every child.
  virtual void removeElevent();

 protected:
  /// Builds the page, once.
  virtual void init() {}
  /// For a back button: asks to turn, unless the page slides.
  void pageTriggeredhandler();
  /// Clears the page for the reveal but for `group`, which fades out first: every other child
  /// goes at once; once the fade ends, `faded` runs and the group goes. Without a group, every
  /// child goes at once and the answer is false.
  bool removeAllButFading(Ref<Sprite>& group, Callback<void()> faded = {});
  static Ref<Player> player();

  void onAddedToStage() override;
  void onDispose() override;

 private:
  void slideEnded();

  Ref<Tween> slide_;
  bool isBuilt_ = false;
};

}  // namespace pelor
