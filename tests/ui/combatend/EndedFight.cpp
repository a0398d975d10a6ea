/*
 * Puts the globals into the state that follows a fight, for tests of result screens. The
 * constructor registers the destination windows and the relay, fight() sets up a director and the
 * stored line-up, and before() adds the heroes' earlier levels to the relay. The destructor clears
 * both managers again.
 */
#include "tests/ui/combatend/EndedFight.h"

#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/CombatConfigDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "ui/scene/combat/CombatFrontBase.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

// Makes the kind and the level assignable, so that fight() can set them without running a scene.
class Director : public SceneManager {
 public:
  using SceneManager::levelId_;
  using SceneManager::sceneType_;
};

class Window : public GameWindows {
 public:
  Window() : GameWindows(600, 300) {}

 private:
  // Left empty so that the window opens without content of its own.
  void initialize() override {}
};

}  // namespace

EndedFight::EndedFight() : relay(make<CombatManager>()) {
  for (const int id : {WindowIds::WINDOW_LEVELLAYER, WindowIds::WINDOW_PARTNERLIST,
                       WindowIds::WINDOW_DAY_ACTIVITY, 601}) {
    WindowTable::provide<Window>(id);
  }
  Global::combatMgr.set(relay);
}

EndedFight::~EndedFight() {
  Global::sceneMgr.clear();
  Global::combatMgr.clear();
}

void EndedFight::fight(int kind, int levelId, std::vector<int> team) {
  // A known hero means the game was entered by an earlier call, so a test may stage several fights
  // in a row.
  if (!Global::roleMgr() || !Global::roleMgr()->getRoleById(brannoc)) {
    enter(newPlayer(), {sampleHero(brannoc, 3), sampleHero(maelis, 3), sampleHero(tavi, 3)});
  }
  const auto director = make<Director>();
  director->sceneType_ = kind;
  director->levelId_ = levelId;
  director->setDamageTally(make<DamageValueBase>());
  Global::sceneMgr.set(director);
  const int type = NormalLevelManager::getCombatConfigType(kind);
  // Outside 0 to 9999 no line-up is stored, and the team is not used.
  if (type < 0 || type >= 10000) return;
  const auto config = make<CombatConfigDB>();
  config->EnabledRoles.assign(team.begin(), team.end());
  server.push().UpdateCombatConfig(type, config);
}

void EndedFight::before(int roleId, int level, int exp) {
  relay->combatFrontBase().push_back(make<CombatFrontBase>(roleId, level, exp));
}

}  // namespace pelor::test
