#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/model/DataManager.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/dailyquest/DailyLivenessPane.h"
#include "ui/dailyquest/DailyQuestRow.h"
#include "ui/dailyquest/DayActivityCell.h"
#include "ui/dailyquest/DayActivityLayer.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/level/LevelCell.h"
#include "ui/level/LevelFlagPane.h"
#include "ui/level/LevelLayer.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using ui::dailyquest::DailyLivenessPane;
using ui::dailyquest::DayActivityCell;
using ui::dailyquest::DayActivityLayer;

constexpr int intoBattle = 3;
constexpr int patronsCard = 7;

class DailyQuests : public testing::Test, public Journey {
 protected:
  Ref<ui::hall::ActivityButton> stripButton() const {
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_DAY_ACTIVITY) return button;
    }
    return nullptr;
  }

  /// The strip's button in the town opens the window.
  void openDailyQuests() {
    wait(0.5);
    waitUntil([&] { return stripButton() != nullptr; });
    tap(stripButton()->button());
    waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_DAY_ACTIVITY); });
    waitUntil([&] { return !findAll<DailyLivenessPane>(stage.get()).empty(); });
    wait(0.5);
  }

  Ref<DayActivityCell> rowOf(int id) const {
    for (const auto& cell : findAll<DayActivityCell>(stage.get())) {
      if (cell->item()->quest->ID == id) return cell;
    }
    return nullptr;
  }

  /// Drags the list until the quest's row shows whole within it.
  void scrollTo(int id) {
    const auto list = findAll<GameList>(findAll<DayActivityLayer>(stage.get()).at(0)).at(0);
    for (int tries = 0; tries < 8; ++tries) {
      const double top = list->localToGlobal({0, 0}).y;
      const double bottom = list->localToGlobal({0, list->height()}).y;
      const auto row = rowOf(id);
      const double rowTop = row ? row->localToGlobal({0, 0}).y : bottom;
      const double rowBottom = rowTop + DayActivityCell::Height;
      if (row && rowTop >= top - 1 && rowBottom <= bottom + 1) return;
      const Point middle = list->localToGlobal({list->width() / 2, list->height() / 2});
      const double by = rowTop < top ? 60 : -60;
      stage.drag(middle, {middle.x, middle.y + by}, 1.5);
      wait(1);
    }
  }

  static Ref<Button> buttonOf(const Ref<DayActivityCell>& cell) {
    for (const auto& button : findAll<Button>(cell)) {
      if (refCast<GameButton>(button) || refCast<GameImageButton>(button)) return button;
    }
    return nullptr;
  }

  Ref<SpriteButton> chest(int tier) const {
    const auto pane = findAll<DailyLivenessPane>(stage.get()).at(0);
    for (const auto& button : findAll<SpriteButton>(pane)) {
      if (button->x() == 298 + 131 * tier) return button;
    }
    return nullptr;
  }

  int drawnState(int id) const {
    const auto pane = findAll<DailyLivenessPane>(stage.get()).at(0);
    const auto found = pane->drawnStates().find(id);
    return found == pane->drawnStates().end() ? 0 : found->second;
  }

  void closeRewards() {
    waitUntil([&] { return !findAll<GetRewardPane>(stage.get()).empty(); });
    wait(0.5);
    tap(findAll<GameButton>(findAll<GetRewardPane>(stage.get()).at(0)).at(0));
    wait(0.5);
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }
  Ref<DayActivityLayer> layer() const { return findAll<DayActivityLayer>(stage.get()).at(0); }

  /// The quests that the list shows at this hour.
  static std::vector<Ref<ui::dailyquest::DailyQuestRow>> listed() {
    return ui::dailyquest::chooseQuests(Common::localTime(Common::now()).hour);
  }

  /// The first quest of the list that the player can claim now, 0 if none.
  static int firstClaimable() {
    for (const auto& quest : listed()) {
      if (quest->isClaimable()) return quest->quest->ID;
    }
    return 0;
  }

  bool inTown() const { return Global::sceneMgr()->sceneType() == Enums::SceneType_City; }

  /// A flag of the map's page in view whose level the player has passed.
  Ref<ui::level::LevelFlagPane> passedFlag() const {
    const Rect screen{0, 0, stage->width(), stage->height()};
    for (const auto& cell : findAll<ui::level::LevelCell>(stage.get())) {
      for (const auto& flag : cell->flags()) {
        if (flag->isOnStage() && flag->isPassed() && flag->canCombat() &&
            screen.contains(flag->globalBounds().center()))
          return flag;
      }
    }
    return nullptr;
  }

  /// From the map: a level passed before, the line-up as it stands and the fight, going on to
  /// each next wave, up to the victory's way back.
  void winALevel() {
    waitUntil([&] { return passedFlag() != nullptr; });
    wait(0.5);
    tap(passedFlag());
    waitUntil([&] { return hasPicture("combat/continue"); });
    wait(0.5);
    tapPicture("combat/continue");
    waitUntil([&] { return !findAll<ui::formation::FormationLayer>(stage.get()).empty(); });
    wait(0.5);
    const auto formation = findAll<ui::formation::FormationLayer>(stage.get()).at(0);
    // The veteran's saved line-up stands ready; without one, it picks the heroes listed first.
    if (std::ranges::none_of(formation->slots(), [](const auto& slot) { return bool(slot); })) {
      const auto heroes = findAll<ui::formation::RoleIconCell>(formation);
      for (std::size_t i = 0; i < 5 && i < heroes.size(); ++i) {
        tap(heroes[i]);
        wait(0.4);
      }
    }
    tap(formation->startButton());
    wait(0.5);
    for (int step = 0; step < 3000 && findAll<ui::combatend::CombatSuccess>(stage.get()).empty();
         ++step) {
      wait(0.1);
      const auto scene = refCast<CombatScene>(Global::sceneMgr()->combatScene());
      // The button measures itself as it is drawn: its clip has the size.
      if (scene && scene->passButton() && scene->passButton()->isOnStage() &&
          scene->passButton()->numChildren() > 0) {
        tap(scene->passButton()->childAt(0));
      }
    }
    waitFor(Lang::Return());
    wait(0.5);
    tap(Lang::Return());
  }

  bool hasPicture(std::string_view path) const {
    return std::ranges::count(findAll<GameImageButton>(stage.get()), path, &GameImageButton::url) >
           0;
  }

  /// After the victory: the map, then the window it was opened from, closed by their buttons; or
  /// the town at once.
  void backToTown() {
    waitUntil([&] { return inTown() || !findAll<ui::level::LevelLayer>(stage.get()).empty(); });
    wait(0.5);
    for (int closes = 0; closes < 3 && !findAll<GameWindows>(stage.get()).empty(); ++closes) {
      tap(findAll<GameWindows>(stage.get()).back()->windowClose());
      wait(0.5);
    }
    waitUntil([&] { return inTown() && stripButton() != nullptr; });
    wait(0.5);
  }
};

TEST_F(DailyQuests, AFightQuestsCountComesWithAWonLevelAndTheDaysLastChestLeavesNothingToDo) {
  enterAsVeteran();
  // Two fights won earlier today.
  sandbox.game->act("deeds.count", {"fights", "2"});
  openDailyQuests();
  scrollTo(intoBattle);
  ASSERT_TRUE(rowOf(intoBattle));
  EXPECT_TRUE(shows("2/3"));

  // Its way to the goal is the campaign map, and closing the map comes back.
  tap(buttonOf(rowOf(intoBattle)));
  waitUntil([&] { return !findAll<ui::level::LevelLayer>(stage.get()).empty(); });
  wait(0.5);
  tap(findAll<ui::level::LevelLayer>(stage.get()).at(0)->windowClose());
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_DAY_ACTIVITY); });
  wait(0.5);

  // The third fight is won there.
  scrollTo(intoBattle);
  tap(buttonOf(rowOf(intoBattle)));
  winALevel();
  backToTown();

  // The win brought the count: the strip's button has its dot (the quests of the veteran's VIP
  // and month card were claimable already), and the row claims.
  EXPECT_TRUE(stripButton()->hasTalent());
  openDailyQuests();
  scrollTo(intoBattle);
  waitUntil(
      [&] { return rowOf(intoBattle) && refCast<GameImageButton>(buttonOf(rowOf(intoBattle))); });
  scrollTo(intoBattle);
  const auto claim = buttonOf(rowOf(intoBattle));
  tap(claim);
  tap(claim);
  closeRewards();
  EXPECT_EQ(heard<sandbox::request::GetDailyQuestReward>(), 1);
  waitUntil([&] { return !rowOf(intoBattle); });

  // The quest's liveness and some more open the first chest, and only that one.
  sandbox.game->act("deeds.liveness", {"60"});
  waitUntil([&] { return drawnState(1) == DailyLivenessPane::CANGET; });
  EXPECT_EQ(drawnState(2), DailyLivenessPane::CANNOTGET);
  EXPECT_TRUE(shows(Lang::CanOpen()));
  tap(chest(0));
  // The chest's rewards say what they are for.
  waitFor("For today's activity you receive:");
  closeRewards();
  EXPECT_EQ(heard<sandbox::request::GetDailyQuestLivenessReward>(), 1);
  waitUntil([&] { return drawnState(2) == DailyLivenessPane::CANGET; });
  EXPECT_EQ(drawnState(1), DailyLivenessPane::HAVEGET);
  EXPECT_EQ(Global::dataMgr()->LivenessIdHaveGet, 1);

  // The rest of the day's deeds done, every quest claimed (the midday meal too, served at this
  // hour) and the chests opened: the fourth leaves the window with nothing more to do today.
  sandbox.game->act("deeds.count", {"fights", "7"});
  sandbox.game->act("deeds.count", {"spent", "50"});
  sandbox.game->act("deeds.count", {"recharged", "60"});
  wait(0.5);
  for (int claims = 0; claims < 10 && !listed().empty(); ++claims) {
    const int id = firstClaimable();
    ASSERT_NE(id, 0) << "a quest is left that cannot be claimed";
    scrollTo(id);
    tap(buttonOf(rowOf(id)));
    closeRewards();
    waitUntil([&] { return !rowOf(id); });
  }
  EXPECT_EQ(heard<sandbox::request::GetDailyQuestReward>(), 7);
  for (int tier = 2; tier <= 4; ++tier) {
    waitUntil([&] { return drawnState(tier) == DailyLivenessPane::CANGET; });
    EXPECT_FALSE(layer()->showsEmptyView()) << "before chest " << tier;
    tap(chest(tier - 1));
    closeRewards();
  }
  waitUntil([&] { return layer()->showsEmptyView(); });
  EXPECT_TRUE(shows(Lang::Activity_FinishedAllDailyActivity()));
  EXPECT_TRUE(findAll<DailyLivenessPane>(stage.get()).empty());
  // With nothing left to claim, the strip's button loses its dot.
  tap(layer()->windowClose());
  waitUntil([&] { return stripButton() != nullptr; });
  wait(0.5);
  EXPECT_FALSE(stripButton()->hasTalent());
}

// The month card bought today makes its quest's Claim claim the day's gold at once: it leads to no
// purchase of the card that runs already.
TEST_F(DailyQuests, TheMonthCardsQuestClaimsOnTheDayTheCardIsBought) {
  constexpr int monthCard = 2;
  enterAsVeteran();
  // The veteran's card has run out.
  sandbox::Visit& served = sandbox.game->visit();
  served.push().UpdateMonthCardTime(served.player().MonthCardTime = 0);
  sandbox::tellDailyQuests(served);
  openDailyQuests();
  scrollTo(patronsCard);
  ASSERT_TRUE(rowOf(patronsCard));
  EXPECT_FALSE(rowOf(patronsCard)->item()->isClaimable());

  // The card is paid at the checkout while the window is open.
  sandbox.web.onPaid({.orderId = "month card",
                      .serverId = served.serverId,
                      .account = served.account,
                      .goodsId = monthCard});
  waitUntil([&] { return player()->MonthCardTime > Common::nowSeconds(); });
  // The quest, claimable now, moves up the list: the window opened again shows it from the top.
  tap(layer()->windowClose());
  openDailyQuests();
  scrollTo(patronsCard);
  ASSERT_TRUE(rowOf(patronsCard));
  ASSERT_TRUE(refCast<GameImageButton>(buttonOf(rowOf(patronsCard))));
  tap(buttonOf(rowOf(patronsCard)));
  waitFor("For Patron's Card you receive:");
  EXPECT_TRUE(findAll<ui::recharge::VIPLayer>(stage.get()).empty());
  closeRewards();
  EXPECT_EQ(heard<sandbox::request::GetDailyQuestReward>(), 1);
  waitUntil([&] { return !rowOf(patronsCard); });
}

}  // namespace
}  // namespace pelor::test
