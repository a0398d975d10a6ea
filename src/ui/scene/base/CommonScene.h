#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"
#include "game/data/Row.h"

namespace pelor {

class CommonSceneUI;
class Juggler;
class MapLayer;
class MovieClip;
class ResLoadingGroup;
class SceneManager;
class SceneUnit;
class SceneUnitLayer;
class SpellDamageInfo;
class SpellMissile;
class TextAtlas;
class TextLayer;
class UnitData;
class UseSpellBase;
struct SheetNPCData;

/// The base of both scenes, the hall and the battle. It owns the layers on which sprites, shadows,
/// effects, numbers and the overlay are drawn, turns every unit that enters the scene director into
/// a sprite, loads the background of its kind and wave, and scrolls to the next wave.
///
/// The layers, bottom to top: background (once loaded), shadows, effects under the units, units,
/// the walk marker (`auxUILayer`), effects, numbers and names (`textLayer`), and the overlay. All
/// but the overlay ignore touches; the hall lets its background take them. The middle layers share
/// one origin at half the view's height.
///
/// The scene director creates a scene, calls `init` and disposes it when the scene is left. Until
/// then the scene listens to the director's "enterScene" and "leaveScene". Dispose releases the
/// sprites, the overlay and the bot manager; the director's unit map keeps the units themselves.
class CommonScene : public Sprite, public Animatable {
 public:
  static constexpr int COMBAT_TRACK_COUNT = 3;
  static constexpr int COMBAT_TRACK_HEIGHT = 30;
  static constexpr int COMBAT_TRACK_WIDTH = 800;
  static constexpr int COMBAT_ZONE_HEIGHT = 90;
  static constexpr int COMBAT_BUTTONZONE_HEIGHT = 60;

  /// Entity id of the player's own avatar.
  static constexpr int kPlayerEntityId = 100010;
  /// Walking speed without a mount, in pixels per 10 s.
  static constexpr int kWalkSpeed = 1800;

  /// Makes the hall's overlay, given the view's size. The application fills it in; without it the
  /// hall has no overlay.
  using HallUIFactory = Ref<CommonSceneUI> (*)(double width, double height);
  static inline HallUIFactory hallUIFactory = nullptr;
  /// Makes the fights' heads-up display, given the view's size, the view juggler and the scene.
  /// The application fills it in; without it a fight has no heads-up display.
  using CombatUIFactory = Ref<CommonSceneUI> (*)(double width, double height,
                                                 const Ref<Juggler>& juggler,
                                                 const Ref<CommonScene>& scene);
  static inline CombatUIFactory combatUIFactory = nullptr;

  /// `sceneType` is 9 for the hall, else the kind of fight.
  explicit CommonScene(int sceneType);
  ~CommonScene() override;

  /// A new view model of the player's own avatar at `pos`. A mount level without a row of the
  /// mount sheet counts as none: the avatar walks.
  static Ref<UnitData> getUnitData(Point pos);

  /// Builds the overlay and the layers, starts listening to `mgr` and loads the background. Once.
  virtual void init(const Ref<SceneManager>& mgr);
  /// Depth-sorts the units.
  void advanceTime(double seconds) override;

  /// Makes the unit's sprite, with its shadow and, where names are shown, its title, and indexes it
  /// by entity id (a later one of the same id takes the entry). An NPC row makes an NPC sprite,
  /// without shadow and title.
  Ref<SceneUnit> addUnit(const Ref<UnitData>& ud, Row<SheetNPCData> npc = {});
  /// "Lv" + level + " " + name, in the atlas format `formatId`, kept above the sprite.
  void addUnitTitle(const Ref<UnitData>& unitData, const Ref<SceneUnit>& unit, int formatId);
  /// Removes and disposes the sprite of that id, if there is one.
  void leaveScene(int entityId);
  /// The sprite of a unit, or none. NPCs share one id, so this looks past the index when it must.
  Ref<SceneUnit> findUnit(const Ref<UnitData>& ud) const;
  void sortUnits();
  /// Shows the walk marker at `point` (layer coordinates), once from its start, and announces
  /// "scene_Unit_Move" on the director.
  void arrows(Point point);

  // What the unit sprites ask of the scene that they stand in. The numbers go to the text layer;
  // effects and the freeze of an ultimate belong to the battle scene, and the base shows none.

  /// At the unit's foot point, in the unit layer's coordinates.
  virtual void displayDamage(double x, double y, const Ref<SpellDamageInfo>& damage);
  virtual void displayHpRegen(double x, double y, int value, int camp);
  virtual void displayMpRegen(double x, double y, int value, int camp);
  virtual void displayKillMpRegen(double x, double y, int camp);
  /// Plays the effect on the unit, kept under `key` when one is given.
  virtual void playEffectOn(const std::string& effect, SceneUnit* unit, const std::string& key,
                            bool isUlt, bool isMassacre);
  /// Plays the effect once at a point of the unit layer.
  virtual void playEffect(const std::string& effect, double x, double y, double scale = 1,
                          int direction = 1);
  /// An ultimate begins, and freezes the view, or the caster's freeze ends.
  virtual void useSpell(const Ref<UseSpellBase>& spell);
  virtual void useSpellCancel(int entityId);
  /// A missile that starts at a point of the unit layer. The base, which shows no effects, makes
  /// none.
  virtual Ref<SpellMissile> creationMissile(double posX, double posY);
  /// Launches a missile made by `creationMissile`.
  virtual void addSpellMissile(const Ref<SpellMissile>& missile);

  int sceneType() const { return sceneType_; }
  /// Empty before `init` and once the director is gone.
  Ref<SceneManager> sceneMgr() const;
  /// Drives the scene's sprites, tweens and delayed calls. Empty before `init`.
  const Ref<Juggler>& sceneJuggler() const { return juggler_; }
  double viewWidth() const { return viewWidth_; }
  double viewHeight() const { return viewHeight_; }

  // The layers: empty before `init`, and the background until its first load.
  const Ref<MapLayer>& bgLayer() const { return bgLayer_; }
  const Ref<Sprite>& shadowLayer() const { return shadowLayer_; }
  const Ref<Sprite>& particalBottomLayer() const { return particalBottomLayer_; }
  const Ref<SceneUnitLayer>& unitLayer() const { return unitLayer_; }
  const Ref<Sprite>& auxUILayer() const { return auxUILayer_; }
  const Ref<Sprite>& particalLayer() const { return particalLayer_; }
  const Ref<TextLayer>& textLayer() const { return textLayer_; }
  const Ref<Sprite>& uiLayer() const { return uiLayer_; }
  /// The hall's foreground, which the hall places above the text layer. Empty elsewhere.
  const Ref<Sprite>& frontLayer() const { return frontLayer_; }

  /// The hall's overlay, when the kind is 9 and the application makes one.
  const Ref<CommonSceneUI>& hallUI() const { return hallUI_; }
  /// Where `addPlayerRole` places the player's own avatar: at `pos`, else at the entry point of the
  /// scene (of the city shown, in the hall).
  Point playerEntry(std::optional<Point> pos) const;
  /// The player's own avatar, once `addPlayerRole` has run.
  const Ref<UnitData>& playerRole() const { return playerRole_; }
  /// Whether sprites get a name title.
  bool showPlayerName() const { return showPlayerName_; }

  /// Set while the background of the next wave loads.
  bool isPass = false;

 protected:
  /// Takes the combat clock's view juggler. The hall makes its own.
  virtual void addJuggler();
  /// Loads the battle background of the kind and wave.
  virtual void loadBG();
  /// Places the battle background that `group` has loaded.
  virtual void loadBgHander(const Ref<ResLoadingGroup>& group);
  /// Drops the previous wave's background, once the scroll has ended.
  virtual void bgPassCompleteHander();
  /// Makes the sprite of a unit. The base makes totems and battle units; the hall overrides it for
  /// its avatars and NPCs.
  virtual Ref<SceneUnit> createUnitSprite(const Ref<UnitData>& ud, Row<SheetNPCData> npc);
  /// Hands the sprite its scene. The base gives it none, as in the hall.
  virtual void setScene(const Ref<SceneUnit>& unit);

  /// Enters the player's own avatar through the director, at `pos` or else at the entry point of
  /// the city (the hall) or of scene 0.
  Ref<UnitData> addPlayerRole(std::optional<Point> pos = std::nullopt);

  void onAddedToStage() override;
  void onDispose() override;

  int sceneType_;
  double viewWidth_;
  double viewHeight_;
  Weak<SceneManager> sceneMgr_;
  Ref<Juggler> juggler_;

  Ref<MapLayer> bgLayer_;
  /// The background clip loaded last.
  Ref<MovieClip> bgLayerNext_;
  Ref<Sprite> shadowLayer_;
  Ref<Sprite> particalBottomLayer_;
  Ref<SceneUnitLayer> unitLayer_;
  Ref<Sprite> auxUILayer_;
  Ref<Sprite> particalLayer_;
  Ref<TextLayer> textLayer_;
  /// The name label of the player's own avatar, in the text layer.
  Weak<DisplayObject> leadTitle_;
  Ref<Sprite> uiLayer_;
  Ref<Sprite> frontLayer_;

  std::map<int, Ref<SceneUnit>> unitIndex_;
  Ref<CommonSceneUI> hallUI_;
  /// The hall's wandering avatars; disposed with the scene.
  Ref<Object> botManager_;

  // Names above the units: the hall turns them on and registers the two formats.
  bool showPlayerName_ = false;
  Ref<TextAtlas> textAtlas_;
  int playerNameLabelTextFormatId_ = 0;
  int nameLabelTextFormatId_ = 0;

  Ref<UnitData> playerRole_;
  Ref<MovieClip> mudiMC_;

 private:
  void onEnterScene(Event& event);
  void onLeaveScene(Event& event);
  void onCombatPass();
  void loadNextWave();
  void scrollToWave();
  /// Announces the ground, and after the load of a wave's scrolls on to it.
  void sceneReady();
  void onMountLevel();
  void onDesignation();

  Ref<ResLoadingGroup> bgGroup_;
  bool isInitialised_ = false;
};

}  // namespace pelor
