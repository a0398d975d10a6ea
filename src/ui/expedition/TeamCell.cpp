/*
 * Draws one saved rift team as a row of hero icons and acts on the button beside them. The cell
 * keeps no copy of the team: editing, saving and redrawing go through the level manager by slot
 * index. In editing mode the formation window calls back with the chosen heroes, the save is sent,
 * and a successful reply stores the team in the manager before the icons are redrawn from it. In
 * fight mode the button checks the team and dispatches its index, leaving the fight itself to the
 * listener.
 */
#include "ui/expedition/TeamCell.h"

#include <algorithm>
#include <string>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "game/records/TimeRiftCombatConfigDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/ExpeditionIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::expedition {
namespace {

constexpr double iconGap = 82;
constexpr double buttonX = 440;
constexpr Rgb nameColor = 0xFFDE00;

std::string slotName(int index) {
  switch (index) {
    case 0:
      return Lang::TimeRift_team1();
    case 1:
      return Lang::TimeRift_team2();
    default:
      return Lang::TimeRift_team3();
  }
}

NormalLevelManager& levels() {
  return *Global::normalMgr();
}

/// The saved team of a slot, if it is complete.
Ref<TimeRiftCombatConfigDB> completeTeam(int index) {
  // A slot with no team and one with, say, four heroes both give null, so callers need a single
  // test.
  const auto team = levels().getTimeFiteTeamByindex(index);
  return team && std::ssize(team->EnabledRoles) == NormalLevelManager::TimeRiftTeamSize ? team
                                                                                        : nullptr;
}

}  // namespace

TeamCell::TeamCell(int type, int index, bool isFight)
    : type_(type), index_(index), isFight_(isFight) {}

TeamCell::~TeamCell() = default;

void TeamCell::onCreate() {
  Control::onCreate();
  setSize(Width, Height);
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    // The fifth icon starts at 10 + 82 * 4 = 338, which leaves 102 before the button's column at
    // 440.
    icons_[i] = add<ExpeditionIcon>({.x = 10 + iconGap * static_cast<double>(i), .y = 10});
  }
  button_ = add<GameButton>({.x = buttonX, .y = 20},
                            isFight_ ? Lang::TimeRiftStartCombat() : Lang::New_Team());
  button_->on(Event::Triggered, this, &TeamCell::onButton);
  add<GameLabel>({.x = buttonX, .y = 66, .width = 120}, slotName(index_),
                 LabelStyle{.color = nameColor, .size = 16, .align = TextAlign::Center});
  refresh();
}

// Reads the manager afresh each time. A team of three ids fills icons 0 to 2 and hides the other
// two; an id whose hero cannot be found hides its icon as well.
void TeamCell::refresh() {
  const auto team = levels().getTimeFiteTeamByindex(index_);
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    const auto& icon = icons_[i];
    const auto hero = team && i < team->EnabledRoles.size()
                          ? Global::roleMgr()->getRoleById(team->EnabledRoles[i])
                          : nullptr;
    // `pickTeam` reads this visibility too: a hidden icon does not count as a hero who can fight.
    icon->setVisible(hero != nullptr);
    if (!hero) continue;
    icon->setRoleIcon(hero);
    icon->setRoleDync(levels().getTimeFiteRoleDyncDataById(hero->RoleId));
  }
}

void TeamCell::onButton() {
  if (isFight_) {
    pickTeam();
  } else {
    editTeam();
  }
}

// With no saved team `preselected` stays unset, which differs from an empty list. An id whose hero
// is not found still goes into `own`, though it cannot be preselected.
void TeamCell::editTeam() {
  std::vector<int> own;
  std::optional<std::vector<Ref<Role>>> preselected;
  if (const auto team = levels().getTimeFiteTeamByindex(index_)) {
    preselected.emplace();
    for (const int id : team->EnabledRoles) {
      own.push_back(id);
      if (const auto hero = Global::roleMgr()->getRoleById(id)) preselected->push_back(hero);
    }
  }
  const auto request = make<EnterCombatBase>(Enums::SceneType_TimeLife, 0);
  request->selectRole = std::move(preselected);
  request->removeList = levels().getisInteamRoleByType(own);
  request->requestCombat = {this, &TeamCell::saveTeam};
  Global::windowMgr()->popUpFormation(request);
}

bool TeamCell::saveTeam(const Ref<EnterCombatBase>& request) {
  // The ids are copied, and the lambda keeps its own copy, because the reply comes after this
  // method has returned.
  const std::vector<int> ids = request->combatRoleList;
  const int index = index_;
  saving_.hold(Global::rpc()->CreateTimeRiftTeam(index, ids))
      .callback(this, [this, index, ids](int result) {
        if (result != 0) return;
        const auto team = make<TimeRiftCombatConfigDB>();
        team->index = index;
        team->EnabledRoles.assign(ids.begin(), ids.end());
        // The model is changed first, even if the cell is gone, and `refresh` then reads the new
        // team back from it. A non-zero result leaves the old team in both places.
        levels().pushTimeFiteTeam(team);
        if (!isDisposed()) refresh();
      });
  return true;
}

void TeamCell::pickTeam() {
  // Type 1 needs all three teams counted as well as five heroes in this slot; another type skips
  // this check and goes on to the next.
  if (type_ == 1 && (levels().timeRiftCount() < 3 || !completeTeam(index_))) {
    Global::windowMgr()->showMsg(Lang::TimeRiftCombatError());
    return;
  }
  // Judges by the icons, not the model, so it relies on the last `refresh`. One visible hero who
  // is not dead is enough.
  const bool anyStanding = std::ranges::any_of(
      icons_, [](const auto& icon) { return icon->visible() && !icon->isDead(); });
  if (!anyStanding) {
    Global::windowMgr()->showMsg(Lang::TimeRiftCombatError1());
    return;
  }
  dispatch(GameEvent::TEAMSTARTCOMBAT, index_);
}

void TeamCell::onDispose() {
  saving_.release();
  icons_ = {};
  button_ = nullptr;
  Control::onDispose();
}

}  // namespace pelor::ui::expedition
