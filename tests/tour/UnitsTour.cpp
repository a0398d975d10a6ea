#include "game/data/Global.h"
#include "tests/support/journey/Journey.h"
#include "tests/tour/Tour.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"

namespace pelor::test {
namespace {

/// The sample world's heroes and monsters at work: the veteran's band in the campaign's last level,
/// casting by itself, from its first ultimates to the drake's wave.
class UnitsTour : public testing::TestWithParam<int>, public Journey {
 protected:
  // The fight starts with auto-cast on, as it does after a fight in which the player turned it on.
  UnitsTour() : Journey(GetParam()) { ui::combat::CombatUILayer::_isOutCombatState = 0; }
  ~UnitsTour() { ui::combat::CombatUILayer::_isOutCombatState = 1; }
};

TEST_P(UnitsTour, TheLastLevelOnAutoCast) {
  enterAsVeteran();
  wait(2);
  Global::sceneMgr()->get_combat(make<EnterCombatBase>(1, 10));
  wait(9);
  saveTourPicture(stage, "units-ultimates");
  wait(12.5);
  saveTourPicture(stage, "units-second-wave");
  wait(15.5);
  saveTourPicture(stage, "units-boss-wave");
}

INSTANTIATE_TEST_SUITE_P(Screens, UnitsTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
