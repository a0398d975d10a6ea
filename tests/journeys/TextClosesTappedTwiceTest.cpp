#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combat/SettingsPane.h"
#include "ui/formation/FormationLayer.h"
#include "ui/guild/DispatchedCell.h"
#include "ui/guild/DispatchedPane.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/GuildMercenaryCell.h"
#include "ui/guild/GuildMercenaryLayer.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/level/LevelLayer.h"
#include "ui/pvp/ArenaLayer.h"
#include "ui/pvp/ArenaRankPane.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/shop/ShopListCell.h"
#include "ui/shop/ShopListLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

constexpr int gemCutterIlsa = 8;
constexpr int stewardPell = 28;
constexpr int mapOfTheRealm = 13;

/// The closes that are text, and a dialog's buttons: an impatient hand taps them twice as it taps
/// a close picture, and the second tap, coming down up to more than half a second after the first
/// one's lift, lands where the button stood, on whatever its screen leaves there.
class TextClosesTappedTwice : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  Ref<ui::hall::HallScene> hall() const {
    const auto director = Global::sceneMgr();
    return director ? refCast<ui::hall::HallScene>(director->combatScene()) : nullptr;
  }
  Point avatarAt() const { return hall()->playerRole()->moveMgr()->position(); }

  void enterTheTown() {
    enterAsVeteran();
    waitUntil([&] { return hall() && hall()->playerRole() && hall()->isOnStage(); });
    wait(1);
  }

  /// Taps the button, and again at the same spot `apart` after the first tap's lift, which is
  /// when its screen goes. Whether the second press went nowhere, taken by the button's held spot.
  bool tapTwice(const Ref<DisplayObject>& button, double apart) {
    EXPECT_TRUE(button);
    if (!button) return false;
    wait(1);
    stage->validate();
    const Point at = button->globalBounds().center();
    stage.press(at);
    stage.release(at);
    wait(apart);
    const bool held = CloseHold::holds(at);
    stage.tap(at);
    wait(1.5);
    return held;
  }

  bool hasPicture(std::string_view path) const {
    return std::ranges::count(findAll<GameImageButton>(stage.get()), path, &GameImageButton::url) >
           0;
  }

  /// The flag of the next level to play, on the map's page in view.
  Ref<DisplayObject> nextFlag() const {
    for (const auto& cell : findAll<ui::level::LevelCell>(stage.get())) {
      for (const auto& flag : cell->flags()) {
        if (flag->canCombat() && flag->isOnStage()) return flag;
      }
    }
    return nullptr;
  }

  /// The modal pop-ups standing, which a tap too many would have opened.
  static std::size_t modalPopUps() {
    const auto all = PopUpManager::popUps();
    return static_cast<std::size_t>(std::ranges::count_if(
        all, [](const Ref<DisplayObject>& popUp) { return PopUpManager::isModal(*popUp); }));
  }
};

// The gem cutter tells the veteran, below the shop's VIP level, what opens it, in a notice over the
// town; its OK tapped twice neither walks the hero off nor asks the keeper again.
TEST_F(TextClosesTappedTwice, AKeepersNoticeOkTappedTwiceLeavesThePlayerWhereItStood) {
  enterTheTown();
  ASSERT_TRUE(walkToNpc(*this, gemCutterIlsa));
  const std::string says = Common::Substitute(Lang::OpenShopMsg(), 11, Lang::Gem_Shop());
  waitFor(says);
  waitUntil([&] {
    return hall()->playerRole()->moveMgr()->moveDirection() == MoveManager::MOVEDIRECTION_STOP;
  });
  wait(1);
  const Point before = avatarAt();
  EXPECT_TRUE(tapTwice(findText(Lang::OK()), 0.45));
  EXPECT_FALSE(shows(says)) << "the keeper was asked again";
  EXPECT_EQ(modalPopUps(), 0U);
  EXPECT_FALSE(Global::windowMgr()->isOen) << Global::windowMgr()->currentAction;
  const Point after = avatarAt();
  EXPECT_NEAR(after.x, before.x, 1);
  EXPECT_NEAR(after.y, before.y, 1);
}

// The shops' hub asks before it keeps the mystic shop open for good; its Cancel tapped twice
// leaves the hub's cards under it alone: the question is not asked again, nor a shop opened.
TEST_F(TextClosesTappedTwice, ADialogsCancelTappedTwiceTakesNothingUnderIt) {
  enterTheTown();
  sandbox.game->act("vip.set", {"8"});
  wait(0.5);
  ASSERT_TRUE(walkToNpc(*this, stewardPell));
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPLIST); });
  wait(0.5);
  const auto card = shown<ui::shop::ShopListLayer>()->cards().at(1);
  ASSERT_TRUE(card->openButton());
  const int gold = player()->Gold;
  tap(card->openButton());
  const std::string asks = "Keep the Mystic Shop open for good, for 498 gold?";
  waitFor(asks);
  EXPECT_TRUE(tapTwice(findText(Lang::Cancel()), 0.3));
  EXPECT_FALSE(shows(asks)) << "asked again";
  EXPECT_EQ(modalPopUps(), 0U);
  EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_SHOPLIST))
      << Global::windowMgr()->currentAction;
  EXPECT_EQ(player()->Gold, gold);
}

// A replay from the arena's log ends on its pane; Leave tapped twice goes back to the arena, and
// opens neither its Ranking, which stands under Leave, nor a rival's challenge.
TEST_F(TextClosesTappedTwice, TheReplaysLeaveTappedTwiceOpensNothingOfTheArena) {
  enterTheTown();
  for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
    if (button->actionId() == WindowIds::WINDOW_ARENALAYER) tap(button);
  }
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
  wait(0.5);
  tapPicture("images/arena");
  waitUntil([&] {
    const auto arena = shown<ui::pvp::ArenaLayer>();
    return arena && arena->cards().size() == 3;
  });
  tap(shown<ui::pvp::ArenaLayer>()->logButton());
  waitFor(Lang::Arena_FightLog());
  tap(Lang::Arena_LookLog());
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_ArenaVideo; });
  for (int second = 0; second < 300 && !shows(Lang::Arena_PlayAgain()); ++second) wait(1);
  waitFor(Lang::Arena_PlayAgain());
  EXPECT_TRUE(tapTwice(findText(Lang::Arena_ExitPlay()), 0.55));
  waitUntil([&] { return shown<ui::pvp::ArenaLayer>() != nullptr; });
  wait(1);
  EXPECT_FALSE(shown<ui::pvp::ArenaRankPane>()) << "the ranking under Leave was opened";
  EXPECT_FALSE(shown<ui::formation::FormationLayer>()) << "a rival was challenged";
  EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_ARENALAYER))
      << Global::windowMgr()->currentAction;
  EXPECT_EQ(modalPopUps(), 0U);
}

// The fight's settings: the captions under their pictures do what the pictures do. "Fight on"
// tapped twice goes on with the fight, and "Leave" tapped twice goes back to the map and opens
// none of its levels.
TEST_F(TextClosesTappedTwice, TheFightSettingsCaptionsTappedTwiceTakeNothingUnderThem) {
  enterTheTown();
  ASSERT_TRUE(visitNpc(*this, mapOfTheRealm));
  waitUntil([&] { return nextFlag() != nullptr; });
  // The map may still slide to its page: tap the flag again until its level opens.
  for (int tries = 0; tries < 10 && !hasPicture("combat/continue"); ++tries) {
    wait(1);
    if (const auto flag = nextFlag()) stage.tap(flag);
  }
  wait(0.5);
  tapPicture("combat/continue");
  waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  tap(shown<ui::formation::FormationLayer>()->startButton());
  waitUntil([&] {
    const auto overlay = shown<ui::combat::CombatUILayer>();
    return overlay && overlay->pauseButton() && overlay->pauseButton()->isOnStage();
  });
  wait(1);
  const int fight = Global::sceneMgr()->sceneType();
  {
    SCOPED_TRACE("Fight on");
    tap(shown<ui::combat::CombatUILayer>()->pauseButton());
    waitUntil([&] { return shown<ui::combat::SettingsPane>() != nullptr; });
    EXPECT_TRUE(tapTwice(findText(Lang::Continue_Combat()), 0.45));
    EXPECT_FALSE(shown<ui::combat::SettingsPane>()) << "paused again";
    EXPECT_EQ(Global::sceneMgr()->sceneType(), fight);
  }
  {
    SCOPED_TRACE("Leave");
    tap(shown<ui::combat::CombatUILayer>()->pauseButton());
    waitUntil([&] { return shown<ui::combat::SettingsPane>() != nullptr; });
    EXPECT_TRUE(tapTwice(findText(Lang::Exit_Combat()), 0.55));
    waitUntil([&] { return shown<ui::level::LevelLayer>() != nullptr; });
    wait(1);
    EXPECT_FALSE(hasPicture("combat/continue")) << "a level of the map was opened";
    EXPECT_EQ(modalPopUps(), 0U);
    EXPECT_TRUE(Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_LEVELLAYER));
  }
}

// The guild's camp: the hero picked from the list of those that may be stationed takes the list
// down, and the camp's rows stand under it; the pick tapped twice stations one hero, and opens
// nothing of the camp.
TEST_F(TextClosesTappedTwice, AHeroPickedTwiceFromTheCampsListIsStationedOnce) {
  enterAsVeteran();
  sandbox.game->act("vip.set", {"7"});
  wait(0.5);
  if (hasPicture("hall/menu2")) {
    tapPicture("hall/menu2");
    wait(0.5);
  }
  tapPicture("hall/8");
  wait(1);
  ASSERT_TRUE(shown<ui::guild::GuildLayer>());
  tap(Lang::Camp());
  wait(1);
  const auto camp = shown<ui::guild::GuildMercenaryLayer>();
  ASSERT_TRUE(camp);
  tap(findAll<ui::guild::GuildMercenaryCell>(camp->ownList()).back()->button());
  wait(0.5);
  const auto picker = shown<ui::guild::DispatchedPane>();
  ASSERT_TRUE(picker);
  EXPECT_TRUE(tapTwice(findAll<ui::guild::DispatchedCell>(picker->list()).at(0), 0.45));
  EXPECT_FALSE(shown<ui::guild::DispatchedPane>()) << "the list was opened again";
  EXPECT_EQ(modalPopUps(), 0U);
  EXPECT_EQ(camp->counter()->value(), "1 / 2");
  EXPECT_EQ(sandbox.game->visit().heard<sandbox::request::DispatchGuildMercenary>(), 1);
}

}  // namespace
}  // namespace pelor::test
