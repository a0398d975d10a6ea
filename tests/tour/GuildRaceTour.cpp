#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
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
#include "ui/guild/zmg/ZMGNode.h"
#include "ui/guild/zmg/ZMGNodeDate.h"
#include "ui/guild/zmg/ZMGRulePane.h"
#include "ui/guild/zmg/ZMGSignInPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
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

/// The veteran in a racing guild, the sample world's tracks, and five guilds on them.
class RaceTour {
 public:
  explicit RaceTour(Tour& tour, TestUi& ui) : ui_(ui) {
    (void)tour;
    // The tracks, nodes and foes are the sample world's.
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

/// Where the map draws nothing but its ground and roads: not on the keep, whose stone and outline
/// are the only greys of the map so dark.
bool isKeep(Rgba color) {
  const int most = std::max({color.red, color.green, color.blue});
  const int least = std::min({color.red, color.green, color.blue});
  return most < 120 && most - least < 24;
}

/// A guild's name, its words centred in its label, with a unit of room about them.
Rect wordsOf(GameLabel& label) {
  const Rect box = label.globalBounds();
  const double half = label.textField().textWidth() * box.width / label.width() / 2 + 1;
  return Rect::fromEdges(box.center().x - half, box.y - 1, box.center().x + half, box.bottom() + 1);
}

// Each guild has walked its last leg and stands at its goal, the last foe beside it: the names over
// the guilds' bars stand clear of the foes' horns, and the foes stand on the road short of the
// keep's wall, clear of it and of the banners at its foot, each right beside its guild's banner.
TEST_P(Tour, GuildRaceAtTheGoal) {
  WindowTable::provide<ZMGLayer>(WindowIds::WINDOW_ZMGLAYER);
  RaceTour race(*this, *this);
  race.race(ZMGManager::Running, -480, {5, 15, 25, 35, 45});
  windows()->open(WindowIds::WINDOW_ZMGLAYER);
  settle();
  advance(1);
  picture("guild-race-at-the-goal");

  const auto window = findAll<ZMGLayer>(stage.get()).at(0);
  std::vector<Rect> names;
  std::vector<Rect> banners;
  std::vector<Ref<ZMGNode>> foes;
  for (const auto& node : window->markers()) {
    if (node->marker()->isMonster) {
      foes.push_back(node);
    } else if (node->name()) {
      names.push_back(wordsOf(*node->name()));
      banners.push_back(node->icon()->globalBounds());
    }
  }
  ASSERT_EQ(foes.size(), 4U) << "a foe for each guild still racing";
  ASSERT_EQ(names.size(), 5U);
  // The map alone, and then the foes alone on the tour's ground.
  const double scale = stage.picture().width() / stage->width();
  for (const auto& node : window->markers()) node->setVisible(false);
  const Bitmap map = stage.picture();
  for (const auto& child : window->children()) child->setVisible(false);
  window->markerLayer()->setVisible(true);
  for (const auto& foe : foes) foe->setVisible(true);
  const Bitmap alone = stage.picture();
  const Rgba ground = alone.pixel(0, alone.height() - 1);
  const auto drawnAt = [&](int x, int y) {
    const Rgba color = alone.pixel(x, y);
    return std::abs(color.red - ground.red) + std::abs(color.green - ground.green) +
               std::abs(color.blue - ground.blue) >
           30;
  };
  for (const auto& foe : foes) {
    const Rect at = foe->icon()->globalBounds();
    // The keep's wall across the foe's middle, from the left of its picture on.
    const int middle = static_cast<int>(at.center().y * scale);
    int wall = static_cast<int>(at.x * scale);
    while (wall < map.width() && !isKeep(map.pixel(wall, middle))) ++wall;
    int drawn = 0;
    int rightmost = 0;
    for (int y = static_cast<int>(at.y * scale); y < static_cast<int>(at.bottom() * scale); ++y) {
      for (int x = static_cast<int>(at.x * scale); x < static_cast<int>(at.right() * scale); ++x) {
        if (x < 0 || y < 0 || x >= alone.width() || y >= alone.height() || !drawnAt(x, y)) continue;
        ++drawn;
        rightmost = std::max(rightmost, x);
        EXPECT_LT(x, wall) << "a foe past the keep's wall at " << x << "," << y;
        EXPECT_FALSE(isKeep(map.pixel(x, y))) << "a foe on the keep at " << x << "," << y;
        for (const Rect& banner : banners) {
          EXPECT_FALSE(banner.contains(Point{x / scale, y / scale}))
              << "a foe under a banner at " << x << "," << y;
        }
        for (const Rect& name : names) {
          EXPECT_FALSE(name.contains(Point{x / scale, y / scale}))
              << "a foe under a name at " << x << "," << y;
        }
        if (HasFailure()) return;
      }
    }
    EXPECT_GT(drawn, 200) << "the foe is drawn";
    // Its guild's banner, on the same track, stands right beside it, a few units away.
    const auto own = std::ranges::min_element(
        banners, {}, [&](const Rect& banner) { return std::abs(banner.bottom() - at.bottom()); });
    const double apart = own->x - rightmost / scale;
    EXPECT_LT(apart, 6) << "a foe " << apart << " units short of its guild's banner";
  }
}

// Each guild has beaten its last foe and stands at the end of its track: at the keep, which the
// message bar says the winner reached. Its banner touches the keep's wall, and its name stays clear
// of the window's close button.
TEST_P(Tour, GuildRaceAtTheKeep) {
  WindowTable::provide<ZMGLayer>(WindowIds::WINDOW_ZMGLAYER);
  RaceTour race(*this, *this);
  race.race(ZMGManager::Running, -480, {6, 16, 26, 36, 46});
  // The Copper Crows reached it with few points left: a sliver of their bar, where the fallen Fen
  // Wolves' stands empty.
  Global::zmgMgr()->guildList().at(2)->Hp = 190;
  windows()->open(WindowIds::WINDOW_ZMGLAYER);
  settle();
  advance(1);
  picture("guild-race-at-the-keep");

  const auto window = findAll<ZMGLayer>(stage.get()).at(0);
  ASSERT_TRUE(window->windowClose());
  const Rect close = window->windowClose()->globalBounds();
  std::vector<Ref<ZMGNode>> guilds;
  for (const auto& node : window->markers()) {
    ASSERT_FALSE(node->marker()->isMonster) << "no foe waits beyond the last node";
    if (!node->marker()->isDead) guilds.push_back(node);
    ASSERT_TRUE(node->name());
    EXPECT_TRUE(wordsOf(*node->name()).intersection(close).isEmpty())
        << node->marker()->guildInfo->Name << "'s name under the close button";
  }
  ASSERT_EQ(guilds.size(), 4U);
  const double scale = stage.picture().width() / stage->width();
  for (const auto& node : window->markers()) node->setVisible(false);
  const Bitmap map = stage.picture();
  for (const auto& guild : guilds) {
    // From the banner's edge on, across its middle: the keep's wall within 4 units.
    const Rect banner = guild->icon()->globalBounds();
    const int y = static_cast<int>(banner.center().y * scale);
    bool reached = false;
    for (int x = static_cast<int>(banner.right() * scale);
         x < static_cast<int>((banner.right() + 4) * scale) && x < map.width(); ++x)
      reached = reached || isKeep(map.pixel(x, y));
    EXPECT_TRUE(reached) << guild->marker()->guildInfo->Name << " stands short of the keep";
  }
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
