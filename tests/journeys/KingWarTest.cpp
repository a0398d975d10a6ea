#include <algorithm>
#include <chrono>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "tools/protocol/Requests.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/kingwar/KingCombatAuditionLayer.h"
#include "ui/kingwar/KingCombatLayer.h"
#include "ui/kingwar/KingCombatRulePane.h"
#include "ui/kingwar/KingCombatShopData.h"
#include "ui/kingwar/KingCombatShopLayer.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::test {
namespace {

using namespace server::request;
using ui::kingwar::KingCombatAuditionLayer;
using ui::kingwar::KingCombatLayer;

/// The device's zone, in which client and sandbox reckon the war's calendar alike.
constexpr std::int64_t zoneOffset = 2 * 3'600'000;

class KingWar : public testing::Test, public Journey {
 protected:
  KingWar() { runtime.clock().setUtcOffsetMillis(zoneOffset); }

  /// Sets the device's and the server's clocks to a local day and hour of January 2030 at once,
  /// as a player who comes back days later finds them.
  void at(int day, int hour) {
    using namespace std::chrono;
    const auto local = sys_days(year(2030) / January / day) + hours(hour);
    runtime.clock().setWallMillis(duration_cast<milliseconds>(local.time_since_epoch()).count() -
                                  zoneOffset);
  }

  template <class R>
  int heard() {
    return sandbox.game->visit().heard<R>();
  }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  void openPvpHall() {
    wait(0.5);
    for (const auto& button : findAll<ui::hall::ActivityButton>(stage.get())) {
      if (button->actionId() == WindowIds::WINDOW_ARENALAYER) tap(button);
    }
    waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
    wait(0.5);
  }

  Ref<KingCombatLayer> openKingWar() {
    tapPicture("images/kingcombat");
    waitUntil([&] { return shown<KingCombatLayer>() != nullptr; });
    wait(0.5);
    return shown<KingCombatLayer>();
  }

  /// Picks heroes in the open formation window by their role ids.
  void pick(const std::vector<int>& ids) {
    for (const auto& cell : findAll<ui::formation::RoleIconCell>(stage.get())) {
      if (std::ranges::count(ids, cell->item()->roleId()) > 0) {
        stage.tap(cell);
        wait(0.3);
      }
    }
  }

  std::vector<std::string> names() const {
    std::vector<std::string> shownNames;
    for (const auto& label : shown<KingCombatAuditionLayer>()->names())
      shownNames.push_back(label->text());
    return shownNames;
  }
};

TEST_F(KingWar, TheVeteranRegistersATeamAndFollowsTheAuditions) {
  at(16, 10);
  enterAsVeteran();
  openPvpHall();
  auto war = openKingWar();
  waitUntil([&] { return heard<KingWarRequestTeams>() == 1; });
  wait(0.3);
  EXPECT_EQ(war->phaseTitle()->text(), "Registration is open");
  EXPECT_THAT(war->timeLine()->text(), testing::HasSubstr("Registration ends in"));
  EXPECT_EQ(war->actionButton()->label(), "Register");
  EXPECT_TRUE(war->formationButton()->isEnabled());

  // Four heroes are no team; five are registered.
  std::vector<int> five;
  for (const auto& hero : Global::roleMgr()->rolesList()) {
    if (five.size() < 5) five.push_back(hero->RoleId);
  }
  tap(war->actionButton());
  waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  pick({five.begin(), five.end() - 1});
  tapPicture("combatui/start_combat");
  waitFor("A team for the king's war needs five heroes.");
  EXPECT_EQ(heard<KingWarApply>(), 0);
  pick({five.back()});
  tapPicture("combatui/start_combat");
  waitFor("Your team is registered for the war.");
  EXPECT_EQ(heard<KingWarApply>(), 1);
  waitUntil([&] { return shown<ui::formation::FormationLayer>() == nullptr; });
  EXPECT_EQ(war->actionButton()->label(), "Registered");
  const auto team = Global::kingcombatMgr()->getTeamByIndex(0);
  ASSERT_TRUE(team);
  EXPECT_EQ(team->EnabledRoles.size(), 5U);

  // The shop is not open yet; the rules are.
  tap("War shop");
  waitFor("The war shop is closed now.");
  tap("Rules");
  waitFor("How the war is fought");
  tap(shown<ui::kingwar::KingCombatRulePane>()->closeButton());
  wait(0.5);

  // Six days later the auditions have decided two days.
  tap(war->windowClose());
  waitUntil([&] { return shown<KingCombatLayer>() == nullptr && shown<ui::pvp::EnterLayer>(); });
  at(22, 12);
  war = openKingWar();
  waitUntil([&] { return heard<KingWarRequestTeams>() == 2; });
  wait(0.3);
  EXPECT_EQ(war->phaseTitle()->text(), "The auditions are on");
  tap(war->actionButton());
  waitUntil([&] { return shown<KingCombatAuditionLayer>() != nullptr; });
  waitUntil([&] { return heard<KingWarRequestAuditionInfo>() == 1; });
  wait(0.5);
  const auto auditions = shown<KingCombatAuditionLayer>();
  EXPECT_EQ(auditions->selectedDay(), 1);
  const auto secondDay = names();
  EXPECT_TRUE(std::ranges::none_of(secondDay, &std::string::empty));
  EXPECT_EQ(auditions->status()->text(), "You are not among the qualifiers yet.");

  tap("Day Three");
  waitFor("That day has not been decided yet.");
  EXPECT_EQ(auditions->selectedDay(), 1);
  tap("Day One");
  wait(0.3);
  EXPECT_EQ(auditions->selectedDay(), 0);
  const auto firstDay = names();
  EXPECT_TRUE(std::ranges::none_of(firstDay, &std::string::empty));
  EXPECT_NE(firstDay, secondDay);

  tap(auditions->windowClose());
  waitUntil([&] { return shown<KingCombatLayer>() != nullptr; });
  wait(0.5);
  tap(shown<KingCombatLayer>()->windowClose());
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
}

TEST_F(KingWar, TheVeteranBuysInTheWarShopWithGoldAndScore) {
  using ui::kingwar::BuyItemContent;
  using ui::kingwar::KingCombatShopCell;
  at(25, 10);
  enterAsVeteran();
  openPvpHall();
  openKingWar();
  tap("War shop");
  waitUntil([&] { return shown<ui::kingwar::KingCombatShopLayer>() != nullptr; });
  wait(0.5);
  auto cells = findAll<KingCombatShopCell>(stage.get());
  ASSERT_EQ(cells.size(), 2U);
  const auto score = cells[1];
  EXPECT_EQ(score->goods()->currencyType(), 14);
  EXPECT_EQ(score->goods()->titleColor(), 0x00FF00U);
  const int balance = player()->KingsWarScore;
  const int price = score->goods()->price();

  // Three of the score goods, with two taps of Buy before the answer.
  tap(score);
  waitUntil([&] {
    const auto pop = shown<BuyItemContent>();
    return pop && pop->chooser();
  });
  auto buying = shown<BuyItemContent>();
  tap("+");
  tap("+");
  EXPECT_EQ(buying->total()->count(), 3 * price);
  stage.tap(buying->buyButton());
  stage.tap(buying->buyButton());
  waitUntil([&] { return player()->KingsWarScore == balance - 3 * price; });
  EXPECT_EQ(heard<KingWarBuyShopItem>(), 1);
  waitUntil([&] { return shown<BuyItemContent>() == nullptr; });

  // As many as the chooser allows are too dear: nothing is sent.
  tap(findAll<KingCombatShopCell>(stage.get())[1]);
  waitUntil([&] {
    const auto pop = shown<BuyItemContent>();
    return pop && pop->chooser();
  });
  buying = shown<BuyItemContent>();
  tap("MAX");
  tap(buying->buyButton());
  waitFor("Royal favour: you do not have enough.");
  EXPECT_EQ(heard<KingWarBuyShopItem>(), 1);

  // Past the sales period the goods are over.
  at(29, 5);
  // The first tap, beside the pop-up, closes it.
  tap(findAll<KingCombatShopCell>(stage.get())[0]);
  waitUntil([&] { return shown<BuyItemContent>() == nullptr; });
  tap(findAll<KingCombatShopCell>(stage.get())[0]);
  waitFor("This has ended.");
  tap(shown<ui::kingwar::KingCombatShopLayer>()->windowClose());
  waitUntil([&] { return shown<KingCombatLayer>() != nullptr; });
}

}  // namespace
}  // namespace pelor::test
