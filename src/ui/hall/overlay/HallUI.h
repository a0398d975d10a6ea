#pragma once

#include "ui/scene/base/CommonSceneUI.h"

namespace pelor {
class GameImageButton;
class Event;
class MovieClip;
class SceneChatLayer;
class Tween;
}  // namespace pelor

namespace pelor::ui::hall {

class ChatOpenButton;
class MenuLayer;

/// The controls over the town while no window is open: a top strip with the quest button, the
/// player's header, the currencies and the event buttons, and a bottom strip with the menu and the
/// chat button. Both slide out of view while a window is open, and back when the hall resumes.
/// Coming back, their buttons take no tap until they have stood in place for a moment: the windows'
/// close buttons stand over the quest button and the other buttons of the town, and a tap too many
/// on a close would otherwise open what lies under it. The strips take such a tap themselves, so
/// that it does not walk the hero to the spot in the town under the button either.
///
/// The strips are built once for each overlay, by `init` or the first `start`; the scene disposes
/// the overlay with itself.
class HallUI : public CommonSceneUI {
 public:
  static constexpr double topHiddenY = -150;
  static constexpr double bottomHiddenY = 250;
  static constexpr double slideSeconds = 0.3;
  /// How long the strips that have slid back in stand still before they take taps.
  static constexpr double settleSeconds = 0.1;
  /// The longest frame that counts whole towards that hold.
  static constexpr double longestHeldFrame = 1.0 / 30;

  HallUI(double w, double h) : CommonSceneUI(w, h) {}

  /// Builds both strips. Again, it does nothing: a city switch keeps the overlay.
  void init();
  /// Whether the strips, slid back in, still hold their buttons' taps.
  bool holdingTaps() const { return holdLeft_ > 0; }
  /// Slides the strips out, and then hides them. Nothing before they are built.
  void stop();
  /// Shows the strips and slides them in, building them first if need be.
  void start();

  /// Both empty until built.
  const Ref<Sprite>& topStrip() const { return top_; }
  const Ref<Sprite>& bottomStrip() const { return bottom_; }
  const Ref<MenuLayer>& menu() const { return menu_; }
  const Ref<SceneChatLayer>& chatStrip() const { return chatStrip_; }

 protected:
  void onDispose() override;

 private:
  void buildBottom();
  void buildTop();
  void cancelSlides();
  void onSlidOut();
  void holdStrips(bool hold);
  void onFrame(Event& event);

  Ref<Sprite> top_;
  Ref<Sprite> bottom_;
  Ref<MenuLayer> menu_;
  Ref<ChatOpenButton> chatButton_;
  Ref<SceneChatLayer> chatStrip_;
  Ref<GameImageButton> questButton_;
  Ref<MovieClip> questClip_;
  Ref<Tween> topSlide_;
  Ref<Tween> bottomSlide_;
  /// The time left before the strips, slid back in, take taps again.
  double holdLeft_ = 0;
};

}  // namespace pelor::ui::hall
