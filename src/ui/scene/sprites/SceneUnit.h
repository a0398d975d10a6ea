#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"
#include "engine/render/Color.h"

namespace pelor {

class AnimationPack;
class BaseCasting;
class BuffDB;
class CommonScene;
class DelayedCall;
class Image;
class Juggler;
class MovieClip;
class ResLoadingGroup;
class SpellDamageInfo;
class SpellEffectInfo;
class TimedAction;
class Tween;
class UnitData;
struct SheetSpellData;

/// The figure of one unit on a scene: its body clip from the pack "role/combat/" + shape, its
/// hit-point bar, and the shadow, name label and effects that live in the scene's other layers but
/// follow it. It only reacts, to the events of its `UnitData`, to the unit's move manager and to
/// the ticks of its juggler; it tells the simulator and the server nothing.
///
/// Lifetime: the scene makes it, `attach`es it to a unit, hands it the scene and adds it to its
/// unit layer; it lives until the layer removes and disposes it. Both jugglers (its own, and the
/// combat clock's main one) are held weakly: a fight's clocks may go first, and then its timers and
/// clips simply stop. Until its own pack has loaded it shows no body and no bar, but follows the
/// unit all the same; the effect packs of its spells are fetched beside it and never hold it up.
///
/// The hall's avatars and NPCs derive from it and override the virtual steps below.
class SceneUnit : public Sprite, public Animatable {
 public:
  // The looping states and one-shot actions of the body clip.
  static constexpr std::string_view ANIMATION_NAME_STAND = "Stand";
  static constexpr std::string_view ANIMATION_NAME_WALK = "Walk";
  static constexpr std::string_view ANIMATION_NAME_DEAD = "Death";
  static constexpr std::string_view ANIMATION_NAME_DIE = "Die";
  static constexpr std::string_view ANIMATION_NAME_BIRTH = "Birth";
  /// Stands for the clip that the spell's `CastAction` names.
  static constexpr std::string_view ANIMATION_NAME_SPELL_CAST = "SpellCastDirected";
  static constexpr Point DEFAULT_CAST_POINT{30, -40};
  /// The brightness that a highlighted figure gains.
  static constexpr double HIGH_LIGHT_FILTER = 0.2;

  /// Without a juggler, the stage's juggler drives the figure.
  explicit SceneUnit(const Ref<Juggler>& juggler = nullptr);
  ~SceneUnit() override;

  /// Shows `unitData` from now on: position, facing, scale, packs and listeners.
  virtual void attach(const Ref<UnitData>& unitData);
  /// The battle scene whose effects, numbers and freeze the figure uses; none in the hall.
  void setScene(const Ref<CommonScene>& scene);
  Ref<CommonScene> scene() const;

  const Ref<UnitData>& unitData() const { return unitData_; }
  /// 0 alive, 1 dead.
  int deadState() const { return deadState_; }
  /// The shape whose pack was asked for last.
  int roleTextureId() const { return roleTextureId_; }
  /// The camp's side: 2 faces left, anything else right.
  int faceDirection() const { return faceDirection_; }
  bool facesLeft() const { return moveFromRightToLeft_; }

  // Scales. What is shown is their product; the container itself is never scaled.
  double sceneScale() const { return sceneScale_; }
  void setSceneScale(double scale);
  double buffScale() const { return buffScale_; }
  void setBuffScale(double scale);
  double roleScale() const { return roleScale_; }
  double displayScale() const { return roleScale_ * buffScale_ * sceneScale_; }
  /// Applies scale and facing to the body and the attached objects.
  virtual void updateScale();

  /// Brightens the figure while highlighted, if the settings allow it.
  void setHighLight(bool highLight);
  /// Tints the body clip; white is no tint.
  void colors(Rgb color);

  /// The shadow lives in the scene's shadow layer and follows the figure.
  void takeoverShadow(const Ref<DisplayObject>& shadow);
  void updateShadow();
  /// The name label lives in the text layer; a new one releases the old one.
  virtual void setRoleTopTitleObj(const Ref<DisplayObject>& label);
  void updateTitle();

  /// Attaches an object of another layer. Without a key it is a one-shot effect, released when
  /// it ends; with one, it replaces what the key held.
  void takeoverObj(const Ref<DisplayObject>& object, const std::string& key = {});
  void disposeAttachedObj(const std::string& key);
  /// Releases one attached clip of that animation, if any.
  void disposeSymNameObj(std::string_view name);
  /// Empty when nothing is attached under the key.
  Ref<DisplayObject> attachedObj(const std::string& key) const;

  /// Where an effect of that name attaches, in layer coordinates.
  Point effectsPoint(const std::string& name) const;
  /// In the body's own coordinates. The cast point follows the current clip's own metadata.
  Point castPoint();
  Point chestPoint() const { return chestPoint_; }
  Point topPoint() const { return topPoint_; }
  /// A point of the body in layer coordinates: scaled, mirrored with the facing and moved.
  Point rolePosToCombatPos(Point point) const;

  /// Where a spell's effect lands: the simulator's point, else the target's effect point, else
  /// `point` as it is.
  void calcTargetPoint(const SpellEffectInfo& info, Point& point) const;

  /// Fades the figure out in 2 s and then has the scene director delete the unit. Needs a scene.
  void fadeOut();
  /// Builds the hit-point bar from the pack's pictures, or refreshes it.
  virtual void addHpBar();

  /// For the unit layer's order: the hall's NPC figures and the avatars of players.
  virtual bool isNpc() const { return false; }
  virtual bool isHallAvatar() const { return false; }
  /// Its own pack is still on its way: it shows no body yet.
  bool isLoading() const { return static_cast<bool>(loadingGroup_); }

  // What shows, for the owner and for tests.
  const Ref<MovieClip>& roleMC() const { return roleMC_; }
  /// The name under which the shown clip was asked for; empty once it has stopped.
  const std::string& roleMCName() const { return roleMCName_; }
  const std::string& stateName() const { return stateName_; }
  const std::string& actionName() const { return actionName_; }
  const Ref<AnimationPack>& animationPack() const { return animationPack_; }
  const Ref<DisplayObject>& shadow() const { return shadow_; }
  const Ref<DisplayObject>& unitTitle() const { return unitTitle_; }

  void advanceTime(double seconds) override;

 protected:
  void onDispose() override;

  virtual void listenEvents();
  /// Asks for the pack "role/combat/" + shape; `reload` passes to `mcCompleteCB`.
  virtual void loadAnimations(int shape, bool reload = false);
  /// The pack has loaded: metadata points, bar, then the current clip.
  virtual void mcCompleteCB(const Ref<ResLoadingGroup>& group, bool reload);
  virtual void spellCastSuccessHandler(const Ref<SpellEffectInfo>& info);
  virtual void beginCastBar(const BaseCasting& casting);
  virtual void endCastBar();
  /// Back to standing, facing the camp's side.
  virtual void stopMove();
  virtual void stopAnim();
  /// Shows the pending action, else the state, if the replacement ranks allow it.
  virtual void playAnim();
  virtual void animationCompleteHandler();
  virtual bool isReplaceable(std::string_view current, std::string_view requested) const;
  virtual Ref<MovieClip> findAnimation(std::string_view name);
  /// Follows the move manager; runs every tick while moving.
  virtual void updateMoveState();

  /// The juggler of the figure and its timers; empty once it has gone.
  Ref<Juggler> spriteJuggler() const;
  /// The combat clock's main juggler while an ultimate freezes the view, else the figure's.
  Ref<Juggler> clipJuggler() const;
  /// Puts the figure on its juggler, once.
  void joinJuggler();
  /// Takes an attached or one-shot object off its jugglers, and disposes it.
  static void releaseObject(const Ref<DisplayObject>& object);
  /// Stops a tween or delayed call, if there is one.
  static void cancelTimer(const Ref<TimedAction>& timer);

  Weak<CommonScene> scene_;
  Ref<UnitData> unitData_;
  Ref<MovieClip> roleMC_;
  std::string roleMCName_;
  int roleTextureId_ = 0;
  Ref<DisplayObject> shadow_;
  bool highLight_ = false;
  /// In the order of attachment.
  std::vector<std::pair<std::string, Ref<DisplayObject>>> attachedObj_;
  double roleScale_ = 1;
  double buffFinalScale_ = 1;
  double buffScale_ = 1;
  double sceneScale_ = 1;
  std::string stateName_;
  std::string actionName_;
  int deadState_ = 0;
  bool isMoving_ = false;
  bool moveFromRightToLeft_ = false;
  bool isCasting_ = false;
  double castBarStartTime_ = 0;
  double castBarDuration_ = 0;
  Ref<ResLoadingGroup> loadingGroup_;
  Ref<ResLoadingGroup> effectsGroup_;
  Ref<AnimationPack> animationPack_;
  Ref<Image> bloodBarBG_;
  Ref<Image> bloodBarBlock_;
  Ref<Image> hpProgress_;
  int faceDirection_ = 0;
  bool isBuffFaint_ = false;
  Ref<Tween> windTw_;
  Ref<DisplayObject> unitTitle_;
  std::string presentCastAction_;
  bool isUseType_ = false;
  Rgb mcColor_ = kWhite;
  bool isKnockingback_ = false;
  double moveStartTime_ = 0;
  double moveInterval_ = 0;
  Point topPoint_ = DEFAULT_CAST_POINT;
  Point castPoint_ = DEFAULT_CAST_POINT;
  Point chestPoint_{0, DEFAULT_CAST_POINT.y};

 private:
  struct Regen {
    int kind;
    int value;
  };

  // Moves.
  void onMoveDirectionChanged();
  void startMove();
  void onTeleport();
  void onKnockback(const Value& data);
  void endKnockback();

  // Hit points and numbers.
  void updateHp();
  void hideHpBar();
  void trailHp();
  void onDamage(const Ref<SpellDamageInfo>& damage);
  void requestRegen(int kind, int value);
  void scheduleRegen(Regen regen);
  void showRegen(Regen regen);

  // Life and death.
  void onDie(bool isFinal);
  void onReborn();
  void deleteUnit();

  // Buffs.
  void onBuffAdded(const Ref<BuffDB>& buff);
  void onBuffRemoved(int buffId);
  void updateBuffScale();
  void onPolymorph(const Value& data);
  void polymorph(int shape);
  void endPolymorph();
  void windLift(int type);
  void bobInWind(double height);
  void endWind();

  // Spells.
  void onCastStart(const Ref<BaseCasting>& casting);
  void onCastTargetPlay(const Value& data);
  void onCastInterrupted();
  void playSpellEffect(const Ref<SpellEffectInfo>& effect);
  bool freezesView(const SheetSpellData& spell) const;

  // The scene's effects, and sounds.
  void playOn(const std::string& effect, const std::string& key = {}, bool isUlt = false,
              bool isMassacre = false);
  static void playSound(const std::string& name);
  /// Shakes the battle scene for that many ms; none for 0 or less.
  static void shake(int milliseconds);
  /// A caster that held the view's freeze lets go of it, when it had not already.
  void releaseFreeze();

  void placeAttached(const Ref<DisplayObject>& object);
  bool isAttached(const Ref<DisplayObject>& object) const;

  Weak<Juggler> juggler_;
  Ref<DelayedCall> hpChangeTimes_;
  Ref<DelayedCall> hpProgressDc_;
  Ref<Tween> hpBarBlockTween_;
  Ref<Tween> hpProgressTween_;
  double currentHp_ = 0;
  double regenNextShowTime_ = 0;
  Ref<DelayedCall> regenDelayCall_;
  std::deque<Regen> regenVec_;
};

}  // namespace pelor
