/*
 * Takes the line-up through the start, or to the request or hook that the kind uses instead, and
 * holds the ways out of the window. `onStart` checks how many slots are filled, `confirmHire`
 * settles a mercenary's price, and `send` picks the path by `combatType_`. The default path saves
 * the team if it changed and then enters the fight. Questions and requests are answered later,
 * when the window may have gone, so several steps ask `isDisposed` before they go on.
 */
#include <algorithm>

#include "engine/base/Markup.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/formation/FormationCells.h"
#include "ui/formation/FormationLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/combat/FormationDate.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::formation {
namespace {

/// Configuration types up to this one keep a stored team; an account that lacks one gets it with
/// its first saved line-up.
constexpr int lastStoredConfigType = Enums::CombatConfigType_Climb;

}  // namespace

// Gives one id per slot and keeps the positions: own hero 12, an empty slot, a mercenary, own hero
// 7 and another empty slot give {12, 0, 0, 7, 0}.
std::vector<int> FormationLayer::roleIds() const {
  // A mercenary goes with the fight's request; its slot is sent as empty.
  std::vector<int> ids;
  for (const auto& slot : selectRoleList_) {
    ids.push_back(slot && slot->role() && slot->playerIsSelf() ? slot->roleId() : 0);
  }
  return ids;
}

int FormationLayer::filledCount() const {
  return static_cast<int>(std::ranges::count_if(
      selectRoleList_, [](const auto& slot) { return slot && slot->role(); }));
}

void FormationLayer::onStart() {
  const auto windows = Global::windowMgr();
  const int count = filledCount();
  if (count == 0) return windows->showMsg(Lang::Formation_Desc6());
  // Kinds with a warning here need all five slots filled; for the others the text stays empty and
  // a smaller line-up goes on to the next checks.
  if (count < MAX_SELECT_COUNT) {
    std::string warning;
    switch (combatType_) {
      case Enums::SceneType_Ladderteam:
        warning = Lang::LadderTeamWarning();
        break;
      case Enums::SceneType_TimeLife:
        warning = Lang::TimeRiftCreatTeamError();
        break;
      case Enums::SceneType_Mineral:
        warning = Lang::Mineral_Error1();
        break;
      case Enums::SceneType_BlockMineral:
        warning = Lang::Mineral_Error2();
        break;
      case Enums::SceneType_KingCombat:
        warning = Lang::KingCombatError();
        break;
      case Enums::SceneType_Guild:
        warning = Lang::GuildCombatWarning();
        break;
      default:
        break;
    }
    if (!warning.empty()) return windows->showMsg(warning);
  }
  // A mercenary alone would leave `roleIds` with nothing but zeros, as its slot is sent as 0.
  if (count == 1 && guild_) return windows->showMsg(Lang::Formation_Desc15());

  // With `haveMaxRole_` at 3, two filled slots bring the question with the number 3 and three
  // bring none; a `haveMaxRole_` of 8 counts as 5.
  const int most = std::min(haveMaxRole_, MAX_SELECT_COUNT);
  if (count < most) {
    windows->confirmMsg(Common::Substitute(Lang::Formation_Desc9(), most), {this, [this](bool yes) {
                                                                              if (yes)
                                                                                confirmHire();
                                                                            }});
    return;
  }
  if (combatType_ == Enums::SceneType_Ladderteam) {
    windows->confirmMsg(Lang::Formation_Desc18(), {this, [this](bool yes) {
                                                     if (yes) confirmHire();
                                                   }});
    return;
  }
  confirmHire();
}

// Settles the price that `send` carries: 0 without a mercenary or when one is already recorded for
// the expedition or the climb, otherwise the mercenary's price after a yes. A no ends the start
// here.
void FormationLayer::confirmHire() {
  if (isDisposed()) return;
  const auto levels = Global::normalMgr();
  const bool hiredAlready =
      (combatType_ == Enums::SceneType_BurningExpedition && levels->guildMercenary()) ||
      (combatType_ == Enums::SceneType_Cilmb && levels->guildclimbMercenary());
  const auto mercenary = guild_ ? guild_->guild() : nullptr;
  if (!mercenary || hiredAlready) return send(0);

  const auto hero = SheetRoleData::findByPK(guild_->roleId());
  // The owner's name is another player's text.
  const std::string question =
      Common::Substitute(Lang::Formation_Desc11(), quoteMarkup(mercenary->player_name()),
                         hero ? hero->Name : std::string(), mercenary->invaiteMoney);
  const int price = mercenary->invaiteMoney;
  Global::windowMgr()->confirmMsg(question, {this, [this, price](bool yes) {
                                               if (yes) send(price);
                                             }});
}

// Only the default path takes the price further. The team and guild requests go out with the ids,
// and the four hook kinds leave the rest to `startMineral`.
void FormationLayer::send(int price) {
  if (isDisposed()) return;
  const auto ids = roleIds();
  switch (combatType_) {
    case Enums::SceneType_Ladderteam:
      Global::rpc()->CreateLadderTeam(ids).callback(
          this, [this](int result, const Ref<LadderTeam>& team) {
            if (result != 0 || !team) {
              Global::windowMgr()->showMsg(Lang::Create_Team_Fail());
              return;
            }
            team->isCreated = true;
            // The new team joins the player's list before the check below, so it is kept even when
            // the window has gone while the server answered.
            Global::dataMgr()->player()->LadderTeamList.push_back(team);
            if (isDisposed()) return;
            Global::windowMgr()->open(WindowIds::WINDOW_LADDERTEAMLAYER);
            onStartResult(0);
          });
      return;
    case Enums::SceneType_Guild:
      Global::rpc()
          ->ApplyGuildCombat(guildDungeonOf(combatBase_->arg()), ids)
          .callback(this, [this](int result) {
            if (result != 0) {
              Global::windowMgr()->showMsg(Lang::Register_Fail());
              return;
            }
            if (isDisposed()) return;
            Global::windowMgr()->open(WindowIds::WINDOW_GUILDCOMBATLAYER);
            onStartResult(0);
          });
      return;
    case Enums::SceneType_TimeLife:
    case Enums::SceneType_Mineral:
    case Enums::SceneType_BlockMineral:
    case Enums::SceneType_KingCombat:
      return startMineral();
    default:
      return saveAndStart(price);
  }
}

void FormationLayer::startMineral() {
  // The ids are set first because the hook is given this same request. Without a hook, or when it
  // returns false, the window stays open.
  combatBase_->combatRoleList = roleIds();
  if (combatBase_->requestCombat && combatBase_->requestCombat(combatBase_)) close();
}

void FormationLayer::saveAndStart(int price) {
  if (price > 0 && Global::dataMgr()->player()->Money < price) {
    Global::windowMgr()->showMsg(Lang::MoneyNotEnough());
    return;
  }
  const auto ids = roleIds();
  // Compared slot by slot, so the same heroes in another order count as a change: {3, 5, 0, 0, 0}
  // differs from {5, 3, 0, 0, 0}.
  const auto stored = Global::roleMgr()->getRoleCombatConfigDB(configType_);
  // An account may lack a stored team of its own kind; the line-up is then saved as a new one.
  const bool changed =
      stored ? !std::ranges::equal(stored->EnabledRoles, ids)
             : configType_ >= Enums::CombatConfigType_Level && configType_ <= lastStoredConfigType;
  cover(true);
  // The empty list tells `afterSave` that nothing was sent and no stored team needs updating; a
  // line-up that was sent has an id for each slot.
  if (!changed) return afterSave(0, {});
  Global::rpc()->UpdateFormation(configType_, ids).callback(this, [this, ids](int result) {
    afterSave(result, ids);
  });
}

// The cover goes first, so that a refusal too leaves the window uncovered. The player's data then
// takes the saved ids before the disposed check, since the server has already accepted them.
void FormationLayer::afterSave(int result, const std::vector<int>& savedIds) {
  cover(false);
  if (result != 0) return onRefused();
  if (!savedIds.empty()) {
    const auto roles = Global::roleMgr();
    if (!roles->getRoleCombatConfigDB(configType_)) {
      const auto created = make<CombatConfigDB>();
      auto& teams = Global::dataMgr()->player()->CombatConfig;
      // The list is indexed by configuration type: with 3 entries and type 5 it grows to 6, and
      // entries 3 and 4 stay empty.
      if (std::ssize(teams) <= configType_) teams.resize(configType_ + 1);
      teams[configType_] = created;
    }
    roles->changeRoleCombatConfigDB(configType_, savedIds);
  }
  // The team is saved; a window that has gone meanwhile starts nothing.
  if (isDisposed()) return;
  if (configType_ == Enums::CombatConfigType_ArenaDefend) {
    reopenWindow(WindowIds::WINDOW_ARENALAYER);
    return onStartResult(0);
  }
  if (combatType_ == Enums::SceneType_Arena) Global::dataMgr()->updateArenaDate();

  const auto level = SheetDungeonLevelData::findByPK(combatBase_->level());
  // The line-up is already saved when power runs short. Having exactly the level's cost is enough,
  // and a level without a sheet entry is not checked.
  if (level && level->CostPower > Global::dataMgr()->player()->Power &&
      combatType_ != Enums::SceneType_Cilmb) {
    Common::getMorePower({this, [this] { close(); }});
    return;
  }
  // `roleIds` gave the mercenary's slot as 0, so the request carries the mercenary here. This and
  // the callback are set before `get_combat` is handed the request.
  combatBase_->formationdate = guild_;
  combatBase_->setStartCombatCallback({this, &FormationLayer::onStartResult});
  Global::sceneMgr()->get_combat(combatBase_);
}

void FormationLayer::onStartResult(int result) {
  if (isDisposed()) return;
  if (result != 0) {
    if (typeSelectIndex_ == GuildMercenaryType) {
      // Back to the value from before the tabs were set, so that the mercenary tab is listed
      // afresh after the refusal.
      typeSelectIndex_ = -1;
      changeIndex(-1, GuildMercenaryType);
    }
    return onRefused();
  }
  if (const auto mercenary = guild_ ? guild_->guild() : nullptr) {
    const auto levels = Global::normalMgr();
    levels->insertMercenaryByGuild(mercenary);
    // Set only if none is recorded yet. `confirmHire` reads it at the next start of the same kind
    // and then sends a price of 0.
    if (combatType_ == Enums::SceneType_BurningExpedition && !levels->guildMercenary())
      levels->setGuildMercenary(mercenary);
    if (combatType_ == Enums::SceneType_Cilmb && !levels->guildclimbMercenary())
      levels->setGuildclimbMercenary(mercenary);
  }
  close();
}

void FormationLayer::onRefused() {
  if (!close_) addCloseButton();
}

// `isSaving` goes by the quad's pointer, so that is reset as well. Covering twice keeps the one
// quad, and uncovering without one does nothing.
void FormationLayer::cover(bool covered) {
  if (!covered) {
    if (UpdateFormationQuad_) UpdateFormationQuad_->removeFromParent();
    UpdateFormationQuad_.reset();
    return;
  }
  if (!UpdateFormationQuad_)
    UpdateFormationQuad_ = addChild({.alpha = 0}, make<Quad>(width(), height()));
}

void FormationLayer::reopenWindow(int id) {
  // The arena and the tower keep their way back in their argument, which this window was opened
  // over.
  const auto windows = Global::windowMgr();
  const bool over = windows->currentAction == id;
  windows->open(id, over ? windows->currentActionArg : Value());
}

void FormationLayer::closeHander() {
  const auto windows = Global::windowMgr();
  switch (combatType_) {
    case Enums::SceneType_Dungeon:
    case Enums::SceneType_Elite: {
      auto map = combatBase_->windowArg().valueOr(Ref<LevelWindowData>());
      if (!map)
        map = make<LevelWindowData>(combatBase_->level(), LevelWindowData::OPEN_WINDOW_ONLY);
      // A map that is to play its animation keeps its own level; any other is moved to this
      // fight's level.
      if (map->openType != LevelWindowData::PLAY_ANIMATION) map->levelId = combatBase_->level();
      windows->open(WindowIds::WINDOW_LEVELLAYER, map);
      break;
    }
    case Enums::SceneType_Arena:
      reopenWindow(WindowIds::WINDOW_ARENALAYER);
      break;
    case Enums::SceneType_Ladderteam:
      windows->open(WindowIds::WINDOW_LADDERTEAMLAYER);
      break;
    case Enums::SceneType_Guild:
      windows->open(WindowIds::WINDOW_GUILDCOMBATLAYER);
      break;
    case Enums::SceneType_Cilmb:
      reopenWindow(WindowIds::WINDOW_CLIMBLAYER);
      break;
    case Enums::SceneType_BurningExpedition:
      windows->open(WindowIds::WINDOW_BURNINGEXPEDITION);
      break;
    default:
      if (SceneManager::isChallengeSceneType(combatType_))
        windows->open(WindowIds::WINDOW_CHALLENGE);
      break;
  }
  close();
}

void FormationLayer::close() {
  Global::windowMgr()->removePopUp(this, true);
}

}  // namespace pelor::ui::formation
