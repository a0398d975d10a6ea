#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "engine/render/Bitmap.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetZMGMonsterData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/ZMGGuildInfo.h"
#include "game/records/ZMGGuildRankDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/content/SampleStorage.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guild/zmg/BetPane.h"
#include "ui/guild/zmg/ZMGGuildCell.h"
#include "ui/guild/zmg/ZMGJoinRankCell.h"
#include "ui/guild/zmg/ZMGJoinRankPane.h"
#include "ui/guild/zmg/ZMGLayer.h"
#include "ui/guild/zmg/ZMGListPane.h"
#include "ui/guild/zmg/ZMGMsgPane.h"
#include "ui/guild/zmg/ZMGNode.h"
#include "ui/guild/zmg/ZMGNodeDate.h"
#include "ui/guild/zmg/ZMGSignInPane.h"
#include "ui/guild/zmg/ZMGTitlePane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::guild::BetPane;
using ui::guild::ZMGGuildCell;
using ui::guild::ZMGJoinRankCell;
using ui::guild::ZMGJoinRankPane;
using ui::guild::ZMGLayer;
using ui::guild::ZMGNode;
using ui::guild::ZMGSignInPane;

constexpr EntityId ownGuild{0x0040'0000'0000'0900};
constexpr EntityId wolves{0x0040'0000'0000'0901};
constexpr EntityId crows{0x0040'0000'0000'0902};

/// What a text says before its first placeholder.
std::string before(const std::string& text) {
  return text.substr(0, text.find("{0}"));
}

Ref<ZMGGuildInfo> guild(EntityId id, std::string name, int node, int start, int hp = 100,
                        int foe = 1) {
  auto made = make<ZMGGuildInfo>();
  made->GuildId = id;
  made->Name = std::move(name);
  made->NodeId = node;
  made->StartTime = start;
  made->Hp = hp;
  made->MaxHp = 100;
  made->NextFoeID = foe;
  return made;
}

class GuildRace : public testing::Test, public TestUi {
 protected:
  GuildRace() {
    WindowTable::provide<ZMGLayer>(WindowIds::WINDOW_ZMGLAYER);
    // A track of three nodes: A to B in 60 seconds, B to C at once, and C at its end.
    sheets.add<SheetZMGNodeData>({{.ID = 1, .NextId = 2, .Time = 60, .PosX = 100, .PosY = 200},
                                  {.ID = 2, .NextId = 3, .Time = 0, .PosX = 160, .PosY = 260},
                                  {.ID = 3, .NextId = 0, .Time = 0, .PosX = 300, .PosY = 100}});
    sheets.add<SheetZMGMonsterData>({{.ID = 1, .Icon = 1}, {.ID = 2, .Icon = 2}});
    sheets.add<SheetRoleLevelData>({{.Level = 30, .ZMGBetMoney = 4, .ZMGBetGuildMoney = 400},
                                    {.Level = 32, .ZMGBetMoney = 300'000}});
    const auto record = newPlayer();
    record->Level = 30;
    record->Money = 1'000'000;
    record->Gold = 100;
    record->GuildId = ownGuild;
    enter(record);
  }

  /// The registration as the guild window sends it, answered with these guilds.
  void registered(RecordList<ZMGGuildInfo> guilds, int join = 1, EntityId bet = EntityId::Empty) {
    Global::zmgMgr()->registe();
    server.take<request::ZMGRegiste>().reply(0, guilds, join, bet, 0);
  }

  void phase(int state, int secondsLeft) {
    server.push().UpdateZMGActivity(state, now() + secondsLeft, "");
    settle();
  }

  Ref<ZMGLayer> openRace() {
    windows()->open(WindowIds::WINDOW_ZMGLAYER);
    settle();
    return shownRace();
  }

  Ref<ZMGLayer> shownRace() {
    const auto found = findAll<ZMGLayer>(stage.get());
    return found.empty() ? nullptr : found.at(0);
  }

  /// Slides the drawer of guilds in.
  void openDrawer() {
    const auto drawer = shownRace()->drawer();
    if (drawer->x() != 0) tap(drawer->toggle());
  }

  std::vector<Ref<ZMGGuildCell>> cells() {
    std::vector<Ref<ZMGGuildCell>> shown;
    for (const auto& cell : findAll<ZMGGuildCell>(stage.get()))
      if (cell->item()) shown.push_back(cell);
    return shown;
  }

  template <class T>
  Ref<T> popped() {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }
};

TEST_F(GuildRace, AGuildWalksToItsNextNodeByTheClockWhileTheRaceRuns) {
  const int early = now() + 10;
  registered({guild(wolves, "Wolves", 1, early)});
  phase(ZMGManager::SigningUp, 600);
  const auto window = openRace();
  const auto& marker = window->markers().at(0);
  ASSERT_TRUE(marker->icon());
  const auto at = [&] { return std::pair{marker->x(), marker->y()}; };
  const auto until = [&](int second) { advance(second - now()); };

  // Markers stand still before the run, and stand at their node before their start.
  until(early + 30);
  EXPECT_EQ(at(), std::pair(100.0, 200.0));
  const int start = now() + 100;
  server.push().UpdateZMGInfo({guild(wolves, "Wolves", 1, start)});
  phase(ZMGManager::Running, 3600);
  until(start - 5);
  EXPECT_EQ(at(), std::pair(100.0, 200.0));
  until(start + 30);
  EXPECT_EQ(at(), std::pair(130.0, 230.0));
  EXPECT_EQ(marker->countdown()->text(), "00:30");
  until(start + 60);
  EXPECT_EQ(at(), std::pair(160.0, 260.0));
  EXPECT_EQ(marker->countdown()->text(), "00:00");
  until(start + 90);
  EXPECT_EQ(at(), std::pair(160.0, 260.0));
  EXPECT_EQ(marker->countdown()->text(), "00:00");

  // At B the next leg takes no time: the marker is at C at once, not lost to 0 of 0.
  server.push().UpdateZMGInfo({guild(wolves, "Wolves", 2, now())});
  settle();
  EXPECT_EQ(std::pair(window->markers().at(0)->x(), window->markers().at(0)->y()),
            std::pair(300.0, 100.0));
  // At the end of the track it stands, no countdown and no foe.
  server.push().UpdateZMGInfo({guild(wolves, "Wolves", 3, now())});
  settle();
  ASSERT_EQ(window->markers().size(), 1u);
  EXPECT_EQ(window->markers().at(0)->countdown()->text(), "");
}

/// The veteran's guild and four others on the sample world's tracks.
class SampleRace : public testing::Test, public TestUi {
 protected:
  SampleRace() {
    WindowTable::provide<ZMGLayer>(WindowIds::WINDOW_ZMGLAYER);
    const auto record = newPlayer();
    record->GuildId = ownGuild;
    enter(record);
  }
};

TEST_F(SampleRace, EveryGuildsOutlinedCountdownAndNameStandClearOfTheNextTracksGuild) {
  const char* names[] = {"Emberwatch", "Lanternwardens", "Copper Crows", "Fen Wolves",
                         "Greenmarch Riders"};
  // Side by side on the same leg, and every other track a leg further on; at a node and midway.
  for (const int further : {0, 1}) {
    for (int leg = 0; leg < 4; ++leg) {
      for (const int walked : {0, 240}) {
        RecordList<ZMGGuildInfo> guilds;
        for (int track = 0; track < 5; ++track)
          guilds.push_back(guild(EntityId(ownGuild.value() + track), names[track],
                                 10 * track + 1 + leg + (track % 2) * further, now() - walked));
        Global::zmgMgr()->registe();
        server.take<request::ZMGRegiste>().reply(0, guilds, 1, EntityId::Empty, 0);
        server.push().UpdateZMGActivity(ZMGManager::Running, now() + 3600, "");
        settle();
        if (findAll<ZMGLayer>(stage.get()).empty()) windows()->open(WindowIds::WINDOW_ZMGLAYER);
        settle();
        advance(1);
        const auto window = findAll<ZMGLayer>(stage.get()).at(0);
        std::vector<Ref<ZMGNode>> racers;
        for (const auto& marker : window->markers())
          if (marker->name()) racers.push_back(marker);
        ASSERT_EQ(racers.size(), 5u);
        for (const auto& one : racers) {
          ASSERT_TRUE(one->countdown());
          ASSERT_FALSE(one->countdown()->text().empty());
          // Drawn on the track's light sand, the green digits read only with their outline.
          EXPECT_EQ(one->countdown()->filterType(), FilterType::Outline);
          for (const auto& other : racers) {
            if (one == other) continue;
            const Rect countdown = one->countdown()->boundsIn(*window);
            const Rect name = other->name()->boundsIn(*window);
            EXPECT_TRUE(countdown.intersection(name).isEmpty())
                << one->name()->text() << "'s countdown on " << other->name()->text() << ", leg "
                << leg << ", further " << further << ", walked " << walked;
          }
        }
      }
    }
  }
}

/// The sample world, but for one asset.
class LackingStorage : public SampleStorage {
 public:
  explicit LackingStorage(std::string lacking) : lacking_(std::move(lacking)) {}
  bool resExists(const std::string& name) const override {
    return name != lacking_ && SampleStorage::resExists(name);
  }

 private:
  std::string lacking_;
};

TEST_F(GuildRace, AGuildWithoutItsBarStillShowsItsIconAndWalks) {
  Res::init(make<LackingStorage>("zmg/hp"));
  const ExpectedFaults missing("zmg/hp");
  const int start = now();
  registered({guild(wolves, "Wolves", 1, start)});
  phase(ZMGManager::Running, 3600);
  const auto window = openRace();
  const auto& marker = window->markers().at(0);
  ASSERT_TRUE(marker->icon());
  EXPECT_FALSE(marker->hp());
  EXPECT_TRUE(marker->name());
  advance(30);
  EXPECT_EQ(std::pair(marker->x(), marker->y()), std::pair(130.0, 230.0));
}

TEST_F(GuildRace, LivingGuildsStandAboveTheirFoesAndTheFallen) {
  registered({guild(ownGuild, "Ember", 1, now()), guild(wolves, "Wolves", 1, now(), 0),
              guild(crows, "Crows", 2, now(), 50, 2)});
  const auto window = openRace();
  const auto icons = [&] {
    std::vector<std::string> shown;
    for (int i = 0; i < window->markerLayer()->numChildren(); ++i) {
      const auto node = refCast<ZMGNode>(window->markerLayer()->childAt(i));
      shown.push_back(node->marker()->playerIcon);
    }
    return shown;
  };
  // Bottom first: the foes and the fallen, then the living.
  EXPECT_THAT(icons(),
              ElementsAre("zmg/m2", "zmg/guild_die", "zmg/m1", "zmg/guild_self", "zmg/guild"));
  EXPECT_EQ(cells().size(), 3u);

  // The player's guild falls: its foe goes, and the surplus sprite with it.
  server.push().UpdateZMGInfo({guild(ownGuild, "Ember", 1, now(), 0)});
  settle();
  EXPECT_EQ(window->markers().size(), 4u);
  EXPECT_EQ(window->markerLayer()->numChildren(), 4);
  EXPECT_THAT(icons(), testing::Contains("zmg/guild_die").Times(2));
}

TEST_F(GuildRace, IdsWithoutRowsLoseTheirMarkerButNotTheRebuild) {
  registered({guild(wolves, "Wolves", 99, now()), guild(crows, "Crows", 1, now(), 100, 77),
              guild(ownGuild, "Ember", 1, now())});
  const auto window = openRace();
  // The guild off the sheet is listed and not drawn; the foe off the sheet is not drawn.
  EXPECT_EQ(cells().size(), 3u);
  ASSERT_EQ(window->markers().size(), 3u);
  EXPECT_EQ(window->markers().at(0)->marker()->guildInfo->GuildId, crows);
  EXPECT_EQ(window->markers().at(2)->marker()->playerIcon, "zmg/m1");
}

TEST_F(GuildRace, ClosesToTheTownWhenTheRaceIsOver) {
  registered({guild(wolves, "Wolves", 1, now())});
  phase(ZMGManager::SigningUp, 600);
  const auto window = openRace();
  const auto countdown = window->titleBar()->countdown();
  EXPECT_THAT(countdown->text(), testing::StartsWith(before(Lang::ZMG_SignInMsg())));
  EXPECT_THAT(countdown->text(), testing::HasSubstr("09:59"));
  phase(ZMGManager::Running, 1200);
  EXPECT_THAT(countdown->text(), testing::StartsWith(before(Lang::ZMG_ActivityComplete())));
  EXPECT_THAT(countdown->text(), testing::HasSubstr("19:59"));
  // The sign-up button went with the betting.
  EXPECT_FALSE(window->drawer()->signInButton());
  ASSERT_TRUE(shownRace());
  phase(ZMGManager::Closed, 600);
  EXPECT_FALSE(shownRace());
  // Closed, the title kept what it said.
  EXPECT_THAT(countdown->text(), testing::StartsWith(before(Lang::ZMG_ActivityComplete())));
  server.take<request::ZMGLogout>();

  // While it runs, the window stays until the end has passed.
  phase(ZMGManager::Running, 1);
  ASSERT_TRUE(openRace());
  phase(ZMGManager::Running, 1);
  EXPECT_TRUE(shownRace());
  phase(ZMGManager::Running, -1);
  EXPECT_FALSE(shownRace());
  server.take<request::ZMGLogout>();
}

TEST_F(GuildRace, TheDrawerSlidesInAndTheMessageBarOut) {
  registered({guild(wolves, "Wolves", 1, now())});
  const auto window = openRace();
  const auto& drawer = window->drawer();
  EXPECT_EQ(drawer->x(), -ui::guild::ZMGListPane::Width);
  tap(drawer->toggle());
  EXPECT_EQ(drawer->x(), 0);
  EXPECT_EQ(window->messageBar()->alpha(), 0);
  EXPECT_EQ(drawer->toggle()->url(), "zmg/in_btn");
  // A second tap while it slides back is ignored.
  const Point toggle = drawer->toggle()->globalBounds().center();
  stage.tap(toggle);
  advance(0.05);
  stage.tap(toggle);
  advance(0.5);
  EXPECT_EQ(drawer->x(), -ui::guild::ZMGListPane::Width);
  EXPECT_EQ(window->messageBar()->alpha(), 1);
  EXPECT_EQ(drawer->toggle()->url(), "zmg/out_btn");
}

TEST_F(GuildRace, AGuildUpdateKeepsTheDrawerWhereItWasScrolled) {
  RecordList<ZMGGuildInfo> guilds;
  for (int i = 0; i < 8; ++i)
    guilds.push_back(
        guild(EntityId{wolves.value() + 16 * i}, "Guild" + std::to_string(i), 1, now()));
  registered(guilds);
  const auto window = openRace();
  openDrawer();
  const auto& list = window->drawer()->list();
  list->validate();
  ASSERT_GT(list->maxVerticalScrollPosition(), 100);
  list->setVerticalScrollPosition(100);
  settle();
  guilds.at(3)->Hp = 40;
  server.push().UpdateZMGInfo(RecordList<ZMGGuildDB>(guilds.begin(), guilds.end()));
  settle();
  EXPECT_EQ(list->verticalScrollPosition(), 100);
}

TEST_F(GuildRace, TheSignUpButtonFollowsThePhase) {
  registered({guild(ownGuild, "Ember", 1, now())});
  phase(ZMGManager::SigningUp, 10);
  const auto window = openRace();
  openDrawer();
  const auto button = window->drawer()->signInButton();
  ASSERT_TRUE(button);
  tap(button);
  EXPECT_TRUE(popped<ZMGSignInPane>());
  windows()->removePopUp(popped<ZMGSignInPane>(), true);
  advance(11);
  tap(button);
  EXPECT_TRUE(shows(Lang::ZMG_SignInComplete()));
  EXPECT_FALSE(popped<ZMGSignInPane>());
  phase(ZMGManager::SigningUp, -1);
  EXPECT_FALSE(window->drawer()->signInButton());
}

TEST_F(GuildRace, OneBetARaceAndTheCellsFollowIt) {
  registered({guild(wolves, "<b>Wolves</b>{SheetItemData|1|Name}", 1, now()),
              guild(crows, "Crows", 1, now(), 0)});
  phase(ZMGManager::SigningUp, 600);
  openRace();
  openDrawer();
  auto shown = cells();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1]->betButton()->url(), "zmg/bet_btn");
  // A fallen guild can still be bet on.
  EXPECT_TRUE(shown[1]->betButton()->isEnabled());

  tap(shown[0]->betButton());
  const auto pane = popped<BetPane>();
  ASSERT_TRUE(pane);
  // 10000 times the stake of the player's level; the guild's own name is no markup.
  EXPECT_EQ(pane->price()->count(), 40'000);
  EXPECT_THAT(
      pane->message()->text(),
      testing::HasSubstr("&#60;b>Wolves&#60;/b>&#123;SheetItemData&#124;1&#124;Name&#125;"));
  // The currencies as words of the sentence.
  EXPECT_THAT(pane->message()->text(), testing::HasSubstr("40000 silver"));
  EXPECT_THAT(pane->message()->text(), testing::HasSubstr("400 guild seals"));
  tap(pane->betButton());
  EXPECT_FALSE(pane->betButton()->isEnabled());
  server.take<request::ZMGBet>().reply(0);
  settle();
  EXPECT_FALSE(popped<BetPane>());
  shown = cells();
  EXPECT_EQ(shown[0]->betButton()->url(), "zmg/beted_btn");
  EXPECT_EQ(shown[1]->betButton()->url(), "zmg/bet_disable");
  for (const auto& cell : shown) EXPECT_FALSE(cell->betButton()->isEnabled());

  // A pane built while the bet stands goes at once.
  windows()->popUp(make<BetPane>(shown[1]->item()));
  settle();
  EXPECT_FALSE(popped<BetPane>());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(GuildRace, NoBetWithoutAStakeOrOnceTheBettingIsOver) {
  registered({guild(wolves, "Wolves", 1, now())});
  phase(ZMGManager::SigningUp, 600);
  openRace();
  openDrawer();
  // A level that the sheet lacks shows no stake and takes no bet.
  player()->Level = 31;
  tap(cells().at(0)->betButton());
  const auto pane = popped<BetPane>();
  ASSERT_TRUE(pane);
  EXPECT_FALSE(pane->price());
  EXPECT_FALSE(pane->betButton()->isEnabled());
  windows()->removePopUp(pane, true);
  settle();

  // A stake past what a purse can hold is more than the player has, not a wrapped small sum.
  player()->Level = 32;
  tap(cells().at(0)->betButton());
  tap(popped<BetPane>()->betButton());
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(shows(Lang::MoneyNotEnough_ToFish_Confirm()));
  windows()->removePopUp(popped<BetPane>(), true);

  phase(ZMGManager::Running, 600);
  const auto cell = cells().at(0);
  EXPECT_EQ(cell->betButton()->url(), "zmg/bet_disable");
  EXPECT_FALSE(cell->betButton()->isEnabled());
}

class RaceSignIn : public GuildRace {
 protected:
  RaceSignIn() {
    sheets.add<SheetRewardData>(
        {{.ID = ZMGSignInPane::GoldRewardBundle, .rewardType = 1, .RewardNum = 500}});
    phase(ZMGManager::SigningUp, 600);
  }

  Ref<ZMGSignInPane> open(int joined, int moneyBonus = 0, int goldBonus = 0) {
    windows()->popUp(make<ZMGSignInPane>());
    settle();
    server.take<request::getZMGReadyInfo>().reply(0, joined, 1000, 200, moneyBonus, goldBonus);
    settle();
    return popped<ZMGSignInPane>();
  }

  void confirm() {
    tap("OK");
    settle();
  }
};

TEST_F(RaceSignIn, ARefusedReadinessTakesThePaneAway) {
  windows()->popUp(make<ZMGSignInPane>());
  settle();
  // Its way out is there before the answer.
  ASSERT_TRUE(popped<ZMGSignInPane>()->closeButton());
  server.take<request::getZMGReadyInfo>().reply(3, 0, 0, 0, 0, 0);
  settle();
  EXPECT_FALSE(popped<ZMGSignInPane>());
}

TEST_F(RaceSignIn, SignsInThenInspiresOnceOfEachKind) {
  const auto pane = open(0);
  // The gold inspiring's rewards tell what they are.
  const auto rewards = findAll<TriggeredIcon>(pane);
  ASSERT_EQ(rewards.size(), 1u);
  tap(rewards[0]);
  EXPECT_EQ(findAll<MonsterTooltip>(stage.get()).size(), 1u);
  stage.tap(Point{5, 5});
  settle();
  for (const auto& button : {pane->moneyButton(), pane->goldButton()}) {
    EXPECT_EQ(button->label(), Lang::ZMG_JoinMsg());
    EXPECT_FALSE(button->isEnabled());
  }
  // A refused sign-in leaves one button, usable again.
  tap(pane->signInButton());
  server.take<request::ZMGSignIn>().reply(2);
  settle();
  EXPECT_EQ(findAll<GameButton>(pane).size(), 3u);
  ASSERT_TRUE(pane->signInButton()->isEnabled());
  tap(pane->signInButton());
  server.take<request::ZMGSignIn>().reply(0);
  settle();
  EXPECT_FALSE(pane->signInButton());
  EXPECT_EQ(pane->moneyButton()->label(), Lang::ZMG_MoneyInspire());

  tap(pane->moneyButton());
  confirm();
  server.take<request::ZMGInspireMoney>().reply(0, 1300, 300);
  settle();
  EXPECT_EQ(pane->moneyButton()->label(), Lang::ZMG_Inspireed());
  EXPECT_FALSE(pane->moneyButton()->isEnabled());
  EXPECT_THAT(pane->myPower()->value(), testing::HasSubstr("+300"));
  EXPECT_EQ(pane->guildPower()->value(), "1300");
  ASSERT_TRUE(pane->goldButton()->isEnabled());

  // Gold without a reward list: no rewards pop-up, the scores still redrawn.
  tap(pane->goldButton());
  confirm();
  server.take<request::ZMGInspireGold>().reply(0, 1500, 200, std::nullopt);
  settle();
  EXPECT_EQ(pane->goldButton()->label(), Lang::ZMG_Inspireed());
  EXPECT_EQ(pane->guildPower()->value(), "1500");
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(RaceSignIn, ARefusedOrUnaffordableInspiringSendsNoMore) {
  player()->Money = 49'999;
  const auto pane = open(1);
  tap(pane->moneyButton());
  confirm();
  // Short of silver, the shared check asks to buy some and nothing is sent.
  EXPECT_TRUE(shows(Lang::MoneyNotEnough_ToFish_Confirm()));
  tap("Cancel");
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(pane->moneyButton()->isEnabled());

  tap(pane->goldButton());
  confirm();
  server.take<request::ZMGInspireGold>().reply(5, 0, 0, std::nullopt);
  settle();
  EXPECT_EQ(pane->goldButton()->label(), Lang::ZMG_GoldInspire());
  EXPECT_FALSE(pane->goldButton()->isEnabled());
}

TEST_F(GuildRace, TheRankingNumbersTheGuildsInReplyOrder) {
  windows()->popUp(make<ZMGJoinRankPane>());
  settle();
  RecordList<ZMGGuildRankDB> ranked;
  for (const auto& name : {"Crows", "Wolves", "Ember", "Fen"}) {
    auto entry = make<ZMGGuildRankDB>();
    entry->Id = ownGuild;
    entry->Name = name;
    entry->Level = 3;
    entry->Score = 900;
    ranked.push_back(entry);
  }
  // An absent guild keeps its place: the guilds after it keep their numbers.
  ranked.insert(ranked.begin() + 2, nullptr);
  server.take<request::ZMGRequestGuildRank>().reply(1, ranked);
  settle();
  std::vector<int> ranks;
  for (const auto& cell : findAll<ZMGJoinRankCell>(stage.get()))
    if (cell->item()) ranks.push_back(cell->badge()->rank());
  EXPECT_THAT(ranks, ElementsAre(1, 2, 4, 5));
  EXPECT_TRUE(shows("LV.3"));
  EXPECT_TRUE(shows("EXP: 900")) << "a blank after the colon, as other windows write their figures";
}

// The explanation under the ranking writes its lines in cyan and green: its ground is dark enough
// for them to read, by the contrast ratio that is asked of text, 4.5 or more.
TEST_F(GuildRace, TheRankingsExplanationReadsOnItsGround) {
  const auto block = screen->add<ui::guild::ZMGRankInstructions>({.x = 100, .y = 100});
  settle();
  const Bitmap shown = stage.picture();
  const double pixels = shown.height() / 450.0;
  const auto luminance = [](double red, double green, double blue) {
    const auto channel = [](double value) {
      value /= 255;
      return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(red) + 0.7152 * channel(green) + 0.0722 * channel(blue);
  };
  // The ground: the middle luminance of the block's inside, where the words take little room.
  std::vector<double> ground;
  const Rect inside = block->globalBounds();
  for (int y = static_cast<int>((inside.y + 8) * pixels);
       y < static_cast<int>((inside.bottom() - 8) * pixels); y += 2) {
    for (int x = static_cast<int>((inside.x + 8) * pixels);
         x < static_cast<int>((inside.right() - 8) * pixels); x += 2) {
      const Rgba pixel = shown.pixel(x, y);
      ground.push_back(luminance(pixel.red, pixel.green, pixel.blue));
    }
  }
  ASSERT_FALSE(ground.empty());
  std::nth_element(ground.begin(), ground.begin() + ground.size() / 2, ground.end());
  const double back = ground[ground.size() / 2];
  for (const Rgb color : {Rgb{0x00F6FF}, Rgb{0x00FF00}}) {
    const double words = luminance((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
    EXPECT_GE((std::max(words, back) + 0.05) / (std::min(words, back) + 0.05), 4.5) << color;
  }
}

}  // namespace
}  // namespace pelor::test
