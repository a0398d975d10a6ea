/*
 * Tracks the units of the running scene and switches the hall between cities. init subscribes to
 * the local server's entity events; an entering role becomes a UnitData in unitList_, and later
 * events look it up there by entity id and do nothing if it is unknown. handle_SceneInfoCity
 * reuses the hall scene it holds or has createHall make one. hallsc_ and combatScene_ refer to the
 * same scene while the hall is on show, and several methods compare them to find that out.
 * sceneType_ decides how much cleanup takes down.
 */
#include "ui/scene/director/SceneManager.h"

#include <algorithm>
#include <utility>

#include "assets/res/Res.h"
#include "assets/res/Sound.h"
#include "engine/base/Trace.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/CombatRole.h"
#include "game/rpc/LocalServerAPI.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/IHallScene.h"
#include "ui/scene/director/NpcActions.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

/// The role type of a world boss.
constexpr int kWorldBoss = 10;
/// The portals that lead out of each city.
constexpr int kMainCityPortal = 6;
constexpr int kOtherCityPortal = 16;

/// Kinds in which the tally counts both sides.
bool talliesBothCamps(int sceneType) {
  using namespace Enums;
  return sceneType == SceneType_Arena || sceneType == SceneType_ArenaVideo ||
         sceneType == SceneType_Ladderteam || sceneType == SceneType_LadderVideo ||
         sceneType == SceneType_KingCombatVideo;
}

// A unit without a sheet row is never taken for a boss.
bool isWorldBoss(const UnitData& unit) {
  return unit.sheetData && unit.sheetData->RoleType == kWorldBoss;
}

}  // namespace

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::init() {
  const auto rpc = Global::localRpc();
  // Keeps the handlers from being registered twice. The flag is set only when there is a local
  // server, so a call that came too early can be repeated.
  if (isBound_ || !rpc) return;
  isBound_ = true;
  rpc->handle_EntityEnter(this, &SceneManager::handle_EntityEnter);
  rpc->handle_EntityMovePos(this, &SceneManager::onMovePos);
  rpc->handle_EntityMoveStop(this, &SceneManager::onMoveStop);
  rpc->handle_EntityKnockback(this, &SceneManager::onKnockback);
  rpc->handle_EntityCharge(this, &SceneManager::onCharge);
  rpc->handle_EntityTeleport(this, &SceneManager::onTeleport);
  rpc->handle_MoveSpeedUpdated(this, &SceneManager::onSpeed);
  rpc->handle_EntityDead(this, &SceneManager::handle_EntityDead);
  rpc->handle_EntityCorpse(this, &SceneManager::onCorpse);
  rpc->handle_EntityReborth(this, &SceneManager::onReborth);
}

Ref<IHallScene> SceneManager::hallScene() const {
  return refCast<IHallScene>(hallsc_);
}

bool SceneManager::isChallengeSceneType(int type) {
  using namespace Enums;
  return type == SceneType_Exp || type == SceneType_Money || type == SceneType_BurningExpedition ||
         type == SceneType_MagicImmune || type == SceneType_PhysicImmune ||
         type == SceneType_WorldBoss || type == SceneType_Alliance || type == SceneType_Horde;
}

// Units.

void SceneManager::handle_EntityEnter(const Ref<CombatRole>& role) {
  const auto unit = make<UnitData>();
  unit->entityId = role->entityId;
  unit->pos = {static_cast<double>(role->posX), static_cast<double>(role->posY)};
  unit->setSpeed(role->MoveSpeed);
  unit->combatCamp = role->combatCamp;
  unit->setMaxHp(role->MaxHp);
  unit->setHp(role->Hp);
  unit->setMp(role->Mp);
  // The role's record is not asked for this: every unit gets the same maximum of 1000.
  unit->maxMp = 1000;
  unit->roleId = role->roleId;
  unit->sheetData = SheetRoleData::findByPK(role->roleId);
  // A role without a sheet row still enters, but with no name or shape from the sheet.
  if (unit->sheetData) {
    unit->name = unit->sheetData->Name;
    unit->shape = unit->sheetData->Shape;
  }
  unit->summonerId = role->summonerId;
  unit->StarLevel = role->StarLevel;
  unit->QualityLevel = role->QualityLevel;
  unit->spellLevels = role->spellLevels;
  registerDamage(*role);
  enterScene(unit);
}

void SceneManager::registerDamage(const CombatRole& role) {
  // Summoned units get no entry of their own. Camp 1 is entered in every kind of fight, other
  // camps only in the kinds that talliesBothCamps names: an enemy is entered in an arena fight but
  // not in a daily one.
  if (!damageTally_ || role.summonerId > 0) return;
  if (role.combatCamp != 1 && !talliesBothCamps(sceneType_)) return;
  damageTally_->setDamageRole(DamageValueRole::DamageValueRoleDB(
      role.roleId, role.Level, role.StarLevel, role.QualityLevel, role.entityId, role.combatCamp,
      role.summonerId, role.spellLevels));
}

void SceneManager::enterScene(const Ref<UnitData>& u) {
  // A repeated enter for a listed id is dropped, so the first unit stays and is not announced
  // again.
  if (!u || unitList_.contains(u->entityId)) return;
  // Listed before the events go out, so that a listener can already find the unit by its id.
  unitList_.emplace(u->entityId, u);
  dispatch(GameEvent::ENTER_SCENE, u);
  dispatch(GameEvent::OPEN_SUMMNDOOR, u);
  // The exchange empties the member before the call, so the callback runs once, and a new wait
  // that it sets is not wiped out afterwards.
  if (cbBossFound_ && isWorldBoss(*u)) std::exchange(cbBossFound_, {})(u);
}

Ref<UnitData> SceneManager::unitOf(int entityId) const {
  const auto found = unitList_.find(entityId);
  return found == unitList_.end() ? nullptr : found->second;
}

void SceneManager::onMovePos(int entityId, int x, int y) {
  (void)y;  // Each unit keeps its own shown height.
  if (const auto unit = unitOf(entityId)) {
    const auto& move = unit->moveMgr();
    // Only x is taken from the event: for a unit shown at height 90, a move to (300, 120) goes to
    // (300, 90).
    move->moveTo({static_cast<double>(x), move->position().y});
  }
}

void SceneManager::onMoveStop(int entityId, int x, int /*y*/) {
  const auto unit = unitOf(entityId);
  // A unit in the death state stays where it fell, even if a stop arrives late.
  if (!unit || unit->roleState == UnitData::STATE_Death) return;
  const auto& move = unit->moveMgr();
  move->setPosition({static_cast<double>(x), move->position().y});
}

void SceneManager::onKnockback(int entityId, int x, int /*y*/, int time) {
  if (const auto unit = unitOf(entityId)) {
    const auto& move = unit->moveMgr();
    move->knockBack(x, move->position().y, time);
  }
}

void SceneManager::onCharge(int entityId, int x, int /*y*/, int time) {
  if (const auto unit = unitOf(entityId)) {
    const auto& move = unit->moveMgr();
    move->charge(x, move->position().y, time);
  }
}

// Unlike the other movements, this one takes y from the event as well. The first effect is
// dispatched before the jump and the second 0.1 after it.
void SceneManager::onTeleport(int entityId, int x, int y) {
  const auto unit = unitOf(entityId);
  if (!unit) return;
  unit->dispatch(GameEvent::SPELL_CAST_TARGET_PLAY, CastTargetPlay{.effect = "shang"});
  unit->moveMgr()->Teleport({static_cast<double>(x), static_cast<double>(y)});
  // On the root juggler, so that it comes as quickly at any combat speed.
  juggler().delayCall({unit,
                       [target = unit.get()] {
                         target->dispatch(GameEvent::SPELL_CAST_TARGET_PLAY,
                                          CastTargetPlay{.effect = "xia"});
                       }},
                      0.1);
}

void SceneManager::onSpeed(int entityId, int speed) {
  if (const auto unit = unitOf(entityId)) unit->setSpeed(speed);
}

// The part common to dying, becoming a corpse and being deleted. It neither announces anything nor
// touches unitList_; the callers do that.
void SceneManager::killUnit(const Ref<UnitData>& unit) {
  unit->isDead = true;
  unit->spellMgr()->EntityDead();
}

// The unit stays in unitList_ after its death, because onReborth has to find it there.
void SceneManager::handle_EntityDead(int entityId) {
  const auto unit = unitOf(entityId);
  if (!unit) return;
  killUnit(unit);
  unit->buffMgr()->removeBuffAll();
  unit->dispatch(GameEvent::UNIT_DIE, true);
  if (unit->sheetData && !unit->sheetData->SoundDie.empty()) {
    Res::playSound("sound/" + unit->sheetData->SoundDie);
  }
}

// Differs from handle_EntityDead in two ways: the buffs are not removed here, and UNIT_DIE carries
// false.
void SceneManager::onCorpse(int entityId) {
  const auto unit = unitOf(entityId);
  if (!unit) return;
  killUnit(unit);
  unit->dispatch(GameEvent::UNIT_DIE, false);
  if (unit->sheetData && !unit->sheetData->SoundDie.empty()) {
    Res::playSound("sound/" + unit->sheetData->SoundDie);
  }
}

void SceneManager::onReborth(int entityId, int hp, int x, int y) {
  const auto unit = unitOf(entityId);
  if (!unit) return;
  unit->setHp(hp);
  unit->isDead = false;
  // A unit left in "Death" would ignore its move stops for the rest of the fight.
  unit->roleState = UnitData::STATE_STAND;
  unit->pos = {static_cast<double>(x), static_cast<double>(y)};
  // The move manager has a position of its own, so setting the unit's pos alone would not move it
  // there.
  unit->moveMgr()->setPosition(unit->pos);
  // Announced twice: on the unit for those who listen to it, and on the director, with the unit
  // attached, for those who watch the whole scene.
  unit->dispatch(GameEvent::UNIT_REBORTH);
  dispatch(GameEvent::UNIT_REBORTH, unit);
}

void SceneManager::handle_EntityDeleteUnit(int entityId) {
  const auto unit = unitOf(entityId);
  if (!unit) return;
  killUnit(unit);
  // Sent before the erase, while the unit can still be looked up by the id that the event carries.
  dispatch(GameEvent::LEAVE_SCENE, entityId);
  unitList_.erase(entityId);
}

void SceneManager::waitForWorldBoss(BossCallback cb) {
  for (const auto& [id, unit] : unitList_) {
    if (!isWorldBoss(*unit)) continue;
    // A boss that is already present is reported through the juggler, not by a direct call. If
    // there is none, the callback waits for enterScene, and a later wait replaces an earlier one.
    juggler().delayCall({this, [cb, boss = unit] { cb(boss); }}, 0);
    return;
  }
  cbBossFound_ = std::move(cb);
}

// The hall.

void SceneManager::handle_SceneInfoCity(int city) {
  // A city of 0 means the one shown last.
  if (city != 0) hallSceneId_ = city;
  // The music is left running when one city follows another; it starts when the hall is entered
  // from another kind of scene or after removSceneCity.
  if (!isSound || sceneType_ != Enums::SceneType_City) {
    Sound::playBGM("bgm/dlr", true);
    isSound = true;
  }
  sceneType_ = Enums::SceneType_City;
  sceneId_ = kMainCity;
  // Before the city loads: with its packs cached, the avatar enters while it does.
  unitList_ = {};
  if (const auto hall = hallScene()) {
    hall->setHallsceneId(hallSceneId_);
  } else {
    cleanup();
    createHall();
  }
  // Looked up again because createHall may just have made the hall, or may have failed to.
  if (const auto hall = hallScene()) hall->enableBot();
  dispatch(GameEvent::ENTER_HALL);
}

void SceneManager::createHall() {
  const auto scene = hallSceneFactory ? hallSceneFactory() : nullptr;
  const auto hall = refCast<IHallScene>(scene);
  // On failure both scene references keep what they held before.
  if (!hall) return trace("There is no hall scene");
  // Both references and the city are set before init, so that code run during init already finds
  // them in place.
  hallsc_ = scene;
  combatScene_ = scene;
  hall->setHallsceneId(hallSceneId_);
  scene->init(Ref<SceneManager>(this));
}

// Only lets go of the hall without disposing it; a battle scene in combatScene_ is kept.
void SceneManager::removSceneCity() {
  isSound = false;
  if (combatScene_ == hallsc_) combatScene_.reset();
  hallsc_.reset();
}

void SceneManager::MoveToNpc(int npcId) {
  const auto hall = hallScene();
  // Nobody walks while another scene is shown, even if the hall is still held.
  if (!hall || combatScene_ != hallsc_) return;
  const auto npc = SheetNPCData::findByPK(npcId);
  if (!npc) return trace("There is no NPC {}", npcId);
  if (npc->SceneId == hallSceneId_) {
    hall->playerMoveToNPC(npcId, {this, &SceneManager::playerMoveToFunctionCB});
    return;
  }
  // From the other city, the walk goes to this city's portal, which leads there, and goes on from
  // where the portal lets the avatar in: the quest button's tap ends at the elder, not at the gate.
  const int portal = hallSceneId_ == kMainCity ? kMainCityPortal : kOtherCityPortal;
  hall->playerMoveToNPC(portal,
                        {this, [this, npcId, city = npc->SceneId](Row<SheetNPCData> reached) {
                           // Runs the portal's own action, which changes hallSceneId_. From the
                           // main city to an NPC in the other, the avatar reaches portal 6, the
                           // city switches, and the check below then starts the second walk. That
                           // walk finds the NPC in the current city, so it needs no further
                           // portal. An empty row ends the journey here.
                           playerMoveToFunctionCB(reached);
                           if (reached && hallSceneId_ == city) MoveToNpc(npcId);
                         }});
}

void SceneManager::walkToNpcInItsCity(int npcId) {
  const auto npc = SheetNPCData::findByPK(npcId);
  if (!npc) return trace("There is no NPC {}", npcId);
  if (npc->SceneId != hallSceneId_) {
    // This way skips the portal, so a position left by an earlier passage must not be used for the
    // new city.
    setHallPlayerPos(std::nullopt);
    handle_SceneInfoCity(npc->SceneId);
  }
  MoveToNpc(npcId);
}

void SceneManager::playerMoveToFunctionCB(Row<SheetNPCData> npc) {
  if (npc) runNpcAction(*this, *npc);
}

void SceneManager::cleanup() {
  const bool inHall = sceneType_ == Enums::SceneType_City;
  if (!inHall) {
    Sound::stopBGM();
    // Also ends the combat clock, and the wait for the result window.
    if (const auto relay = Global::combatMgr()) relay->remove();
  }
  // The relay's next step must not come over whatever follows.
  disposeAndReset(guildDelay_);
  unitList_ = {};
  cbBossFound_.reset();
  // The battle scene goes with its fight: left alive, it would take in the hall's units. A fight
  // set up from the hall disposes the hall with it, which must then be made anew on the way back.
  if (!inHall) {
    // Disposing combatScene_ does not clear hallsc_. If both are the same scene, hallScene would
    // go on handing out a disposed one, and handle_SceneInfoCity would reuse it instead of making
    // a new hall.
    if (combatScene_ == hallsc_) hallsc_.reset();
    disposeAndReset(combatScene_);
  }
}

void SceneManager::onDispose() {
  // The pending relay step is cancelled first, and the base class is disposed last, once the
  // director's own state has been released.
  disposeAndReset(guildDelay_);
  unbindGuildRelay();
  unitList_ = {};
  cbBossFound_.reset();
  hallsc_.reset();
  combatScene_.reset();
  damageTally_.reset();
  EventDispatcher::onDispose();
}

}  // namespace pelor
