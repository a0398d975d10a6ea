#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EventDispatcher.h"
#include "engine/render/Geometry.h"
#include "game/data/Row.h"
#include "game/records/ObjBase.h"

namespace pelor {

class BaseSpell;
class BuffManager;
class CoolDownManager;
class Juggler;
class MoveManager;
class ResourceDB;
class SpellManager;
struct SheetRoleData;

/// The data of `GameEvent::SPELL_CAST_TARGET_PLAY`: an effect to play once on the figure. With
/// `isUltimate` its clip runs on the combat clock's main juggler, and so plays through a freeze.
struct CastTargetPlay {
  std::string effect;
  bool isUltimate = false;
};

/// The data of `GameEvent::UNIT_POLYMORPH`: `flag` 0 takes `shape`, any other value returns to the
/// unit's own shape.
struct PolymorphShape {
  int flag = 0;
  int shape = 0;
};

/// The view model of one figure in a scene: a combatant, totem or summon in a fight, an avatar or
/// NPC in the hall. Its sprite, the ultimate buttons, the combat overlays and the hall screens
/// redraw on the events that its setters and its four managers dispatch (`GameEvent::UNIT_*`,
/// `MOVE_*`, `SPELL*`, `BUFF_*`, `CD_*`); a setter stores its value before it dispatches.
///
/// Lifetime: the scene director's unit map holds the model while it is on the field, and the
/// sprite holds it too, so it may outlive the map that held it (the map is replaced while sprites
/// still hold their models). Its managers live exactly as long as it: `dispose` disposes them as
/// well, and a disposed model is inert but still answers every getter, its managers included.
/// The juggler is held weakly: both combat jugglers go before the sprites that use them.
class UnitData : public EventDispatcher {
 public:
  // Motions (`roleMotion`) and coarse states (`roleState`).
  static constexpr std::string_view STATE_STAND = "Stand";
  static constexpr std::string_view STATE_WALK = "Walk";
  static constexpr std::string_view STATE_ReadySpellDirected = "ReadySpellDirected";
  static constexpr std::string_view STATE_SpellCastDirected = "SpellCastDirected";
  static constexpr std::string_view STATE_CombatWound = "CombatWound";
  static constexpr std::string_view STATE_Die = "Die";
  static constexpr std::string_view STATE_Death = "Death";

  /// For each motion, those that may not replace it. The flag travels with the row.
  struct AnimState {
    std::string_view motion;
    std::array<std::string_view, 4> refuses;
    int flag;
  };
  static const std::array<AnimState, 7> ANIM_STATES;

  UnitData();
  ~UnitData() override;

  int hp() const { return hp_; }
  void setHp(int value);
  int maxHp() const { return maxHp_; }
  void setMaxHp(int value);
  int mp() const { return mp_; }
  void setMp(int value);
  /// Pixels per 10 s.
  int speed() const { return speed_; }
  void setSpeed(int value);
  int mountLevel() const { return mountLevel_; }
  /// Announces only a change.
  void setMountLevel(int value);
  int designationId() const { return designationId_; }
  /// Announces only a change.
  void setDesignationId(int value);

  /// The simulator's action-state bits (`sim::Creature::ActionState_*`).
  int forbidState() const { return forbidState_; }
  /// While bit 1 or 4 is set, every call interrupts the cast display first.
  void setForbidState(int bits);
  bool hasforbidState(int mask) const { return (forbidState_ & mask) != 0; }

  /// Drives the movement timers: the scene's juggler, in a fight the combat clock's view juggler.
  Ref<Juggler> juggler() const;
  void setJuggler(const Ref<Juggler>& juggler);

  const std::string& roleMotion() const { return roleMotion_; }
  /// Asks for a motion; the current one may refuse it (`ANIM_STATES`). Announces nothing.
  void ActionState(std::string_view motion);

  /// Announces `GameEvent::MOVE_DIRECTION_CHANGED`.
  void moveStopEvent();
  /// Announces `GameEvent::MOVE_MOVE_TELEPORT`.
  void Teleport();

  /// A new record of the unit's ultimate spell: the last of the role row's `Spell1` to `Spell5`
  /// whose spell row has `UseType` 3. Null without a role row or such a spell.
  Ref<BaseSpell> UseSpell() const;

  const Ref<MoveManager>& moveMgr() const { return moveMgr_; }
  const Ref<SpellManager>& spellMgr() const { return spellMgr_; }
  const Ref<BuffManager>& buffMgr() const { return buffMgr_; }
  const Ref<CoolDownManager>& cdMgr() const { return cdMgr_; }

  /// The simulator's unit id; 100010 for the player's own hall avatar, 0 for NPCs.
  int entityId = 0;
  std::string name;
  /// A number that the hall gives its figures.
  int sceneId = 0;
  /// Where it was created or reborn; where the movement manager starts from.
  Point pos;
  bool isDead = false;
  int maxMp = 0;
  /// The player's own hall avatar, or a king-war figure.
  bool isLead = false;
  /// 1 left, 2 right, 0 for totems.
  int combatCamp = 0;
  /// The animation pack "role/combat/" + shape.
  int shape = 0;
  int roleId = 0;
  /// Empty for totems and hall avatars.
  Row<SheetRoleData> sheetData;
  int roleLevel = 0;
  std::uint32_t vipLevel = 0;
  /// What it drops when it dies.
  RecordList<ResourceDB> resourcesList;
  int dropMoney = 0;
  /// 0 when not summoned.
  int summonerId = 0;
  bool isTT = false;
  int StarLevel = 0;
  int QualityLevel = 0;
  /// 1 for a totem.
  int RoleType = 0;
  std::vector<int> spellLevels;
  /// "Stand", "ReadySpellDirected" from a cast start, "Stand" from a cast success, "Death" from a
  /// death. The scene director sets it back to "Stand" on a rebirth.
  std::string roleState{STATE_STAND};

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  int hp_ = 0;
  int maxHp_ = 0;
  int mp_ = 0;
  int speed_ = 0;
  int mountLevel_ = 0;
  int designationId_ = 0;
  int forbidState_ = 0;
  Weak<Juggler> juggler_;
  std::string roleMotion_{STATE_STAND};
  Ref<MoveManager> moveMgr_;
  Ref<SpellManager> spellMgr_;
  Ref<BuffManager> buffMgr_;
  Ref<CoolDownManager> cdMgr_;
};

}  // namespace pelor
