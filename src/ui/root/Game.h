#pragma once

#include "engine/display/Sprite.h"

namespace pelor {

class DelayedCall;
class Event;
class RenderTexture;
class WindowsPane;

namespace ui {

class SceneLayer;

namespace hall {
class HallScene;
}  // namespace hall

/// The root view of the entered game. It shows one thing at a time: the hall, the one open window
/// over the stopped hall, or a fight. It follows the window manager and the scene director, and
/// no screen calls it. While a pop-up is up, a still picture of it stands in for the live panes,
/// so that nothing beneath is drawn: from the moment that the pop-up's overlay has faded in, and
/// until then the panes themselves.
///
/// It starts when it reaches the stage: with the hall, or with the opening fight for a new
/// player. The application makes a new one at each entry into the game and disposes the old one.
class Game : public Sprite {
 public:
  ~Game() override;

  const Ref<Sprite>& scenePane() const { return scenePane_; }
  const Ref<WindowsPane>& windowsPane() const { return windowsPane_; }
  /// Empty unless a fight is shown.
  const Ref<SceneLayer>& sceneLayer() const { return sceneLayer_; }
  /// Takes the still picture of the panes again, once the overlay of the pop-up that is coming has
  /// faded in.
  void snapShot();
  bool hasStillImage() const { return stillImage_ != nullptr; }
  const Ref<DisplayObject>& stillImage() const { return stillImage_; }

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void start();
  void onOpeningStart(int result);
  void listen();
  static Ref<hall::HallScene> hallScene();
  void onEnterHall();
  void onCombatScene();
  void onWindowOpen(Event& event);
  void onWindowClose();
  void disposeSceneLayer();
  /// The world's notices scroll over the town alone, where they cover none of a window's words:
  /// a fight, a window or a modal pop-up hides them, and they wait until the town is back.
  void showNotesOverTheTownAlone();
  void takeStill();
  /// A figure of the panes has changed under a pop-up, such as the gold that a purchase made in
  /// the VIP window brings: the still is taken again, so that it shows the new one, and the old
  /// one stands until then.
  void retakeStill();
  void dropStillImage();
  /// The town comes in pieces after it is made: its ground in two stages, its figures' packs and
  /// the overlay's art. It is shown once all have come, or after a while at most; until then the
  /// picture before it stays, the black of the wait for the game at an entry.
  void showTheTownWhenWhole();
  void lookAtTheTown();
  void showTheTown();

  Ref<Sprite> scenePane_;
  Ref<WindowsPane> windowsPane_;
  Ref<SceneLayer> sceneLayer_;
  Ref<DisplayObject> stillImage_;
  Ref<RenderTexture> stillTexture_;
  Ref<DelayedCall> stillDue_;
  Ref<DelayedCall> townDue_;
  double townWait_ = 0;
  bool isStarted_ = false;
};

}  // namespace ui

}  // namespace pelor
