#pragma once

#include <optional>
#include <vector>

#include "engine/base/Value.h"
#include "engine/render/Geometry.h"
#include "ui/hall/ConvexHull.h"
#include "ui/hall/TownLabels.h"
#include "ui/scene/base/ViewMoveScene.h"
#include "ui/scene/director/IHallScene.h"

namespace pelor {
class DelayedCall;
class Image;
class RenderTexture;
class TouchEvent;
}  // namespace pelor

namespace pelor::ui::hall {

class BotManager;
class HallUI;

/// The town: the player's avatar walks among the NPCs while other players wander about, on a
/// world of 2400 by 605 with three parallax layers behind and three in front. A tap on the ground
/// walks there, round the wall by the town's detour points; a tap on an NPC walks to it and runs
/// its action on arrival. There are two cities, 2000 and 2001, which share the walk geometry.
///
/// Lifetime: the scene director makes it, sets the city, calls `init`, and sets the city again to
/// switch; the game root has it build its overlay and freezes it with `stop` while a window is
/// open. The background comes in
/// two stages: the avatar and NPCs appear with the first, whose packs the second replaces in place.
/// Until the avatar exists, a walk to an NPC is retried every 0.1 s. The scene runs on a juggler
/// of its own, which it advances from the stage's.
class HallScene : public ViewMoveScene, public IHallScene {
 public:
  /// The recharge offer has been shown in this run of the application.
  static inline bool ispushRecharge = false;

  static constexpr double kWorldWidth = 2400;
  static constexpr double kBackgroundWidth = 2538;

  HallScene();
  ~HallScene() override;

  void init(const Ref<SceneManager>& mgr) override;
  void advanceTime(double seconds) override;

  /// Selects the city; in a live scene this rebuilds the units and the background.
  void setHallsceneId(int city) override;
  int hallsceneId() const { return hallsceneId_; }

  /// Walks the avatar to the NPC; `arrived` gets its row, or an empty one when another walk or a
  /// window has replaced this one.
  void playerMoveToNPC(int npcId, Arrival arrived) override;
  /// Walks the avatar from `sp` to `pt` along the walk geometry; `arrived` gets `arg` there. An
  /// empty route walks nowhere, and leaves a walk under way and its callback as they were.
  void playerMovePoint(Point pt, Point sp, Callback<void(const Value&)> arrived = {},
                       Value arg = {});

  /// Builds the overlay's strips, once for each overlay.
  void HallUIInit();
  /// Freezes the scene behind a window as one still picture, and slides its overlay away; `start`
  /// thaws both. A scene whose ground is still loading is drawn live until the ground is in, and
  /// becomes its still then.
  void stop();
  void start();
  bool isFrozen() const { return frozen_; }
  /// Whether everything that it shows has come: its ground, its figures' packs and the overlay's
  /// art, which come after the scene is made, in pieces.
  bool isDrawnWhole() const;

  void enableBot() override;
  void enablePlayerNameDisplay();

  /// The NPC whose plate, where it is read, holds a tap on the ground at `tap`, else the first NPC
  /// of the city, in the sheet's order, whose box holds it. Scenery is ground, and so is a box
  /// whose figure stands wholly off the screen. The player's own figure takes no taps: one on it
  /// falls to the box that it stands in.
  Row<SheetNPCData> npcAt(Point tap) const;

  const ConvexHull& walls() const { return collisionConvexHull_; }
  /// The route points still to walk.
  const std::vector<Point>& movePosList() const { return movePosList_; }
  Ref<BotManager> bots() const;
  /// Where the player's own name stood when the town's labels were last laid out, in the unit
  /// layer's frame: moved along its line off the plates, or down, where they took its place. None
  /// before the first frame, or without the name.
  const std::optional<Rect>& ownNameDrawn() const { return ownNameDrawn_; }
  /// The hall's overlay; empty before `init` and without the application's factory.
  Ref<HallUI> overlay() const;

 protected:
  void onCreate() override;
  void addJuggler() override;
  void loadBG() override;
  void loadBgHander(const Ref<ResLoadingGroup>& group) override;
  Ref<SceneUnit> createUnitSprite(const Ref<UnitData>& ud, Row<SheetNPCData> npc) override;
  void onDispose() override;

 private:
  void loadStage(int stage);
  void placeUnits(bool isFirstCity);
  void addNpcs();
  void removeUnits();
  /// Disposes the wandering avatars and takes theirs out of the scene.
  void removeBots();
  void onGroundTouch(TouchEvent& event);
  void walkToTap(Point tap);
  /// Whether the NPC's figure shows on the screen, at least in part.
  bool isInSight(int npcId) const;
  void walkNextLeg();
  void onAvatarDirection();
  void arrive();
  /// Drops the pending walk and hands its callback, or nothing.
  Callback<void(const Value&)> dropWalk();
  void onPlayerLevel();
  void applyHiddenUnits();
  /// Keeps the town's names and plates off the overlay's buttons and off one another.
  void clearLabels();
  /// Draws the scene into its still, which stands in for the layers until `start`.
  void takeStill();
  /// A figure of the scene whose pack is still on its way.
  bool figuresLoading() const;

  int hallsceneId_ = 0;
  ConvexHull collisionConvexHull_;
  std::vector<Point> movePosList_;
  Callback<void(const Value&)> gointToFunctionCallback_;
  Value gointToFunctionCallbackArg_;
  Ref<DelayedCall> dc_;
  Ref<DelayedCall> arrival_;
  Ref<RenderTexture> snapShotTexture_;
  Ref<Image> snapShotImage_;
  Ref<ResLoadingGroup> stageGroup_;
  LabelReturns labelReturns_;
  std::optional<Rect> ownNameDrawn_;
  /// The city's avatar, camera and NPCs come with the next first stage.
  bool awaitsUnits_ = true;
  bool frozen_ = false;
  /// Since the scene froze without its still, which waits for its figures this long at most.
  double stillWait_ = 0;
  static constexpr double kMostWaitForFigures = 3;
};

}  // namespace pelor::ui::hall
