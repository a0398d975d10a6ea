// Leaving a fight, fighting it again, and the guild dungeon's relay of fights.

#include "engine/base/Trace.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Juggler.h"
#include "engine/runtime/Application.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleDyncDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/services/Analyze.h"
#include "game/simulator/ProxyCombatManager.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr int kCampaignMap = 63;
constexpr int kItem = 7;
/// A drop of more than one item flies out as that many, up to this.
constexpr std::size_t kMostOfOneDrop = 100;
/// From one fight of the relay to the cover of the next.
constexpr double kRelayGap = 3;
/// The countdown of the closing cover between two fights of the relay.
constexpr int kRelayCountdown = 5;

}  // namespace

std::vector<int> SceneManager::combatRoleList() const {
  return Combat_init_Arg_ ? Combat_init_Arg_->combatRoleList : std::vector<int>{};
}

int SceneManager::GuildCombatId() const {
  return Combat_init_Arg_ ? Combat_init_Arg_->intArg() : 0;
}

const RecordList<ResourceDB>& SceneManager::waveDrops(int wave) const {
  static const RecordList<ResourceDB> none;
  if (!unitDrops_ || wave < 1 || wave > 3) return none;
  return (*unitDrops_)[static_cast<std::size_t>(wave - 1)];
}

void SceneManager::RequestLeaveScene(int wid, bool isOpen) {
  LeaveWid_ = wid;
  LeaveArg_ = {};
  if (wid == kCampaignMap) {
    auto map = Combat_init_Arg_ ? Combat_init_Arg_->windowArg().tryAs<Ref<LevelWindowData>>()
                                : std::nullopt;
    const auto data = map && *map ? *map : make<LevelWindowData>();
    const auto levelMgr = Global::normalMgr();
    data->levelId = levelId_;
    if (levelMgr && levelMgr->MaxLevelIdChanged) {
      // After the last level of its kind there is no next one: the map stays on the level won,
      // in its own mode, rather than falling back to the normal levels' last page. An opener that
      // had the map point at the level has it point no more: the level is passed, and the mark
      // goes to a level still to play, if any.
      if (SheetDungeonLevelData::findByPK(levelId_ + 1)) {
        data->levelId = levelId_ + 1;
      } else if (data->openType == LevelWindowData::PLAY_ANIMATION) {
        data->openType = LevelWindowData::OPEN_WINDOW_ONLY;
      }
      levelMgr->MaxLevelIdChanged = false;
    }
    if (isOpen) data->openType = LevelWindowData::OPEN_WINDOW_DESC;
    LeaveArg_ = data;
  }
  handle_LeaveScene();
}

void SceneManager::handle_LeaveScene(bool isRemoveLoading) {
  const bool leavesScene = combatScene_ != nullptr;
  cleanupLocalCombat();
  cleanup();
  CombatPassId_ = 0;
  // The cover goes before the window left for opens: a window opened under it is taken for one
  // that the next fight replaces, and has no town built behind it (a relay cancelled between two
  // of its fights came back to its window on black).
  if (isRemoveLoading) removeCover();
  goToLeaveTarget();
  if (const auto clock = Global::vornCombatMgr()) clock->endCombat();
  LeaveWid_ = 0;
  LeaveArg_ = {};
  unitDrops_.reset();
  unitBossDrops_.clear();
  // What the fight's scene held is free now, and what the screen left for has taken what it
  // needs of it; the rest would stay with the allocator until the next fight.
  if (leavesScene) Application::giveBackFreedMemory();
}

void SceneManager::goToLeaveTarget() {
  const auto windows = Global::windowMgr();
  if (LeaveWid_ == -2) return handle_SceneInfoCity(kMainCity);
  if (!windows) return;
  if (LeaveWid_ == -1) return windows->closeWindow();
  if (LeaveWid_ == 0 || sceneType_ == Enums::SceneType_City) return windows->lastWindow(sceneType_);
  windows->leaveFor(LeaveWid_, LeaveWid_ == kCampaignMap ? LeaveArg_ : Value());
}

void SceneManager::cleanupLocalCombat() {
  if (!Global::localCombatMgr()) return;
  Global::localCombatMgr.clear();
  cleanup();
}

void SceneManager::fightAgain() {
  if (!Combat_init_Arg_) return handle_LeaveScene();
  // The cover goes up first: the window left for opens under it, for the next fight to replace.
  showCover();
  handle_LeaveScene(false);
  get_combat(Combat_init_Arg_);
}

// The guild dungeon's relay.

void SceneManager::RegisterGuildLevelCB(int result, int currentPlayerIndex, int levelIndex,
                                        const RecordList<GuildCombatDB>& players, int startTime,
                                        int dungeonId) {
  guildGuildDungeonId_ = dungeonId;
  const auto entry = Combat_init_Arg_;
  if (result != 0) {
    if (entry) entry->getStartCombatCallback(result);
    removeCover();
    if (result == 2) Global::windowMgr()->showMsg(Lang::CombatHaveOver());
    return;
  }
  guilPresentLevel_ = levelIndex;
  isCancelGuildCombat = false;
  if (entry) entry->getStartCombatCallback(0);
  removeCover();
  showCover(1, startTime);
  // The server's index may lie outside its own list: then nobody is left to fight.
  const auto first =
      static_cast<std::size_t>(std::clamp(currentPlayerIndex, 0, static_cast<int>(players.size())));
  guildPlayer_.assign(players.begin() + static_cast<std::ptrdiff_t>(first), players.end());
  if (const auto rpc = Global::rpc(); rpc && !std::exchange(isGuildBound_, true)) {
    rpc->handle_GuildCombat(this, &SceneManager::handle_GuildCombat);
  }
  Application::current().on(Application::Deactivate, this, &SceneManager::onDeactivated);
  if (const auto analyze = Global::analyze()) analyze->onMessionBegin(tdName);
}

void SceneManager::handle_GuildCombat(int outcome, int seed, const RecordList<CombatRoleDB>& roles,
                                      const RecordList<RoleDyncDB>& monsters,
                                      const RecordList<ResourceDB>& drops, int dropNum) {
  // Under the cover, as the window left for opens: the next fight replaces it at once.
  if (!hasCover()) showCover(1, 0);
  handle_LeaveScene(false);
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(guildGuildDungeonId_);
  if (guilPresentLevel_ < 0 || guilPresentLevel_ >= static_cast<int>(levels.size())) {
    // A fight for a level that the dungeon does not have: the relay is over.
    trace("The guild dungeon {} has no level {}", guildGuildDungeonId_, guilPresentLevel_);
    return guildFinal();
  }
  const int level = levels[static_cast<std::size_t>(guilPresentLevel_)]->LevelId;
  sceneType_ = Enums::SceneType_Guild;
  levelId_ = level;
  sceneId_ = 0;
  dungeonId_ = 0;
  cleanup();
  if (const auto clock = Global::vornCombatMgr()) clock->init();
  unitBossDrops_.clear();
  for (const auto& drop : drops) {
    if (drop && drop->Type == kItem && drop->Num > 1) {
      for (std::size_t i = 0; i < drop->Num.count(kMostOfOneDrop); ++i) {
        unitBossDrops_.push_back(ResourceDB::create(drop->Type, 1, drop->Arg));
      }
    } else if (drop) {
      unitBossDrops_.push_back(drop);
    }
  }
  const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
  info->levelType = 11;
  const auto row = SheetDungeonLevelData::findByPK(level);
  info->dungeonId = row ? row->DungeonId : 0;
  info->isServerCombat = true;
  info->isSendServer = false;
  info->randomSeed = seed;
  info->attackRoles = roles;
  info->defendDyncRoles = monsters;
  info->combatEndFunCB = {this, &SceneManager::GuildCombatEndFunCB};
  if (!startSimulator(info)) return;
  dropNum_ = dropNum;
  creationScene(roles);
  if (outcome == 2 && !guildPlayer_.empty()) guildPlayer_.erase(guildPlayer_.begin());
  if (outcome == 1) ++guilPresentLevel_;
}

void SceneManager::GuildCombatEndFunCB(int result) {
  if (const auto relay = Global::combatMgr()) relay->dispatch(GameEvent::COMBAT_END);
  const auto levels = SheetGuildDungeonLevelData::findByDungeonId(guildGuildDungeonId_);
  const bool isOver =
      result == 1 ? guilPresentLevel_ >= static_cast<int>(levels.size()) : guildPlayer_.empty();
  disposeAndReset(guildDelay_);
  guildDelay_ = juggler().delayCall(
      {this, isOver ? &SceneManager::guildFinal : &SceneManager::guildNextFight}, kRelayGap);
}

void SceneManager::guildNextFight() {
  guildDelay_.reset();
  if (isCancelGuildCombat) return;
  showCover(2, Common::nowSeconds() + kRelayCountdown);
}

void SceneManager::guildFinal() {
  disposeAndReset(guildDelay_);
  unbindGuildRelay();
  const auto pane = guildCombatPaneFactory ? guildCombatPaneFactory(guildGuildDungeonId_) : nullptr;
  if (!pane) {
    trace("There is no guild relay's pane");
    return handle_LeaveScene();
  }
  guildCombatPane_ = pane;
  pane->on(Event::Close, this, &SceneManager::onGuildPaneClose);
  Global::windowMgr()->popUp(pane);
}

void SceneManager::onGuildPaneClose(Event& /*event*/) {
  const auto pane = std::exchange(guildCombatPane_, nullptr);
  handle_LeaveScene();
  if (pane) Global::windowMgr()->removePopUp(pane, true);
}

void SceneManager::guildCancel(int guildCombatId) {
  const auto rpc = Global::rpc();
  if (!rpc) return;
  const Ref<SceneManager> self = this;
  rpc->CancelGuildLevel(guildCombatId).callback(this, [self](int result) {
    if (result != 0) return;
    self->isCancelGuildCombat = true;
    Application::current().off(Application::Deactivate, self.get());
    if (const auto server = Global::rpc()) server->QuitCombat();
    self->RequestLeaveScene();
    self->unbindGuildRelay();
  });
}

void SceneManager::unbindGuildRelay() {
  Application::current().off(Application::Deactivate, this);
  if (!std::exchange(isGuildBound_, false)) return;
  if (const auto rpc = Global::rpc())
    rpc->unhandle_GuildCombat(this, &SceneManager::handle_GuildCombat);
}

void SceneManager::onDeactivated() {
  guildCancel(GuildCombatId());
}

}  // namespace pelor
