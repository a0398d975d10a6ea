#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combat/PlayerSpellIcon.h"
#include "ui/combat/PlayerSpellPane.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::combat::CombatUILayer;
using ui::combat::PlayerSpellIcon;

/// The veteran at the controls of a fight.
class FightControls : public testing::Test, public Journey {
 protected:
  Ref<CombatUILayer> hud() const {
    const auto scene = Global::sceneMgr()->combatScene();
    const auto& overlay = scene ? scene->uiLayer() : nullptr;
    if (!overlay || overlay->numChildren() == 0) return nullptr;
    return refCast<CombatUILayer>(overlay->childAt(0));
  }

  /// Taps armed ultimate buttons until a hero casts. The button arms on what the view sees, and the
  /// simulator still refuses a hero that cannot act at that moment or has no target in its own
  /// reach; a player taps again, and so does this, so that a shift in the fight's timing cannot
  /// leave it waiting on one refused tap. A wave that falls before any hero is ready waits for the
  /// tap that leads on to the next, which a player gives too.
  void castAnUltimate() {
    std::vector<Ref<PlayerSpellIcon>> tapped;
    const auto hasCast = [](const Ref<PlayerSpellIcon>& button) {
      const auto& hero = button->ud();
      return hero && !hero->isDead && hero->mp() < hero->maxMp;
    };
    bool passed = false;
    waitUntil([&] {
      if (std::ranges::any_of(tapped, hasCast)) return true;
      const auto scene = refCast<CombatScene>(Global::sceneMgr()->combatScene());
      const bool waitsToPass = scene && scene->passButton() && scene->passButton()->isOnStage() &&
                               scene->passButton()->numChildren() > 0;
      if (waitsToPass && !passed)
        stage.tap(scene->passButton()->childAt(0)->globalBounds().center());
      passed = waitsToPass;
      if (waitsToPass) return false;
      for (const auto& button : hud()->spellPane()->buttons()) {
        if (!button->isArmed()) continue;
        stage.tap(button->globalBounds().center());
        if (std::ranges::find(tapped, button) == tapped.end()) tapped.push_back(button);
        break;
      }
      return false;
    });
  }
};

TEST_F(FightControls, SpeedAutoCastAManualUltimateAndAPauseToLeave) {
  enterAsVeteran();
  Global::sceneMgr()->get_combat(make<EnterCombatBase>(Enums::SceneType_Dungeon, 9));
  waitUntil([&] { return hud() && hud()->speedButton(); });
  waitFor("1/3");
  wait(1);  // the loading cover goes

  tapPicture("combat/x1");
  EXPECT_EQ(Global::vornCombatMgr()->speed(), 2);
  // With auto-cast on the heroes cast by themselves, and the waves follow each other.
  tapPicture("combat/trusteeship");
  waitUntil([&] { return Global::combatMgr()->isEscrow(); });
  waitUntil([&] { return Global::sceneMgr()->CombatPassId() == 2; });

  tapPicture("combat/trusteeship_d");
  waitUntil([&] { return !Global::combatMgr()->isEscrow(); });
  castAnUltimate();
  tapPicture("combat/trusteeship");

  tapPicture("combat/stop");
  tapPicture("combat/exit");
  // A level is left for the campaign map.
  waitUntil([&] {
    return !Global::localCombatMgr() &&
           Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_LEVELLAYER);
  });
  // Both choices wait for the next fight.
  EXPECT_EQ(CombatUILayer::ComBatSpeed[0], 2);
  EXPECT_EQ(CombatUILayer::_isOutCombatState, 0);
}

}  // namespace
}  // namespace pelor::test
