/*
 * Drives the guild race window with a scripted server and a test clock, and checks what it draws.
 * A test answers the registration with its guilds, pushes a phase with an end time, opens the
 * window, and then reads marker positions, countdowns, layering and the drawer. Pushes only show
 * after settling or advancing, so the checks come after that. GuildRace runs on a track of three
 * nodes, SampleRace on the sample world's tracks, where neighbours can overlap.
 */
#include "tests/ui/guild/GuildRaceTest.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/ZMGGuildInfo.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/content/SampleStorage.h"
#include "tests/support/ui/TestUi.h"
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
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using ui::guild::ZMGLayer;
using ui::guild::ZMGNode;
using ui::guild::ZMGSignInPane;

TEST_F(GuildRace, AGuildWalksToItsNextNodeByTheClockWhileTheRaceRuns) {
  // This start lies inside the sign-up phase. At early + 30 the guild would be halfway, at (130,
  // 230), if only its start time counted, so standing at (100, 200) proves that the phase holds it
  // back.
  const int early = now() + 10;
  registered({guild(wolves, "Wolves", 1, early)});
  phase(ZMGManager::SigningUp, 600);
  const auto window = openRace();
  const auto& marker = window->markers().at(0);
  ASSERT_TRUE(marker->icon());
  const auto at = [&] { return std::pair{marker->x(), marker->y()}; };
  // Turns a moment into a step of the clock. It reads now() at the call, so moments must be passed
  // in rising order.
  const auto until = [&](int second) { advance(second - now()); };

  // Markers stand still before the run, and stand at their node before their start.
  until(early + 30);
  EXPECT_EQ(at(), std::pair(100.0, 200.0));
  const int start = now() + 100;
  server.push().UpdateZMGInfo({guild(wolves, "Wolves", 1, start)});
  phase(ZMGManager::Running, 3600);
  until(start - 5);
  EXPECT_EQ(at(), std::pair(100.0, 200.0));
  // The leg from A to B takes 60 seconds, so 30 are half of it: 100 + 60 * 30 / 60 = 130 and 200 +
  // 60 * 30 / 60 = 230, with 30 seconds left to count.
  until(start + 30);
  EXPECT_EQ(at(), std::pair(130.0, 230.0));
  EXPECT_EQ(marker->countdown()->text(), "00:30");
  until(start + 60);
  EXPECT_EQ(at(), std::pair(160.0, 260.0));
  EXPECT_EQ(marker->countdown()->text(), "00:00");
  // Past its arrival the marker neither overshoots B nor counts below zero; it waits for the
  // server to name the next node.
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
  // Node 3 has NextId 0. The guild keeps its marker, but although it names foe 1, no second marker
  // is made for it.
  ASSERT_EQ(window->markers().size(), 1u);
  EXPECT_EQ(window->markers().at(0)->countdown()->text(), "");
}

/// The veteran's guild and four others on the sample world's tracks.
class SampleRace : public testing::Test, public TestUi {
 protected:
  // The record gets ownGuild, the id that track 0 is given below, so one of the five racers is the
  // player's own guild.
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
        // Node ids step by ten from track to track: track 3 on leg 2 with further 1 stands at 10 *
        // 3 + 1 + 2 + 1 = 34. Even tracks ignore further, which shifts the odd ones against their
        // neighbours.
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
          // Both orders of a pair are checked, 5 * 4 = 20 in a round, because one countdown may be
          // clear of a name while the reverse is not. Both rectangles use the window's
          // coordinates, so they can be compared.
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
  // The storage is swapped before the window opens, so the markers are built without the asset.
  // The expected fault stays declared until the test ends.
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
  // The wolves have 0 hit points, so they count as fallen and bring no foe. Three guilds and two
  // foes make the five sprites below: the crows' foe 2 is zmg/m2, the player's foe 1 is zmg/m1.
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
  // Left are the crows, their foe and two fallen guilds. The list and the layer are counted apart,
  // since a sprite could leave one and stay in the other.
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
  // The crows, the player's guild and its foe remain: node 99 and foe 77 have no rows in the
  // fixture's sheets. Had the first guild's missing row ended the rebuild, nothing after it would
  // be drawn.
  ASSERT_EQ(window->markers().size(), 3u);
  EXPECT_EQ(window->markers().at(0)->marker()->guildInfo->GuildId, crows);
  EXPECT_EQ(window->markers().at(2)->marker()->playerIcon, "zmg/m1");
}

TEST_F(GuildRace, ClosesToTheTownWhenTheRaceIsOver) {
  registered({guild(wolves, "Wolves", 1, now())});
  phase(ZMGManager::SigningUp, 600);
  const auto window = openRace();
  // Kept in a variable because the label is read again after the window has closed.
  const auto countdown = window->titleBar()->countdown();
  EXPECT_THAT(countdown->text(), testing::StartsWith(before(Lang::ZMG_SignInMsg())));
  // 600 seconds are 10:00, and the settled label reads one second less. In the same way 1200
  // seconds show as 19:59.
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
  // Closing the window sends a logout. It is taken here so that the take at the end can only be
  // met by the second closing.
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
  // These taps go to a fixed point and do not wait for the slide, which must still be under way at
  // the second one. Had that one counted, the drawer would not end at -Width.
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
  // The layout must be done before the scroll range is read. A list too short to scroll past 100
  // would make the last check meaningless.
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
  // The 10 seconds of sign-up run out without a new phase from the server: the button is still
  // there but answers with a message. The push below then takes it away.
  advance(11);
  tap(button);
  EXPECT_TRUE(shows(Lang::ZMG_SignInComplete()));
  EXPECT_FALSE(popped<ZMGSignInPane>());
  phase(ZMGManager::SigningUp, -1);
  EXPECT_FALSE(window->drawer()->signInButton());
}

}  // namespace
}  // namespace pelor::test
