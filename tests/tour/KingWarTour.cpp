#include <algorithm>

#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/FlowerRecord.h"
#include "game/records/IntInt.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/records/KingsWarFlowerRankDB.h"
#include "game/records/KingsWarShopItemDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "tests/support/ui/Finder.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "tools/sandbox/game/features/KingWar.h"
#include "ui/kingwar/HegemonyLayer.h"
#include "ui/kingwar/KingChampionLayer.h"
#include "ui/kingwar/KingCombatAuditionLayer.h"
#include "ui/kingwar/KingCombatButton.h"
#include "ui/kingwar/KingCombatFlowerRank.h"
#include "ui/kingwar/KingCombatLayer.h"
#include "ui/kingwar/KingCombatLogLayer.h"
#include "ui/kingwar/KingCombatPlayerCombatLayer.h"
#include "ui/kingwar/KingCombatRankRewardPane.h"
#include "ui/kingwar/KingCombatSendFlowerPane.h"
#include "ui/kingwar/KingCombatShopCell.h"
#include "ui/kingwar/KingCombatShopLayer.h"
#include "ui/kingwar/MySupportLayer.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::kingwar;

constexpr std::int64_t hourMillis = 3'600'000;
const char* const names[] = {"Haldor",  "Briseis", "Caedmon", "Ysmay",   "Torvald",  "Linnea",
                             "Ambrose", "Saoirse", "Eadric",  "Gwendra", "Percival", "Rhosyn"};

/// The king's war's windows and pop-ups, on a January of 2024 (UTC).
class KingWarTour : public Tour {
 protected:
  KingWarTour() {
    WindowTable::provide<KingCombatLayer>(WindowIds::WINDOW_KINGCOMBATLAYER);
    WindowTable::provide<KingCombatAuditionLayer>(WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER);
    WindowTable::provide<HegemonyLayer>(WindowIds::WINDOW_HEGEMONYLAYER);
    WindowTable::provide<KingChampionLayer>(WindowIds::WINDOW_KINGCHAMPIONLAYER);
    WindowTable::provide<KingCombatLogLayer>(WindowIds::WINDOW_KINGCOMBATLOGLAYER);
    WindowTable::provide<KingCombatShopLayer>(WindowIds::WINDOW_KINGCOMBATSHOPLAYER);
  }

  void at(int day, int hour) {
    environment.setWallMillis(1'704'067'200'000 + ((day - 1) * 24 + hour) * hourMillis);
    const auto record = newPlayer();
    record->Level = 65;
    record->Gold = 900;
    record->KingsWarScore = 2400;
    enter(record, {sampleHero(brannoc, 60, 4, 5), sampleHero(maelis, 58, 3, 4),
                   sampleHero(tavi, 55, 2, 3)});
    war()->refeashCombatState();
  }

  static Ref<KingCombatManager> war() { return Global::kingcombatMgr(); }

  /// The upper player wins every bout; the player is the third, and goes out in the last 16. With
  /// `flying`, everyone rides one of the three highest mounts, the ones that fly.
  static RecordList<KingsWarCombatPlayerDB> bracket(bool flying = false) {
    RecordList<KingsWarCombatPlayerDB> players;
    for (int place = 0; place < 32; ++place) {
      const auto& player = players.emplace_back(make<KingsWarCombatPlayerDB>());
      player->Id = place == 2 ? playerId : EntityId(0x10000 + place);
      player->Name = place == 2 ? "Ann" : names[place % 12];
      player->RoleId = place % 2;
      player->Level = 40 + place;
      player->mountLevel = flying ? 13 + place % 3 : 2 + place % 4;
      player->flowerNum = 10 + place * 3;
      player->stage = place == 0 ? 1 : 32 / (place & -place);
    }
    return players;
  }

  void answerBracket(bool flying = false) {
    advance(0.3);
    server.take<request::KingWarRequestChampionCombatInfo>().reply(0, bracket(flying));
    advance(1.5);
  }

  /// Whether a picture of the window reaches the screen's top and foot, at 4:3 as at 16:9.
  template <class Window>
  bool pictureCoversTheScreen() const {
    const auto windows = findAll<Window>(stage.get());
    if (windows.empty()) return false;
    return std::ranges::any_of(findAll<Image>(windows.front()), [](const auto& image) {
      const Rect bounds = image->globalBounds();
      return bounds.y <= 0.5 && bounds.bottom() >= Enums::fullHeight - 0.5;
    });
  }

  static RecordList<FlowerRecord> supports() {
    RecordList<FlowerRecord> list;
    for (const auto& [result, award] : {std::pair{0, 0}, {1, 0}, {2, 1}}) {
      const auto& support = list.emplace_back(make<FlowerRecord>());
      support->Id = EntityId(0x10003);
      support->Name = "Torvald";
      support->Level = 52;
      support->combatResult = result;
      support->combatStage = 16;
      support->isAward = award;
    }
    return list;
  }

  static RecordList<IntInt> fights() {
    RecordList<IntInt> list;
    for (const auto& [winner, replay] : {std::pair{1, 7}, {2, -1}, {1, 8}}) {
      const auto fight = list.emplace_back(make<IntInt>());
      fight->iVal1 = winner;
      fight->iVal2 = replay;
    }
    return list;
  }
};

TEST_P(KingWarTour, Registration) {
  at(16, 10);
  windows()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
  advance(0.5);
  server.take<request::KingWarRequestTeams>().reply(0, 1, RecordList<CombatConfigDB>{}, 1);
  advance(1);
  picture("kingwar-main");
}

// In the knockout's later stages, to a player who sets no teams: the words tell who sets them.
TEST_P(KingWarTour, Knockout) {
  at(26, 10);
  windows()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
  advance(0.5);
  server.take<request::KingWarRequestTeams>().reply(0, 0, RecordList<CombatConfigDB>{}, 0);
  advance(1);
  picture("kingwar-main-knockout");
}

// After the month's war, on its last days: no war is under way, and the final window tells of the
// last one.
TEST_P(KingWarTour, AfterTheWar) {
  at(30, 10);
  windows()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
  advance(0.5);
  server.take<request::KingWarRequestTeams>().reply(0, 1, RecordList<CombatConfigDB>{}, 1);
  advance(1);
  picture("kingwar-main-after");
  windows()->open(WindowIds::WINDOW_KINGCHAMPIONLAYER);
  answerBracket();
  picture("kingwar-final-after");
  // The final's battle log, over nearly the whole window: one close in sight, the log's, where the
  // window's stood dimmed beside it.
  const auto final = findAll<KingChampionLayer>(stage.get()).at(0);
  tap(final->battleLog());
  advance(0.3);
  server.take<request::KingWarRequestCombatRecords>().reply(0, fights());
  advance(1.5);
  picture("kingwar-final-records");
  EXPECT_FALSE(final->closeButtonVisible());
  EXPECT_FALSE(final->bar()->visible()) << "the bar and its tab show below the log";
  EXPECT_TRUE(final->hasWayOut()) << "the log is the way out";
  tap(findAll<KingCombatPlayerCombatLayer>(stage.get()).at(0)->closeButton());
  EXPECT_TRUE(final->closeButtonVisible()) << "the window's close is back once the log is closed";
  EXPECT_TRUE(final->bar()->toggle()->visible()) << "the bar's tab is back with the log closed";
}

// Popped up over the main window by the teams reply, while a team is missing at the first stage:
// one close in sight, the pane's.
TEST_P(KingWarTour, Teams) {
  at(24, 10);
  windows()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
  advance(0.5);
  const auto team = make<CombatConfigDB>();
  team->EnabledRoles = {brannoc, maelis, tavi, 0, 0};
  server.take<request::KingWarRequestTeams>().reply(0, 1, RecordList<CombatConfigDB>{team}, 0);
  advance(1);
  picture("kingwar-teams");
  const auto main = findAll<KingCombatLayer>(stage.get()).at(0);
  EXPECT_FALSE(main->closeButtonVisible());
  EXPECT_TRUE(main->hasWayOut()) << "the pane is the way out";
}

TEST_P(KingWarTour, Auditions) {
  at(22, 12);
  windows()->open(WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER);
  advance(0.5);
  RecordList<PlayerIdDB> qualifiers;
  for (int i = 0; i < 16; ++i) {
    const auto& line = qualifiers.emplace_back(make<PlayerIdDB>());
    line->Id = EntityId(0x10000 + i);
    line->Name = names[i % 12];
  }
  server.take<request::KingWarRequestAuditionInfo>().reply(0, 1, qualifiers);
  advance(1);
  picture("kingwar-auditions");
}

TEST_P(KingWarTour, RankRewards) {
  at(28, 21);
  windows()->popUp(make<KingCombatRankRewardPane>());
  advance(0.5);
  server.take<request::KingWarRequestOwnRank>().reply(0, 2, 1, 0);
  advance(1);
  picture("kingwar-rank-rewards");
}

// Over the main window: one close in sight, the rules'.
TEST_P(KingWarTour, Rules) {
  at(16, 10);
  windows()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
  advance(0.5);
  server.take<request::KingWarRequestTeams>().reply(0, 1, RecordList<CombatConfigDB>{}, 1);
  advance(1);
  tap(Lang::Arena_Rules());
  advance(1);
  picture("kingwar-rules");
  const auto main = findAll<KingCombatLayer>(stage.get()).at(0);
  EXPECT_FALSE(main->closeButtonVisible());
  EXPECT_TRUE(main->hasWayOut()) << "the rules are the way out";
}

TEST_P(KingWarTour, Shop) {
  at(25, 10);
  // The sandbox's goods: three columns of two.
  server.push().UpdateKingsWarShopInfo(now() - 60, now() + 86400, sandbox::kingWarShopShelf());
  advance(0.3);
  windows()->open(WindowIds::WINDOW_KINGCOMBATSHOPLAYER);
  advance(1.5);
  picture("kingwar-shop");
  tap(findAll<KingCombatShopCell>(stage.get()).at(1));
  advance(1.5);
  picture("kingwar-shop-buy");
}

TEST_P(KingWarTour, Bracket) {
  at(24, 12);
  windows()->open(WindowIds::WINDOW_HEGEMONYLAYER);
  answerBracket();
  EXPECT_TRUE(pictureCoversTheScreen<HegemonyLayer>());
  picture("kingwar-bracket");
}

// A pair's flowers, from its node in the bracket: the pane stands over the bracket's bar, whose
// tab is out of sight while it is up.
TEST_P(KingWarTour, FlowersFromTheBracket) {
  at(24, 12);
  windows()->open(WindowIds::WINDOW_HEGEMONYLAYER);
  answerBracket();
  const auto bracket = findAll<HegemonyLayer>(stage.get()).at(0);
  tap(bracket->nodes().at(1));
  advance(0.3);
  server.take<request::KingWarRequestCombatPlayerInfo>().reply(0, std::vector<WireInt>{21, 34});
  advance(1.5);
  picture("kingwar-bracket-flowers");
  EXPECT_FALSE(bracket->bar()->visible()) << "the bar and its tab show below the flowers";
  tap(findAll<KingCombatSendFlowerPane>(stage.get()).at(0)->closeButton());
  advance(1);
  EXPECT_TRUE(bracket->bar()->toggle()->visible()) << "the bar's tab is back with the flowers gone";
}

TEST_P(KingWarTour, BracketOfTheLastSixteen) {
  at(25, 21);
  windows()->open(WindowIds::WINDOW_HEGEMONYLAYER);
  answerBracket();
  picture("kingwar-bracket-16");
  // The player's supports from the bar, over nearly the whole bracket: one close in sight.
  const auto bracket = findAll<HegemonyLayer>(stage.get()).at(0);
  tap(bracket->bar()->toggle());
  advance(0.5);
  picture("kingwar-bracket-bar");
  tap(Lang::KingCombatMySupportTitle());
  advance(0.3);
  server.take<request::KingWarRequestSupportInfo>().reply(0, supports());
  advance(1);
  picture("kingwar-bracket-supports");
  EXPECT_FALSE(bracket->closeButtonVisible());
}

TEST_P(KingWarTour, Flowers) {
  at(24, 12);
  war()->setCombatPlayerList_32(bracket());
  windows()->toopTip(make<KingCombatSendFlowerPane>(war()->getCombatPlayer(32, 1)));
  advance(0.3);
  server.take<request::KingWarRequestCombatPlayerInfo>().reply(0, std::vector<WireInt>{21, 34});
  advance(1.5);
  picture("kingwar-flowers");
}

// The highest mounts fly and carry their riders highest: the whole figure stays under the title.
TEST_P(KingWarTour, FlowersOnFlyingMounts) {
  at(24, 12);
  war()->setCombatPlayerList_32(bracket(true));
  windows()->toopTip(make<KingCombatSendFlowerPane>(war()->getCombatPlayer(32, 1)));
  advance(0.3);
  server.take<request::KingWarRequestCombatPlayerInfo>().reply(0, std::vector<WireInt>{21, 34});
  advance(1.5);
  picture("kingwar-flowers-flying");
}

TEST_P(KingWarTour, FlowerRanking) {
  at(24, 12);
  windows()->popUp(make<KingCombatFlowerRank>());
  advance(0.3);
  RecordList<KingsWarFlowerRankDB> lines;
  for (int i = 0; i < 5; ++i) {
    const auto& line = lines.emplace_back(make<KingsWarFlowerRankDB>());
    line->Id = EntityId(0x10000 + i);
    line->Name = names[i];
    line->Level = 50 + i;
    line->flowerNum = 90 - 7 * i;
  }
  server.take<request::KingWarRequestFlowerRanks>().reply(0, lines);
  advance(1);
  picture("kingwar-flower-ranking");
}

TEST_P(KingWarTour, Supports) {
  at(26, 12);
  windows()->popUp(make<MySupportLayer>());
  advance(0.3);
  server.take<request::KingWarRequestSupportInfo>().reply(0, supports());
  advance(1);
  picture("kingwar-supports");
}

TEST_P(KingWarTour, Final) {
  at(28, 21);
  war()->cangetRankReward = 1;
  windows()->open(WindowIds::WINDOW_KINGCHAMPIONLAYER);
  answerBracket();
  EXPECT_TRUE(pictureCoversTheScreen<KingChampionLayer>());
  picture("kingwar-final");
  // The bar slid open, under the flower buttons.
  tap(findAll<KingChampionLayer>(stage.get()).at(0)->bar()->toggle());
  advance(0.5);
  picture("kingwar-final-bar");
  // The tiers over nearly the whole final: one close in sight, the tiers'.
  tap(Lang::Bonus_Desc());
  advance(0.5);
  server.take<request::KingWarRequestOwnRank>().reply(0, 2, 1, 0);
  advance(1);
  picture("kingwar-final-tiers");
  const auto final = findAll<KingChampionLayer>(stage.get()).at(0);
  EXPECT_FALSE(final->closeButtonVisible());
  EXPECT_FALSE(final->bar()->visible()) << "the bar and its tab show below the tiers";
}

// Finalists on flying mounts stay whole in the window, clear of its title and buttons.
TEST_P(KingWarTour, FinalOnFlyingMounts) {
  at(28, 21);
  war()->cangetRankReward = 1;
  windows()->open(WindowIds::WINDOW_KINGCHAMPIONLAYER);
  answerBracket(true);
  picture("kingwar-final-flying");
}

TEST_P(KingWarTour, PairRecords) {
  at(24, 21);
  war()->setCombatPlayerList_32(bracket());
  windows()->toopTip(make<KingCombatPlayerCombatLayer>(war()->getCombatPlayer(32, 1)));
  advance(0.3);
  server.take<request::KingWarRequestCombatRecords>().reply(0, fights());
  advance(1.5);
  picture("kingwar-pair-records");
}

TEST_P(KingWarTour, OwnRecords) {
  at(24, 21);
  war()->setCombatPlayerList_32(bracket());
  windows()->open(WindowIds::WINDOW_KINGCOMBATLOGLAYER, {}, {{WindowIds::WINDOW_HEGEMONYLAYER}});
  advance(0.3);
  server.take<request::KingWarRequestCombatRecords>().reply(0, fights());
  advance(1.5);
  picture("kingwar-own-records");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, KingWarTour, testing::Values(450, 600));

}  // namespace pelor::test
