#include <algorithm>
#include <chrono>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/ui/Finder.h"
#include "tools/protocol/Requests.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/kingwar/BuyItemContent.h"
#include "ui/kingwar/HegemonyLayer.h"
#include "ui/kingwar/KingChampionCell.h"
#include "ui/kingwar/KingChampionLayer.h"
#include "ui/kingwar/KingChampionPane.h"
#include "ui/kingwar/KingCombatAuditionLayer.h"
#include "ui/kingwar/KingCombatButton.h"
#include "ui/kingwar/KingCombatFlowerRank.h"
#include "ui/kingwar/KingCombatLayer.h"
#include "ui/kingwar/KingCombatLogLayer.h"
#include "ui/kingwar/KingCombatPlayerCombatCell.h"
#include "ui/kingwar/KingCombatPlayerCombatLayer.h"
#include "ui/kingwar/KingCombatRankRewardPane.h"
#include "ui/kingwar/KingCombatRulePane.h"
#include "ui/kingwar/KingCombatSendFlowerPane.h"
#include "ui/kingwar/KingCombatShopCell.h"
#include "ui/kingwar/KingCombatShopData.h"
#include "ui/kingwar/KingCombatShopLayer.h"
#include "ui/kingwar/MySupportCell.h"
#include "ui/kingwar/MySupportLayer.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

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

// Between two wars the knockout shows the last war's final, whose bouts can be looked at again.
TEST_F(KingWar, BetweenWarsTheKnockoutShowsTheLastFinal) {
  at(10, 12);
  enterAsVeteran();
  openPvpHall();
  const auto war = openKingWar();
  waitUntil([&] { return heard<KingWarRequestTeams>() == 1; });
  wait(0.3);
  tap(war->actionButton());
  waitUntil([&] { return shown<ui::kingwar::KingChampionLayer>() != nullptr; });
  waitUntil([&] { return shown<ui::kingwar::KingChampionLayer>()->rewardButton() != nullptr; });
  wait(0.5);
  const auto final = shown<ui::kingwar::KingChampionLayer>();
  ASSERT_TRUE(final->finalPair());
  EXPECT_TRUE(shows(final->finalPair()->player1()->playerName()));
  EXPECT_TRUE(shows(final->finalPair()->player2()->playerName()));
  EXPECT_TRUE(shows("This event is over."));
  ASSERT_TRUE(final->battleLog());
  tap(final->battleLog());
  waitUntil([&] { return heard<KingWarRequestCombatRecords>() == 1; });
  wait(0.5);
  EXPECT_EQ(findAll<ui::kingwar::KingCombatPlayerCombatCell>(stage.get()).size(), 3U);
  tap(shown<ui::kingwar::KingCombatPlayerCombatLayer>()->closeButton());
  wait(0.5);

  // The bar: the veteran, who was not among the 32, has no records of its own, and its supports
  // are those of that war, the first pair of every stage, each decided.
  tap(final->bar()->toggle());
  wait(0.5);
  tap("Battle log");
  waitFor("Only the 32 champions have records of their own.");
  EXPECT_EQ(shown<ui::kingwar::KingCombatLogLayer>(), nullptr);
  const int asked = heard<KingWarRequestSupportInfo>();
  tap("My backing");
  waitUntil([&] { return heard<KingWarRequestSupportInfo>() > asked; });
  wait(0.5);
  EXPECT_EQ(shown<ui::kingwar::MySupportLayer>()->list()->dataProvider().length(), 5);
  const auto supports = findAll<ui::kingwar::MySupportCell>(stage.get());
  ASSERT_FALSE(supports.empty());
  for (const auto& support : supports) EXPECT_NE(support->flag(), "images/unknow");
}

TEST_F(KingWar, TheVeteranRegistersATeamAndFollowsTheAuditions) {
  at(16, 10);
  enterAsVeteran();
  openPvpHall();
  auto war = openKingWar();
  waitUntil([&] { return heard<KingWarRequestTeams>() == 1; });
  wait(0.3);
  EXPECT_EQ(war->phaseTitle()->text(), "Registration is open");
  EXPECT_THAT(war->timeLine()->text(), testing::HasSubstr("Registration: "));
  EXPECT_EQ(war->actionButton()->label(), "Register");
  EXPECT_TRUE(war->formationButton()->isEnabled());

  // Four heroes are no team; five are registered: the first five that the line-up lists.
  tap(war->actionButton());
  waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  std::vector<int> five;
  for (const auto& cell : findAll<ui::formation::RoleIconCell>(stage.get())) {
    if (five.size() < 5 && cell->item()) five.push_back(cell->item()->roleId());
  }
  ASSERT_EQ(five.size(), 5U);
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

  // The shop is not open yet, and says when it opens; the rules are.
  // The button names the shop as its window and the war's currency do.
  tap("Royal Shop");
  waitFor("The Royal Shop opens on the 24th at 04:00 and closes on the 29th at 04:00.");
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
  // Registered, the veteran has come through the auditions.
  EXPECT_TRUE(shows("You are among the last 32!"));

  tap("Day Three");
  waitFor("That day has not been decided yet.");
  EXPECT_EQ(auditions->selectedDay(), 1);
  tap("Day One");
  wait(0.3);
  EXPECT_EQ(auditions->selectedDay(), 0);
  const auto firstDay = names();
  EXPECT_TRUE(std::ranges::none_of(firstDay, &std::string::empty));
  EXPECT_NE(firstDay, secondDay);
  const std::string self = "." + player()->Name;
  const auto isSelf = [&](const std::string& name) { return name.ends_with(self); };
  EXPECT_EQ(std::ranges::count_if(firstDay, isSelf) + std::ranges::count_if(secondDay, isSelf), 1);

  tap(auditions->windowClose());
  waitUntil([&] { return shown<KingCombatLayer>() != nullptr; });
  wait(0.5);
  tap(shown<KingCombatLayer>()->windowClose());
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });

  // On the first day of the knockout the champion is asked for its other two teams.
  at(24, 12);
  tapPicture("images/kingcombat");
  waitUntil([&] { return shown<ui::kingwar::KingChampionPane>() != nullptr; });
  wait(0.5);
  tap(shown<ui::kingwar::KingChampionPane>()->closeButton());
  wait(0.5);
  tap(shown<KingCombatLayer>()->windowClose());
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
}

TEST_F(KingWar, TheVeteranFightsTheKnockoutBacksAChampionAndClaimsItsRank) {
  using ui::kingwar::HegemonyLayer;
  at(24, 12);
  enterAsVeteran();
  sandbox.game->act("kingwar.qualify", {});
  openPvpHall();
  // One complete team: the three teams pop up over the main window; the second is made of other
  // heroes.
  tapPicture("images/kingcombat");
  waitUntil([&] { return shown<ui::kingwar::KingChampionPane>() != nullptr; });
  wait(0.5);
  const auto registered = Global::kingcombatMgr()->getTeamByIndex(0);
  ASSERT_TRUE(registered);
  const auto rows = findAll<ui::kingwar::KingChampionCell>(stage.get());
  ASSERT_EQ(rows.size(), 3U);
  tap(rows[1]->formationButton());
  waitUntil([&] { return shown<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  std::vector<int> others;
  for (const auto& cell : findAll<ui::formation::RoleIconCell>(stage.get())) {
    if (!cell->item()) continue;
    EXPECT_EQ(std::ranges::count(registered->EnabledRoles, cell->item()->roleId()), 0);
    if (others.size() < 5) others.push_back(cell->item()->roleId());
  }
  ASSERT_EQ(others.size(), 5U);
  pick(others);
  tapPicture("combatui/start_combat");
  waitUntil([&] { return heard<KingWarFormation>() == 1; });
  waitUntil([&] { return Global::kingcombatMgr()->teamLength() == 2; });
  tap(shown<ui::kingwar::KingChampionPane>()->closeButton());
  wait(0.5);
  auto war = shown<KingCombatLayer>();
  ASSERT_TRUE(war);

  // The bracket of the first stage, upper half.
  tap(war->actionButton());
  wait(1);
  waitUntil([&] { return shown<HegemonyLayer>() != nullptr; });
  waitUntil([&] { return heard<KingWarRequestChampionCombatInfo>() == 1; });
  wait(0.5);
  auto bracket = shown<HegemonyLayer>();
  EXPECT_EQ(heard<KingWarRequestSupportInfo>(), 1);
  EXPECT_EQ(bracket->stageTitle()->text(), "Last 32: upper half");
  const auto visible = std::ranges::count_if(bracket->nodes(), [](const auto& node) {
    return node->visible() && node->url() == "kingcombat/floor";
  });
  EXPECT_EQ(visible, 8);
  EXPECT_TRUE(std::ranges::none_of(bracket->names(),
                                   [](const auto& name) { return name->text().empty(); }));
  ASSERT_TRUE(bracket->arrows());
  EXPECT_FALSE(bracket->arrows().left->visible());
  EXPECT_TRUE(bracket->arrows().right->visible());

  // A flower for a champion of the second pair; the first the veteran backed already.
  tap(bracket->nodes()[1]);
  waitUntil([&] { return shown<ui::kingwar::KingCombatSendFlowerPane>() != nullptr; });
  waitUntil([&] { return heard<KingWarRequestCombatPlayerInfo>() == 1; });
  wait(0.5);
  auto flowers = shown<ui::kingwar::KingCombatSendFlowerPane>();
  const std::string before = flowers->counts()[0]->value();
  ASSERT_TRUE(flowers->flowerButtons()[0]->isEnabled());
  tap(flowers->flowerButtons()[0]);
  waitUntil([&] { return heard<KingWarFlower>() == 1; });
  wait(0.5);
  EXPECT_EQ(flowers->counts()[0]->value(), std::to_string(std::stoi(before) + 1));
  EXPECT_FALSE(flowers->flowerButtons()[0]->isEnabled());
  EXPECT_FALSE(flowers->flowerButtons()[1]->isEnabled());
  tap(flowers->closeButton());
  wait(0.5);
  EXPECT_EQ(shown<ui::kingwar::KingCombatSendFlowerPane>(), nullptr);

  // The bar: the ranking, the supports, the rewards.
  tap(bracket->bar()->toggle());
  wait(0.5);
  tap("Top flowers");
  waitUntil([&] { return heard<KingWarRequestFlowerRanks>() == 1; });
  wait(0.5);
  tap(shown<ui::kingwar::KingCombatFlowerRank>()->closeButton());
  wait(0.5);
  tap("My backing");
  waitUntil([&] { return heard<KingWarRequestSupportInfo>() == 2; });
  wait(0.5);
  const auto supports = findAll<ui::kingwar::MySupportCell>(stage.get());
  ASSERT_FALSE(supports.empty());
  EXPECT_EQ(supports.front()->flag(), "images/unknow");
  tap(supports.front()->claim());
  waitFor("Wait until the bout is decided.");
  tap(shown<ui::kingwar::MySupportLayer>()->closeButton());
  wait(0.5);
  tap(findAll<GameButton>(bracket.get()).front());
  waitUntil([&] { return heard<KingWarRequestOwnRank>() == 1; });
  wait(0.5);
  EXPECT_EQ(shown<ui::kingwar::KingCombatRankRewardPane>()->ownRank()->title(),
            "Your rank is known once the final has been fought.");
  tap(shown<ui::kingwar::KingCombatRankRewardPane>()->closeButton());
  wait(0.5);

  // During the bouts the player's own pair shows its records.
  // Back in the main window the teams pop up again, as two are still missing.
  tap(bracket->windowClose());
  waitUntil([&] { return shown<ui::kingwar::KingChampionPane>() != nullptr; });
  wait(0.5);
  tap(shown<ui::kingwar::KingChampionPane>()->closeButton());
  waitUntil([&] { return shown<KingCombatLayer>() != nullptr; });
  at(24, 20);
  runtime.clock().setWallMillis(runtime.clock().wallMillis() + 30 * 60'000);
  tap(shown<KingCombatLayer>()->actionButton());
  waitUntil([&] { return shown<HegemonyLayer>() != nullptr; });
  waitUntil([&] { return heard<KingWarRequestChampionCombatInfo>() == 2; });
  wait(0.5);
  bracket = shown<HegemonyLayer>();
  const auto own = Global::kingcombatMgr()->getSelfCombatInfoByType(32);
  ASSERT_TRUE(own);
  Ref<ui::kingwar::KingComabtNode> ownNode;
  for (const auto& node : bracket->nodes()) {
    if (node->visible() && node->kingcombatinfo() == own) ownNode = node;
  }
  ASSERT_TRUE(ownNode);
  EXPECT_EQ(ownNode->url(), "kingcombat/battlelog");
  tap(ownNode);
  waitUntil([&] { return heard<KingWarRequestCombatRecords>() == 1; });
  wait(0.5);
  const auto records = shown<ui::kingwar::KingCombatPlayerCombatLayer>();
  ASSERT_TRUE(records);
  const auto fights = findAll<ui::kingwar::KingCombatPlayerCombatCell>(stage.get());
  ASSERT_EQ(fights.size(), 3U);
  const auto won = [&](int side) {
    return std::ranges::count_if(fights,
                                 [&](const auto& fight) { return fight->item()->iVal1 == side; });
  };
  EXPECT_EQ(records->score()->text(), std::to_string(won(1)) + ":" + std::to_string(won(2)));
  // The veteran set two of its three teams: its rival took the third fight unopposed.
  const bool ownIsUpper = own->player1()->Id == player()->entityId;
  EXPECT_EQ(fights[2]->item()->iVal1, ownIsUpper ? 2 : 1);
  tap(findAll<GameButton>(fights[2].get()).front());
  waitFor("won this fight unopposed: the other side sent no team.");
  EXPECT_EQ(heard<KingWarRequestCombatVedio>(), 0);

  // The first fight's recording plays the pair's own fight, the veteran with its first team, and
  // ends as its record says; its end pane leads back to the bracket.
  const int firstWinner = fights[0]->item()->iVal1;
  tap(findAll<GameButton>(fights[0].get()).front());
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_KingCombatVideo; });
  EXPECT_EQ(heard<KingWarRequestCombatVedio>(), 1);
  const auto played = Global::sceneMgr()->combatPlayerBase();
  ASSERT_TRUE(played && played->mAtkDB && played->mDefDB);
  EXPECT_EQ(played->mAtkDB->Id, own->player1()->Id);
  EXPECT_EQ(played->mDefDB->Id, own->player2()->Id);
  std::vector<int> ownTeam;
  for (const auto& role : ownIsUpper ? played->mAtkRoles : played->mDefRoles)
    ownTeam.push_back(role->roleId);
  EXPECT_EQ(ownTeam,
            std::vector<int>(registered->EnabledRoles.begin(), registered->EnabledRoles.end()));
  for (int second = 0; second < 300 && !shows("Leave"); ++second) wait(1);
  EXPECT_EQ(played->matkCombatRes == 1 ? 1 : 2, firstWinner);
  tap("Leave");
  waitUntil([&] { return shown<HegemonyLayer>() != nullptr; });
  wait(0.5);
  bracket = shown<HegemonyLayer>();

  // The own records, from the bar: a stage not fought yet cannot be chosen.
  tap(bracket->bar()->toggle());
  wait(0.5);
  tap("Battle log");
  waitUntil([&] { return shown<ui::kingwar::KingCombatLogLayer>() != nullptr; });
  waitUntil([&] { return heard<KingWarRequestCombatRecords>() == 2; });
  wait(0.5);
  const auto log = shown<ui::kingwar::KingCombatLogLayer>();
  EXPECT_EQ(log->list()->dataProvider().length(), 3);
  tap("To the last 8");
  waitFor("That stage has not been fought yet.");
  tap(log->windowClose());
  waitUntil([&] { return shown<HegemonyLayer>() != nullptr; });
  wait(0.5);

  // After the final's bouts have begun the rank is claimed from the final window.
  tap(shown<HegemonyLayer>()->windowClose());
  waitUntil([&] { return shown<ui::kingwar::KingChampionPane>() != nullptr; });
  wait(0.5);
  tap(shown<ui::kingwar::KingChampionPane>()->closeButton());
  waitUntil([&] { return shown<KingCombatLayer>() != nullptr; });
  tap(shown<KingCombatLayer>()->windowClose());
  waitUntil([&] { return shown<ui::pvp::EnterLayer>() != nullptr; });
  // The recording took the town with it; the PvP window stands over it again, not on black.
  EXPECT_NE(shown<ui::hall::HallScene>(), nullptr);
  at(28, 21);
  const int teamsAsked = heard<KingWarRequestTeams>();
  war = openKingWar();
  waitUntil([&] { return heard<KingWarRequestTeams>() > teamsAsked; });
  wait(0.3);
  EXPECT_TRUE(war->actionButton()->promptIcon());
  tap(war->actionButton());
  waitUntil([&] { return shown<ui::kingwar::KingChampionLayer>() != nullptr; });
  waitUntil([&] { return shown<ui::kingwar::KingChampionLayer>()->rewardButton() != nullptr; });
  wait(0.5);
  const auto final = shown<ui::kingwar::KingChampionLayer>();
  ASSERT_TRUE(final->finalPair());
  EXPECT_TRUE(final->battleLog());
  EXPECT_FALSE(final->flowerButtons()[0]->isEnabled());
  ASSERT_TRUE(final->rewardButton()->promptIcon());
  tap(final->rewardButton());
  waitUntil([&] { return heard<KingWarRequestOwnRank>() == 2; });
  wait(0.5);
  const auto rank = shown<ui::kingwar::KingCombatRankRewardPane>();
  EXPECT_EQ(rank->ownRank()->title(), "Your rank: ");
  ASSERT_TRUE(rank->claim()->isEnabled());
  tap(rank->claim());
  waitUntil([&] { return heard<KingWarRequestRankReward>() == 1; });
  wait(0.5);
  EXPECT_FALSE(final->rewardButton()->promptIcon());
  EXPECT_EQ(Global::kingcombatMgr()->cangetRankReward, 0);
}

TEST_F(KingWar, TheVeteranBuysInTheWarShopWithGoldAndScore) {
  using ui::kingwar::BuyItemContent;
  using ui::kingwar::KingCombatShopCell;
  at(25, 10);
  enterAsVeteran();
  openPvpHall();
  openKingWar();
  tap("Royal Shop");
  waitUntil([&] { return shown<ui::kingwar::KingCombatShopLayer>() != nullptr; });
  wait(0.5);
  auto cells = findAll<KingCombatShopCell>(stage.get());
  // A good for gold, then seven for score, in four columns of two that fill the window: none
  // stands beyond it, and none of it is left empty.
  ASSERT_EQ(cells.size(), 8U);
  EXPECT_EQ(shown<ui::kingwar::KingCombatShopLayer>()->list()->maxHorizontalScrollPosition(), 0);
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
  // The word of what was bought comes a moment after the purchase.
  waitFor("You gain Spice Pouch ×3");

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
