/*
 * Shows one team of heroes in a list row and lets the player choose it anew. The item only gives
 * the number in the name; the row's `index()` picks the team in the war manager. `onFormation`
 * hands the team to the formation pop-up with `save` as its callback, and an accepted save goes to
 * the manager first and is then drawn from there by `showTeam`.
 */
#include "ui/kingwar/KingChampionCell.h"

#include "engine/controls/layout/Layout.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr int teams = 3;

KingCombatManager& war() {
  return *Global::kingcombatMgr();
}

}  // namespace

void KingChampionCell::initialize() {
  setSize(Width, Height);
  add<Quad>({.alpha = 0.35, .touchable = false}, Width, Height, kBlack);
  name_ = add<GameLabel>({.x = 16, .y = 38}, "",
                         LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18});
  for (int slot = 0; slot < KingCombatManager::TeamSize; ++slot) {
    const auto icon = add<RoleIcon>({.x = 150 + slot * 64.0, .y = 18});
    icon->setScaleOff(0.65);
    icons_.push_back(icon);
  }
  button_ = add<GameButton>({.x = Width - 130, .y = 32, .width = 110}, Lang::Formation());
  button_->on(Event::Triggered, this, &KingChampionCell::onFormation);
}

void KingChampionCell::commitData() {
  name_->setText(Common::Substitute(Lang::KingCombatTeamName(), Common::getChineseNum(item())));
  showTeam();
}

void KingChampionCell::showTeam() {
  const RecordList<Role> heroes = war().getSelectRoleByIndex(index());
  // A team short of five keeps what the icons showed.
  if (std::ssize(heroes) < KingCombatManager::TeamSize) return;
  // The size check above makes each slot readable here; a null hero clears its icon.
  for (std::size_t slot = 0; slot < icons_.size(); ++slot) {
    if (heroes[slot]) {
      icons_[slot]->setData(heroes[slot]);
    } else {
      icons_[slot]->setData(nullptr);
    }
  }
}

void KingChampionCell::onFormation() {
  const int team = index();
  // Team positions run from 0 to 2; any other value opens nothing.
  if (team < 0 || team >= teams) return;
  const auto request = make<EnterCombatBase>(Enums::SceneType_KingCombat, 0, Value{}, true);
  const RecordList<Role> heroes = war().getSelectRoleByIndex(team);
  request->selectRole = std::vector<Ref<Role>>(heroes.begin(), heroes.end());
  request->removeList = war().getAllSelectRoleExceptByIndex(team);
  request->requestCombat = {this, &KingChampionCell::save};
  Global::windowMgr()->popUpFormation(request);
}

bool KingChampionCell::save(const Ref<EnterCombatBase>& request) {
  // Ids and team are copied, since the answer comes later, when the row may have another position.
  const std::vector<int> ids = request->combatRoleList;
  const int team = index();
  Global::rpc()->KingWarFormation(team, ids).callback(this, [this, team, ids](int result) {
    if (result != 0) return;
    // The manager is updated even if the row is gone, and before `showTeam`, which reads the team
    // from it.
    war().updateSelectRoleByIndex(team, ids);
    // The row may show another team by now.
    if (!isDisposed() && index() == team) showTeam();
  });
  // True is returned without waiting for the server's result; a refusal leaves manager and icons
  // as they were.
  return true;
}

void KingChampionCell::onDispose() {
  name_ = nullptr;
  icons_.clear();
  button_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor::ui::kingwar
