#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "ui/scene/base/CommonScene.h"

namespace pelor {

class DelayedCall;
class MovieClip;
class Event;
class ParticalLayer;
class SpellMissile;
class SpriteButton;

/// The scene on which every fight is watched. Beyond what the scene base draws, it shakes on heavy
/// spells, dims all but the caster and target while an ultimate is shown and freezes the view
/// meanwhile, plays effects on units and at points, launches missiles and beams, offers the button
/// to the next wave (or goes on by itself in auto mode), plays birth effects and the story
/// dialogues of a level's waves and of the opening fight.
///
/// Lifetime: the scene director makes it with the combat kind, calls `init` and disposes it when
/// the fight is left. From `init` to `dispose` it listens to the director and to the combat event
/// relay. Effects and missiles run on the view juggler, or on the main one while the view is
/// frozen; the shake runs on wall-clock time; the next-wave clip on the stage's juggler.
class CombatScene : public CommonScene {
 public:
  /// The dimming tint of all that an ultimate leaves in the background.
  static constexpr std::uint32_t backColor = 0x666666;
  static constexpr std::uint32_t normalColor = 0xFFFFFF;

  /// Makes the story dialogue of that id, which calls `complete` once when it has been read. The
  /// application fills it in; without it the fight plays on without its dialogues.
  using DramaLayerFactory = Ref<DisplayObject> (*)(int dramaId, Callback<void()> complete);
  static inline DramaLayerFactory dramaLayerFactory = nullptr;

  explicit CombatScene(int sceneType);
  ~CombatScene() override;

  void init(const Ref<SceneManager>& mgr) override;
  /// Depth-sorts the units, as the base does.
  void advanceTime(double seconds) override;

  /// An ultimate begins: dims all but the casters and the target, freezes the view.
  void useSpell(const Ref<UseSpellBase>& us) override;
  /// That caster's ultimate has ended; the view comes back once no caster holds it.
  void useSpellCancel(int entityId) override;
  /// Tints the effect clips: 1 dimmed, 2 normal (and back on the view juggler).
  void effetsColor(int backType);

  void playEffectOn(const std::string& effectName, SceneUnit* su, const std::string& key,
                    bool isUlt = false, bool isMassacre = false) override;
  void playEffect(const std::string& effectName, double tx, double ty, double visualQuality = 1,
                  int direction = 1) override;

  /// A missile from that point of the unit layer, on the main juggler while the view is frozen
  /// and on the view juggler otherwise.
  Ref<SpellMissile> creationMissile(double posX, double posY) override;
  /// Launches it into the top effect layer; on arrival it plays its arrival effect and goes.
  void addSpellMissile(const Ref<SpellMissile>& m) override;

  /// Whether an ultimate is being shown.
  bool isUseSpell() const { return _isUseSPell; }
  /// The entity ids of the casters whose ultimate is shown, in order of start.
  std::vector<int> conjureUnitIds() const;
  /// The two effect layers: above and under the units.
  Ref<ParticalLayer> topEffectLayer() const;
  Ref<ParticalLayer> bottomEffectLayer() const;
  /// The next-wave button, while it waits.
  const Ref<SpriteButton>& passButton() const { return _passSp; }
  /// A story dialogue shows and holds the fight's clock until it ends.
  bool talks() const { return static_cast<bool>(_dramaLayer); }

 protected:
  void bgPassCompleteHander() override;
  void setScene(const Ref<SceneUnit>& unit) override;
  void onDispose() override;

 private:
  void onCombatStart();
  void onCombatStop(Event& event);
  void onCasterScenePlay(Event& event);
  void onShake(Event& event);
  void onSummonDoor(Event& event);
  void onEscrow(Event& event);
  void shakeFrame(Event& event);
  void useSpellState();
  void showPassButton();
  void goOn();
  /// Takes the next-wave button away for good; the next wave's end makes a new one.
  void dropPassButton();
  void drama();
  void playDrama(int dramaId);
  void dramaComplete();
  void missileArrived(const Ref<SpellMissile>& missile);
  /// The juggler that effect clips take: the main one while the view is frozen or for an
  /// ultimate's own effects.
  Ref<Juggler> effectJuggler(bool isUlt) const;
  /// Above the units, unless the effect's row puts it under them.
  void addToEffectLayer(const Ref<MovieClip>& clip);

  double _shakeshowEndTime = 0;
  int shakeNumer = 0;
  bool isShaking_ = false;
  Ref<SpriteButton> _passSp;
  Ref<MovieClip> _pass;
  bool _isUseSPell = false;
  Ref<DisplayObject> _dramaLayer;
  std::vector<Weak<SceneUnit>> conjureUnit;
  std::vector<Ref<DelayedCall>> dramaCalls_;
};

}  // namespace pelor
