#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "tests/support/rpc/LoopbackConnection.h"
#include "tests/tools/sandbox/MinesTest.h"
#include "tools/protocol/ClientSession.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/MinesField.h"

namespace pelor::sandbox {
namespace {

using namespace mining;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A second player of the miner's server, Bo, in through a client of its own: what it sends
/// reaches the sandbox at each `flush`, and it keeps the prompts and the silver it is told. Given
/// Bo's character, it is Bo coming in again, through another client.
struct Rival {
  explicit Rival(World& world, Ref<Character> again = nullptr)
      : visit(make<Visit>(world, passport, session)) {
    connection->opened();
    serveCombat(*visit);
    visit->serverId = World::newServer;
    visit->character = again ? again : world.create(World::newServer, "bo", "Bo", 0);
    if (!again) {
      auto& roles = visit->character->roles;
      roles.clear();
      for (int hero = 101; hero < 131; ++hero) roles.emplace_back(newHero(hero))->Level = 20;
      visit->player().Level = 20;
      visit->player().Power = 100;
    }
    rpc->handle_GamePrompt(owner, [this](int id, const std::vector<std::string>& arguments) {
      prompts.push_back(fmt::format("{} {}", id, fmt::join(arguments, ",")));
    });
    rpc->handle_MoneyUpdated(owner, [this](int value, int) { silverTold = value; });
    rpc->handle_UpdateSelfMineralInfo(owner, [this](const Mines&, const Mines& raidedNow) {
      ++listsTold;
      raided = raidedNow;
    });
  }
  Rival(const Rival&) = delete;
  Rival& operator=(const Rival&) = delete;
  ~Rival() {
    rpc->dispose();
    session->dispose();
    visit->dispose();
  }

  void flush() {
    while (true) {
      connection->flush(0);
      const Bytes bytes = connection->takeWritten();
      if (bytes.empty()) return;
      session->receive(bytes);
    }
  }

  int steal(int id, const Team& heroes) {
    int result = -100;
    rpc->CreateMinarelTeam(id, heroes).callback(owner, [&result](int code, auto&&...) {
      result = code;
    });
    flush();
    return result;
  }

  Ref<test::LoopbackConnection> connection = make<test::LoopbackConnection>();
  Ref<CppServerAPI> rpc = make<CppServerAPI>(connection);
  Ref<server::ClientSession> session = make<server::ClientSession>(
      Callback<void(ByteView)>(connection, &test::LoopbackConnection::receive));
  Passport passport;
  Ref<Visit> visit;
  Ref<Object> owner = make<Object>();
  std::vector<std::string> prompts;
  int silverTold = -1;
  /// The mines where the player raids or serves, as last pushed.
  Mines raided;
  int listsTold = 0;
};

// Two players raid at once. The first one's wake comes first, and brings every mine up to the
// clock, the second's raid with it: the second player still hears how its own raid went, and
// what it brought, through its own client, as a server tells the player whom a raid concerns.
TEST_F(MinesTest, EachRaiderHearsOfItsOwnRaidWhicheverClientBringsTheMinesUpToTheClock) {
  Miner miner;
  Rival rival(miner.world);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), rival.visit.get()}; };
  miner.page(1, 0);
  MineField& field = miner.world.mineFields.at(World::newServer);
  // Both holders are the weaker: each band holds its holder off and robs on to its end.
  for (const int id : {103, 107}) mines::findMine(field, id)->OccupationPlayer->CombatPower = 0;
  const auto holderOf = [&](int id) {
    return fmt::format("S{}.{}", World::newServer,
                       mines::findMine(field, id)->OccupationPlayer->PlayerInfo->Name);
  };
  ASSERT_EQ(miner.steal(103, team(101)), 0);
  miner.advance(60);
  ASSERT_EQ(rival.steal(107, team(101)), 0);
  const int silver = rival.visit->player().Money;

  miner.advance(31 * 60);
  rival.flush();
  // A client shows one word at a time, each in place of the last: the second waits until the
  // first has stood.
  EXPECT_THAT(miner.prompts, ElementsAre("9502 " + holderOf(103)));
  EXPECT_THAT(rival.prompts, ElementsAre("9502 " + holderOf(107)));
  miner.advance(3);
  rival.flush();
  EXPECT_THAT(miner.prompts, SizeIs(1)) << "still standing";
  miner.advance(1);
  rival.flush();
  EXPECT_THAT(miner.prompts,
              ElementsAre("9502 " + holderOf(103),
                          fmt::format("9503 {},{}", holderOf(103), hourlySilver / 2)));
  EXPECT_THAT(rival.prompts,
              ElementsAre("9502 " + holderOf(107),
                          fmt::format("9503 {},{}", holderOf(107), hourlySilver / 2)));
  EXPECT_EQ(rival.visit->player().Money, silver + hourlySilver / 2);
  EXPECT_EQ(rival.silverTold, silver + hourlySilver / 2) << "the loot is told to its client";

  // A raider who has left is told as it comes in again, in order, and only then; the loot is the
  // raider's meanwhile, and the log keeps the fight.
  rival.prompts.clear();
  ASSERT_EQ(rival.steal(107, team(106)), 0);
  const Ref<Character> bo = rival.visit->character;
  const int before = bo->player->Money;
  const std::size_t logged = field.log.size();
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get()}; };
  rival.visit->dispose();
  miner.advance(31 * 60);
  miner.page(1, 0);
  rival.flush();
  EXPECT_THAT(rival.prompts, IsEmpty());
  EXPECT_EQ(bo->player->Money, before + hourlySilver / 2);
  EXPECT_EQ(field.log.size(), logged + 1);
  EXPECT_THAT(miner.prompts, SizeIs(2)) << "the miner hears nothing of Bo's raid";

  Rival back(miner.world, bo);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), back.visit.get()}; };
  watchMines(*back.visit);
  back.flush();
  EXPECT_THAT(back.prompts, SizeIs(1)) << "one word at a time";
  miner.advance(4);
  back.flush();
  EXPECT_THAT(back.prompts,
              ElementsAre("9502 " + holderOf(107),
                          fmt::format("9503 {},{}", holderOf(107), hourlySilver / 2)));
  back.prompts.clear();
  watchMines(*back.visit);
  miner.page(1, 0);
  back.flush();
  EXPECT_THAT(back.prompts, IsEmpty()) << "told once";

  // A client that goes before its second word is due leaves that word for the next entry.
  ASSERT_EQ(back.steal(107, team(101)), 0);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get()}; };
  back.visit->dispose();
  miner.advance(31 * 60);
  miner.page(1, 0);
  Rival again(miner.world, bo);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), again.visit.get()}; };
  watchMines(*again.visit);
  again.flush();
  ASSERT_THAT(again.prompts, SizeIs(1));
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get()}; };
  again.visit->dispose();
  miner.advance(4);
  Rival last(miner.world, bo);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), last.visit.get()}; };
  watchMines(*last.visit);
  last.flush();
  EXPECT_THAT(last.prompts, SizeIs(1))
      << "at once: the word stood before it on a client that has gone";
  miner.advance(4);
  last.flush();
  EXPECT_THAT(last.prompts,
              ElementsAre(fmt::format("9503 {},{}", holderOf(107), hourlySilver / 2)));
  miner.world.connected = nullptr;
}

// Another player takes the miner's mine in a fight: the miner keeps what its full hours have
// yielded by then, and hears who took it and what it brought; the new holder's claim begins with
// nothing.
TEST_F(MinesTest, AHolderWhoLosesAMineInAFightIsPaidItsFullHoursTillThen) {
  Miner miner;
  Rival rival(miner.world);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), rival.visit.get()}; };
  ASSERT_EQ(miner.occupy(102, team(101)), 0);
  miner.advance(2 * hour + 600);
  const int silver = miner.player().Money;
  miner.prompts.clear();
  int fought = -100;
  rival.rpc->RequestOccupyMineralCombat(1, 102, team(101))
      .callback(rival.owner, [&](int code, auto&&...) { fought = code; });
  rival.flush();
  ASSERT_EQ(fought, 0);
  // Nobody can hurt anybody in this world: Bo's win is taken as the client reports it.
  rival.visit->character->fight->seeded = nullptr;
  rival.rpc->LocalCombatEnd(1, 0, {}, {});
  rival.flush();
  miner.flush();
  const auto mine = mines::findMine(miner.world.mineFields.at(World::newServer), 102);
  ASSERT_EQ(mine->OccupationPlayer->PlayerInfo->Name, "Bo");
  EXPECT_EQ(miner.player().Money, silver + 2 * hourlySilver);
  EXPECT_THAT(miner.prompts, ElementsAre(fmt::format("9523 S{}.Bo,Copper Seam,{}", World::newServer,
                                                     2 * hourlySilver)));
  EXPECT_EQ(mines::earnings(*mine, miner.world.now() + hour), hourlySilver) << "Bo's own hour";
  miner.world.connected = nullptr;
}

// A mine lost in a fight is told to its holder also when the claim has brought nothing yet: the
// mines window shows another name at the mine, and the word says whose it is and how that came.
TEST_F(MinesTest, AHolderHearsWhoTookItsMineAlsoBeforeItsFirstFullHour) {
  Miner miner;
  ASSERT_EQ(miner.occupy(102, team(101)), 0);
  miner.advance(600);
  miner.prompts.clear();
  ASSERT_TRUE(townsfolkTakeMine(*miner.visit));
  miner.flush();
  const auto mine = mines::findMine(miner.world.mineFields.at(World::newServer), 102);
  const std::string taker =
      fmt::format("S{}.{}", World::newServer, mine->OccupationPlayer->PlayerInfo->Name);
  EXPECT_THAT(miner.prompts, ElementsAre(fmt::format("9522 {},Copper Seam", taker)));

  // An hour and a half into a claim in the gold area, the word says what its full hour brought.
  ASSERT_EQ(miner.occupy(301, team(106), 3), 0);
  miner.advance(hour + 1800);
  miner.prompts.clear();
  ASSERT_TRUE(townsfolkTakeMine(*miner.visit));
  miner.flush();
  const auto second = mines::findMine(miner.world.mineFields.at(World::newServer), 301);
  EXPECT_THAT(miner.prompts, ElementsAre(fmt::format("9524 S{}.{},Copper Seam,4", World::newServer,
                                                     second->OccupationPlayer->PlayerInfo->Name)));
}

// A band caught at a player's mine whose hour outlasts the claim goes free with the claim, as it
// ends, is given up or is taken, and its owner hears that, not that it served its hour; also after
// a move of the clock past both ends. Its client's lists show the band free at once, not only
// at the end of the hour that it would have served: else they held it at the mine meanwhile, and
// its heroes busy. Ann holds 102 from now; Bo raids it 3h20 on and is caught 3h25 on, to serve
// until 4h25.
TEST_F(MinesTest, ABandHeldAtAClaimThatEndsBeforeItsHourIsToldThatItGoesFreeWithTheClaim) {
  struct Case {
    const char* what;
    std::function<void(Miner&)> end;
  };
  const Case cases[] = {
      {"the claim runs out", [](Miner& m) { m.advance(35 * 60 + 1); }},
      {"the clock moves past both ends", [](Miner& m) { m.advance(2 * hour); }},
      {"the holder gives the claim up",
       [](Miner& m) { ASSERT_EQ(m.ask([&] { return m.rpc->CancelOccupyMineral(102); }), 0); }},
      {"a townsperson takes the mine",
       [](Miner& m) {
         ASSERT_TRUE(townsfolkTakeMine(*m.visit));
         m.flush();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Miner miner;
    Rival rival(miner.world);
    miner.world.connected = [&] {
      return std::vector<Visit*>{miner.visit.get(), rival.visit.get()};
    };
    ASSERT_EQ(miner.occupy(102, team(101)), 0);
    miner.advance(3 * hour + 20 * 60);
    ASSERT_EQ(rival.steal(102, team(101)), 0);
    miner.advance(5 * 60);
    MineField& field = miner.world.mineFields.at(World::newServer);
    mines::holdRaid(*miner.visit, field, *mines::findMine(field, 102), miner.world.now());
    rival.flush();
    const std::string ann = fmt::format("S{}.Ann", World::newServer);
    ASSERT_THAT(rival.prompts, ElementsAre("9501 " + ann));
    ASSERT_THAT(idsOf(rival.raided), ElementsAre(102));
    const int listsBefore = rival.listsTold;
    c.end(miner);
    rival.flush();
    EXPECT_GT(rival.listsTold, listsBefore);
    EXPECT_THAT(idsOf(rival.raided), IsEmpty());
    miner.advance(2 * hour);
    rival.flush();
    EXPECT_THAT(rival.prompts, ElementsAre("9501 " + ann, "9527 " + ann));
    EXPECT_TRUE(mines::raidedBy(field, rival.visit->player().entityId).empty());
    miner.world.connected = nullptr;
  }
}

// A townsperson's claim is taken up again at once as it ends, yet it ends all the same: the band
// held there goes free with it, as at a player's mine, and is not left serving the new claim.
TEST_F(MinesTest, ABandHeldAtATownspersonsClaimGoesFreeAsThatClaimEnds) {
  const std::pair<const char*, int> cases[] = {
      {"the claim runs out", 35 * 60 + 1},
      {"the clock moves past both ends", 2 * hour},
  };
  for (const auto& [what, wait] : cases) {
    SCOPED_TRACE(what);
    Miner miner;
    miner.page(1, 0);
    MineField& field = miner.world.mineFields.at(World::newServer);
    const auto mine = mines::findMine(field, 103);
    const std::string holder =
        fmt::format("S{}.{}", World::newServer, mine->OccupationPlayer->PlayerInfo->Name);
    mine->OccupationPlayer->EndTime = miner.world.now() + 35 * 60;
    ASSERT_EQ(miner.steal(103, team(101)), 0);
    ASSERT_TRUE(townsfolkCatchThief(*miner.visit));
    miner.flush();
    ASSERT_THAT(miner.prompts, ElementsAre("9501 " + holder));
    const int listsBefore = miner.listsTold;
    miner.advance(wait);
    EXPECT_GT(miner.listsTold, listsBefore);
    EXPECT_THAT(idsOf(miner.told.second), IsEmpty());
    EXPECT_TRUE(mines::raidedBy(field, miner.visit->player().entityId).empty());
    EXPECT_NE(mine->State, 0) << "the townsperson holds the mine again";
    miner.advance(2 * hour);
    EXPECT_THAT(miner.prompts, ElementsAre("9501 " + holder, "9527 " + holder));
  }
}

// A player who takes the mine where its own band is held frees the band: the word of it, which the
// mine's taking brings as the fight ends, comes once the fight's result is up, as the words of
// the mines that fall due during a fight do, not over the fight's end.
TEST_F(MinesTest, TheWordOfABandFreedByItsOwnersWonFightComesAfterTheFightsResult) {
  Miner miner;
  miner.page(1, 0);
  MineField& field = miner.world.mineFields.at(World::newServer);
  const auto mine = mines::findMine(field, 103);
  const std::string holder =
      fmt::format("S{}.{}", World::newServer, mine->OccupationPlayer->PlayerInfo->Name);
  ASSERT_EQ(miner.steal(103, team(101)), 0);
  ASSERT_TRUE(townsfolkCatchThief(*miner.visit));
  miner.flush();
  ASSERT_THAT(miner.prompts, ElementsAre("9501 " + holder));
  miner.advance(5);
  ASSERT_EQ(miner.ask([&] { return miner.rpc->RequestOccupyMineralCombat(1, 103, team(106)); }), 0);
  // Nobody can hurt anybody in this world: the win is taken as the client reports it.
  miner.visit->character->fight->seeded = nullptr;
  miner.rpc->LocalCombatEnd(1, 0, {}, {});
  miner.flush();
  ASSERT_EQ(mine->OccupationPlayer->PlayerInfo->Name, "Ann");
  miner.advance(2);
  EXPECT_THAT(miner.prompts, SizeIs(1)) << "the fight's result comes first";
  miner.advance(3);
  EXPECT_THAT(miner.prompts, ElementsAre("9501 " + holder, "9527 " + holder));
}

// A raid cut short, as another player or a townsperson takes the mine or its holder gives it up,
// brings its band the part of its haul that it ran for, told as a raid's end is; the claim loses
// that.
TEST_F(MinesTest, ARaidCutShortAsItsMineChangesHandsBringsBackItsShareSoFar) {
  Miner miner;
  Rival rival(miner.world);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), rival.visit.get()}; };
  miner.page(1, 0);
  MineField& field = miner.world.mineFields.at(World::newServer);
  const auto mine = mines::findMine(field, 103);
  mine->OccupationPlayer->CombatPower = 0;
  const std::string holder =
      fmt::format("S{}.{}", World::newServer, mine->OccupationPlayer->PlayerInfo->Name);
  ASSERT_EQ(rival.steal(103, team(101)), 0);
  miner.advance(600);
  const int silver = rival.visit->player().Money;
  int fought = -100;
  miner.rpc->RequestOccupyMineralCombat(1, 103, team(101))
      .callback(miner.owner, [&](int code, auto&&...) { fought = code; });
  miner.flush();
  ASSERT_EQ(fought, 0);
  // Nobody can hurt anybody in this world: Ann's win is taken as the client reports it.
  miner.visit->character->fight->seeded = nullptr;
  miner.rpc->LocalCombatEnd(1, 0, {}, {});
  miner.flush();
  rival.flush();
  ASSERT_EQ(mine->OccupationPlayer->PlayerInfo->Name, "Ann");
  EXPECT_TRUE(mine->StealPlayer->PlayerInfo->Id.isEmpty());
  // A third of the raid's half hour: a third of 500, to the nearest coin.
  EXPECT_THAT(rival.prompts, ElementsAre(fmt::format("9503 {},167", holder)));
  EXPECT_EQ(rival.visit->player().Money, silver + 167);

  // Ann gives the mine up a quarter of an hour into Bo's next raid there.
  rival.prompts.clear();
  ASSERT_EQ(rival.steal(103, team(106)), 0);
  miner.advance(900);
  ASSERT_EQ(miner.ask([&] { return miner.rpc->CancelOccupyMineral(103); }), 0);
  rival.flush();
  EXPECT_THAT(rival.prompts, ElementsAre(fmt::format("9503 S{}.Ann,250", World::newServer)));
  EXPECT_EQ(rival.visit->player().Money, silver + 167 + 250);

  // A townsperson takes Ann's mine a fifth of the way into Bo's third raid there.
  rival.prompts.clear();
  ASSERT_EQ(miner.occupy(103, team(101)), 0);
  ASSERT_EQ(rival.steal(103, team(101)), 0);
  miner.advance(360);
  ASSERT_TRUE(townsfolkTakeMine(*miner.visit));
  rival.flush();
  EXPECT_THAT(rival.prompts, ElementsAre(fmt::format("9503 S{}.Ann,100", World::newServer)));
  EXPECT_EQ(rival.visit->player().Money, silver + 167 + 250 + 100);
  miner.world.connected = nullptr;
}

// A townsperson's raid on a mine that the page shows ends while the player looks at it: the client
// hears of the mine as the raid ends, with no thief, so that it lets the player raid it then and
// does not refuse as if the thief were still there.
TEST_F(MinesTest, TheEndOfARaidOnAShownMineIsToldAsItEnds) {
  Miner miner;
  const auto shown = miner.page(1, 0);
  ASSERT_FALSE(shown.at(0)->StealPlayer->PlayerInfo->Id.isEmpty()) << "101 is robbed";
  miner.advance(19 * 60);
  EXPECT_THAT(miner.changed, IsEmpty()) << "the raid runs on";

  miner.advance(2 * 60);
  ASSERT_TRUE(miner.lastTold.contains(101));
  EXPECT_TRUE(miner.lastTold[101]->StealPlayer->PlayerInfo->Id.isEmpty());
  EXPECT_EQ(miner.lastTold[101]->StealTimes, 1) << "robbed once";
  EXPECT_EQ(miner.steal(101, team(101)), 0);
}

// Another player's raid on a mine that the page shows ends, and that player's client hears of it
// first: the client that looks at the page is told of the mine all the same.
TEST_F(MinesTest, TheEndOfAnothersRaidOnAShownMineIsToldWhicheverClientFollowsItFirst) {
  Miner miner;
  Rival rival(miner.world);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), rival.visit.get()}; };
  miner.page(1, 0);
  MineField& field = miner.world.mineFields.at(World::newServer);
  mines::findMine(field, 103)->OccupationPlayer->CombatPower = 0;
  ASSERT_EQ(rival.steal(103, team(101)), 0);
  miner.advance(31 * 60);
  rival.flush();
  ASSERT_TRUE(mines::findMine(field, 103)->StealPlayer->PlayerInfo->Id.isEmpty()) << "it is over";
  ASSERT_TRUE(miner.lastTold.contains(103));
  EXPECT_TRUE(miner.lastTold[103]->StealPlayer->PlayerInfo->Id.isEmpty());
  miner.world.connected = nullptr;
}

// A raid that ends while its raider fights elsewhere is told once the fight is over and its
// result is up, where the word can be read, and in the order of what happened; a fight begun on
// a client that has gone since holds nothing back.
TEST_F(MinesTest, TheWordsOfARaidWaitWhileTheRaiderFightsAndComeAfterTheFightsResult) {
  Miner miner;
  miner.page(1, 1);
  MineField& field = miner.world.mineFields.at(World::newServer);
  mines::findMine(field, 103)->OccupationPlayer->CombatPower = 0;
  ASSERT_EQ(miner.steal(103, team(101)), 0);
  miner.advance(10 * 60);
  beginFight(*miner.visit, Enums::SceneType_Dungeon, 1, team(106));
  miner.advance(21 * 60);
  EXPECT_THAT(miner.prompts, IsEmpty()) << "the band held its holder off and came back meanwhile";
  int quit = 0;
  miner.rpc->QuitCombat().callback(miner.owner, [&quit] { ++quit; });
  miner.flush();
  ASSERT_EQ(quit, 1);
  miner.advance(3);
  EXPECT_THAT(miner.prompts, IsEmpty()) << "the fight's result comes first";
  miner.advance(2);
  EXPECT_THAT(miner.prompts, SizeIs(1));
  miner.advance(4);
  ASSERT_THAT(miner.prompts, SizeIs(2));
  EXPECT_THAT(miner.prompts[0], testing::StartsWith("9502 "));
  EXPECT_THAT(miner.prompts[1], testing::StartsWith("9503 "));

  miner.prompts.clear();
  ASSERT_EQ(miner.steal(103, team(111)), 0);
  beginFight(*miner.visit, Enums::SceneType_Dungeon, 1, team(106)).client = nullptr;
  miner.advance(16 * 60);
  EXPECT_THAT(miner.prompts, SizeIs(1)) << "a fight of a client gone holds nothing back";

  // A client that goes in the middle of the fight leaves the words that it held to the next
  // entry, which tells them as any other.
  Rival rival(miner.world);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), rival.visit.get()}; };
  mines::findMine(field, 107)->OccupationPlayer->CombatPower = 0;
  ASSERT_EQ(rival.steal(107, team(101)), 0);
  beginFight(*rival.visit, Enums::SceneType_Dungeon, 1, team(106));
  miner.advance(31 * 60);
  rival.flush();
  EXPECT_THAT(rival.prompts, IsEmpty()) << "held in the fight";
  const Ref<Character> bo = rival.visit->character;
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get()}; };
  rival.visit->dispose();
  miner.advance(10);
  Rival back(miner.world, bo);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), back.visit.get()}; };
  watchMines(*back.visit);
  back.flush();
  miner.advance(4);
  back.flush();
  ASSERT_THAT(back.prompts, SizeIs(2));
  EXPECT_THAT(back.prompts[0], testing::StartsWith("9502 "));
  EXPECT_THAT(back.prompts[1], testing::StartsWith("9503 "));
  miner.world.connected = nullptr;
}

// After a move of the clock, what ended at the mines while their player was away is told in the
// order in which it ended, whichever mine it ended at: the raid at the later mine of the sheet
// came back before the claim at the earlier one ran out.
TEST_F(MinesTest, WhatEndedWhileThePlayerWasAwayIsToldInTheOrderInWhichItEnded) {
  Miner miner;
  Rival rival(miner.world);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), rival.visit.get()}; };
  miner.page(1, 1);
  MineField& field = miner.world.mineFields.at(World::newServer);
  mines::findMine(field, 103)->OccupationPlayer->CombatPower = 0;
  int took = -100;
  rival.rpc->OccupyMineral(1, 102, team(101)).callback(rival.owner, [&took](int code, auto&&...) {
    took = code;
  });
  rival.flush();
  ASSERT_EQ(took, 0);
  // The claim runs out 40 minutes from now, after the raid on 103.
  auto& claim = *mines::findMine(field, 102)->OccupationPlayer;
  claim.EndTime = miner.world.now() + 40 * 60;
  claim.StartTime = claim.EndTime - 4 * hour;
  ASSERT_EQ(rival.steal(103, team(106)), 0);
  const Ref<Character> bo = rival.visit->character;
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get()}; };
  rival.visit->dispose();
  miner.advance(hour);
  miner.page(1, 1);

  Rival back(miner.world, bo);
  miner.world.connected = [&] { return std::vector<Visit*>{miner.visit.get(), back.visit.get()}; };
  watchMines(*back.visit);
  for (int word = 0; word < 3; ++word) {
    back.flush();
    miner.advance(4);
  }
  back.flush();
  ASSERT_THAT(back.prompts, SizeIs(3));
  EXPECT_THAT(back.prompts[0], testing::StartsWith("9502 ")) << "held off at a quarter past";
  EXPECT_THAT(back.prompts[1], testing::StartsWith("9503 ")) << "back at half past";
  EXPECT_THAT(back.prompts[2], testing::StartsWith("9505 ")) << "the claim over at twenty to";
  miner.world.connected = nullptr;
}

}  // namespace
}  // namespace pelor::sandbox
