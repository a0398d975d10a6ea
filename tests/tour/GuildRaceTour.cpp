#include <array>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetZMGMonsterData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/Player.h"
#include "game/records/ZMGGuildInfo.h"
#include "game/records/ZMGGuildRankDB.h"
#include "tests/tour/Tour.h"
#include "ui/guild/zmg/BetPane.h"
#include "ui/guild/zmg/ZMGGuildCell.h"
#include "ui/guild/zmg/ZMGJoinRankPane.h"
#include "ui/guild/zmg/ZMGLayer.h"
#include "ui/guild/zmg/ZMGListPane.h"
#include "ui/guild/zmg/ZMGRulePane.h"
#include "ui/guild/zmg/ZMGSignInPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::guild;

/// An id on the player's server: the server is in the top bits, as in the player's own id.
EntityId onPlayersServer(std::uint64_t number) {
  constexpr int numberBits = 54;
  return EntityId((TestModel::playerId.value() >> numberBits << numberBits) | number);
}

Ref<ZMGGuildInfo> racer(std::uint64_t id, const char* name, int node, int start, int hp) {
  return record<ZMGGuildInfo>([&](auto& g) {
    g.GuildId = onPlayersServer(id);
    g.Name = name;
    g.Level = 5;
    g.NodeId = node;
    g.StartTime = start;
    g.Hp = hp;
    g.MaxHp = 11000;
    g.NextFoeID = node % 10;
  });
}

/// The veteran in a racing guild, the sample track, and five guilds on it.
class RaceTour {
 public:
  explicit RaceTour(Tour& tour, TestUi& ui) : ui_(ui) {
    (void)tour;
    // The sample world's five tracks, of six nodes each.
    std::vector<SheetZMGNodeData> nodes;
    for (int track = 0; track < 5; ++track) {
      for (int leg = 0; leg < 6; ++leg) {
        const int id = 10 * track + leg + 1;
        nodes.push_back({.ID = id,
                         .Type = leg,
                         .NextId = leg < 5 ? id + 1 : 0,
                         .Time = leg < 5 ? 480 : 0,
                         .PosX = 100 + 112 * leg + (track % 2 == 1 ? 28 : 0),
                         .PosY = 177 + 69 * track - (leg % 2 == 1 ? 2 : 0)});
      }
    }
    ui.sheets.add(nodes);
    ui.sheets.add<SheetZMGMonsterData>({{.ID = 1, .Name = "Bog Troll", .Icon = 1},
                                        {.ID = 2, .Name = "Ashen Drake", .Icon = 2},
                                        {.ID = 3, .Name = "Gate Golem", .Icon = 3},
                                        {.ID = 4, .Name = "Wailing Host", .Icon = 4},
                                        {.ID = 5, .Name = "The Old Wyrm", .Icon = 5}});
    ui.sheets.add<SheetErrorCodeData>(
        {{.ID = 9101, .Text = "{0} beat {1} and lost {2} hit points."}});
    ui.sheets.add<SheetRoleLevelData>({{.Level = 60, .ZMGBetMoney = 7, .ZMGBetGuildMoney = 700}});
    ui.sheets.add<SheetRewardData>(
        {{.ID = ZMGSignInPane::GoldRewardBundle, .rewardType = 1, .RewardNum = 20000},
         {.ID = ZMGSignInPane::GoldRewardBundle, .rewardType = 2, .RewardNum = 10}});
    const auto player = TestUi::newPlayer();
    player->Level = 60;
    player->Money = 900'000;
    player->Gold = 300;
    player->GuildId = onPlayersServer(1);
    player->GuildName = "Emberwatch";
    ui.enter(player);
  }

  /// The five guilds on their tracks: the nodes where they stand, by track.
  void race(int state, int startOffset, std::array<int, 5> nodes = {2, 13, 24, 35, 41}) {
    const int now = ui_.now();
    ui_.server.push().UpdateZMGActivity(state, now + 600, "");
    Global::zmgMgr()->registe();
    const int start = now + startOffset;
    ui_.server.take<request::ZMGRegiste>().reply(
        0,
        RecordList<ZMGGuildInfo>{
            racer(1, "Emberwatch", nodes[0], start, 9000),
            racer(2, "Lanternwardens", nodes[1], start, 7000),
            racer(3, "Copper Crows", nodes[2], start, 10000),
            racer(4, "Fen Wolves", nodes[3], start, state == ZMGManager::Running ? 0 : 11000),
            racer(5, "Greenmarch Riders", nodes[4], start, 11000)},
        1, EntityId::Empty, 0);
  }

 private:
  TestUi& ui_;
};

TEST_P(Tour, GuildRaceWindow) {
  WindowTable::provide<ZMGLayer>(WindowIds::WINDOW_ZMGLAYER);
  RaceTour race(*this, *this);
  race.race(ZMGManager::Running, -240);
  server.push().UpdateZMGCombatInfo(9101, {"Copper Crows", "Wailing Host", "4000"});
  windows()->open(WindowIds::WINDOW_ZMGLAYER);
  settle();
  advance(1);
  picture("guild-race");
  const auto window = findAll<ZMGLayer>(stage.get()).at(0);
  tap(window->drawer()->toggle());
  picture("guild-race-drawer");
}

// Each guild has walked the whole leg and stands on the node where its next foe waits: banner and
// foe side by side.
TEST_P(Tour, GuildRaceAtTheNodes) {
  WindowTable::provide<ZMGLayer>(WindowIds::WINDOW_ZMGLAYER);
  RaceTour race(*this, *this);
  race.race(ZMGManager::Running, -480);
  windows()->open(WindowIds::WINDOW_ZMGLAYER);
  settle();
  advance(1);
  picture("guild-race-at-the-nodes");
}

TEST_P(Tour, GuildRaceSignUp) {
  WindowTable::provide<ZMGLayer>(WindowIds::WINDOW_ZMGLAYER);
  RaceTour race(*this, *this);
  race.race(ZMGManager::SigningUp, 600, {1, 11, 21, 31, 41});
  windows()->open(WindowIds::WINDOW_ZMGLAYER);
  settle();
  advance(1);
  picture("guild-race-starts");
  tap(findAll<ZMGLayer>(stage.get()).at(0)->drawer()->toggle());
  picture("guild-race-starts-drawer");
}

TEST_P(Tour, GuildRacePanes) {
  RaceTour race(*this, *this);
  race.race(ZMGManager::SigningUp, 0);
  windows()->popUp(make<ZMGSignInPane>());
  settle();
  server.take<request::getZMGReadyInfo>().reply(0, 0, 18400, 2900, 0, 0);
  picture("guild-race-signin-first");
  {
    // The might line and the sign-in button stand on the band, which is empty no more.
    const auto pane = findAll<ZMGSignInPane>(stage.get()).at(0);
    const Rect band = findAll<LaceBg>(pane.get()).at(0)->globalBounds();
    std::vector<Rect> row{findAll<TitleLabel>(pane.get()).at(0)->globalBounds()};
    for (const auto& button : findAll<GameButton>(pane.get())) {
      if (button->skinType() == GameButton::PUBLICSKIN) row.push_back(button->globalBounds());
    }
    ASSERT_EQ(row.size(), 2U) << "the might line and the sign-in button";
    for (const Rect& on : row) {
      EXPECT_GE(on.y, band.y);
      EXPECT_LE(on.bottom(), band.bottom());
    }
  }
  PopUpManager::removeAll();
  windows()->popUp(make<ZMGSignInPane>());
  settle();
  server.take<request::getZMGReadyInfo>().reply(0, 1, 18400, 2900, 300, 0);
  picture("guild-race-signin");
  PopUpManager::removeAll();
  const auto node = make<ZMGNodeDate>();
  node->updateGuildeDB(Global::zmgMgr()->guildList().at(1));
  windows()->popUp(make<BetPane>(node));
  picture("guild-race-bet");
  PopUpManager::removeAll();
  windows()->popUp(make<ZMGRulePane>());
  picture("guild-race-rules");
  PopUpManager::removeAll();
  windows()->popUp(make<ZMGJoinRankPane>());
  settle();
  RecordList<ZMGGuildRankDB> ranked;
  int score = 5200;
  for (const char* name : {"Copper Crows", "Emberwatch", "Lanternwardens", "Greenmarch Riders",
                           "Fen Wolves", "Oakhollow Lodge"}) {
    ranked.push_back(record<ZMGGuildRankDB>([&](auto& g) {
      g.Id = onPlayersServer(static_cast<std::uint64_t>(score));
      g.Name = name;
      g.Level = 2 + score % 3;
      g.Score = score;
    }));
    score -= 640;
  }
  server.take<request::ZMGRequestGuildRank>().reply(0, ranked);
  picture("guild-race-ranking");
}

}  // namespace
}  // namespace pelor::test
