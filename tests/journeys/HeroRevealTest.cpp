#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/items/BagManager.h"
#include "tests/support/journey/Journey.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/labels/ImageNumText0.h"

namespace pelor::test {
namespace {

using namespace Enums;

/// The hero who joins at the end of the opening fight.
constexpr int orrun = 104;

/// The opening fight ends with a hero joining the band: a new one, or one already there, which
/// comes as its soul stones.
class HeroReveal : public testing::Test, public Journey {
 protected:
  /// Plays the opening fight to its end, and waits until the hero stands there with OK beneath.
  Ref<PartnerRewardEffect> playTheOpeningFight() {
    const auto entry = make<EnterCombatBase>(SceneType_Drama, 0, Value{});
    std::optional<int> started;
    const auto owner = make<Object>();
    entry->setStartCombatCallback({owner, [&](int result) { started = result; }});
    Global::sceneMgr()->get_combat(entry);
    waitUntil([&] { return started.has_value(); });
    EXPECT_EQ(*started, 0);
    Ref<PartnerRewardEffect> shown;
    waitUntil([&] {
      // The fight's story dialogues wait for a tap.
      if (shows("Tap to continue")) stage.tap(Point{400, 200});
      const auto reveals = findAll<PartnerRewardEffect>(stage.get());
      shown = reveals.empty() ? nullptr : reveals.front();
      return shown && shows("OK");
    });
    return shown;
  }

  void backToTheHall() {
    tap("OK");
    waitUntil([&] {
      return Global::sceneMgr()->sceneType() == SceneType_City &&
             findAll<PartnerRewardEffect>(stage.get()).empty();
    });
  }

  static int soulStones() {
    return Global::bagMgr()->getItemCountById(SheetPartnerInfoData::findByPK(orrun)->SoulStoneID);
  }
};

TEST_F(HeroReveal, ANewcomerWelcomesTheHeroOfTheOpeningFight) {
  reachLogin();
  tapPicture("images/enter_game");
  waitFor("Begin");
  tap("Begin");
  waitForGame();
  ASSERT_FALSE(Global::roleMgr()->getRoleById(orrun));

  const auto shown = playTheOpeningFight();
  EXPECT_TRUE(shown->childByName("get_role_text"));
  EXPECT_FALSE(shown->childByName("haverole"));
  backToTheHall();
  EXPECT_TRUE(Global::roleMgr()->getRoleById(orrun));
  EXPECT_EQ(soulStones(), 0);
}

TEST_F(HeroReveal, AVeteranWhoHasTheHeroGetsItsSoulStones) {
  enterAsVeteran();
  ASSERT_TRUE(Global::roleMgr()->getRoleById(orrun));
  const int before = soulStones();

  const auto shown = playTheOpeningFight();
  EXPECT_TRUE(shown->childByName("haverole"));
  EXPECT_FALSE(shown->childByName("get_role_text"));
  // Orrun starts with two stars, and so is worth ten stones.
  EXPECT_EQ(findAll<ImageNumText0>(shown).at(0)->cont(), 10);
  backToTheHall();
  EXPECT_EQ(soulStones(), before + 10);
}

}  // namespace
}  // namespace pelor::test
