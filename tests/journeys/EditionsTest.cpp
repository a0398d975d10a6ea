#include <gmock/gmock.h>

#include "app/session/Main.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/services/Analyze.h"
#include "game/services/Setting.h"
#include "tests/support/journey/Journey.h"

namespace pelor::test {
namespace {

constexpr const char* enter = "images/enter_game";

/// A world whose version file offers the French edition beside the English one.
class Editions : public testing::Test, public Journey {
 protected:
  Editions() { sandbox.web.listEditions({"en", "fr"}); }
};

TEST_F(Editions, ASwitchIsAskedStoredAndTakenAtTheNextStart) {
  reachLogin();
  // The edition that runs offers no switch to itself.
  EXPECT_FALSE(shows(Lang::switch_Language4()));

  tap(Lang::switch_Language7());
  waitFor(Lang::switch_Language8());
  tap(Lang::Cancel());
  EXPECT_FALSE(Setting::getLanguageShared());
  EXPECT_FALSE(shows(Lang::switch_Language8()));

  tap(Lang::switch_Language7());
  tap(Lang::OK());
  ASSERT_TRUE(Setting::getLanguageShared());
  EXPECT_EQ(Setting::getLanguageShared()->AreaID, "fr");
  waitFor(Lang::switch_Language9());
  // Its button can't be tapped, nor can the screen behind it.
  tap(Lang::OK());
  tapPicture(enter);
  wait(2);
  EXPECT_TRUE(shows(Lang::switch_Language9()));
  EXPECT_TRUE(shows("Dawnmere"));
  EXPECT_EQ(sandbox.game->connectionCount(), 0);
  EXPECT_EQ(Global::analyze()->channelId, "en");
  EXPECT_THAT(sandbox.web.areasAsked(), testing::ElementsAre("en"));

  quit();
  reachLogin();
  EXPECT_EQ(Global::analyze()->channelId, "fr");
  EXPECT_TRUE(sandbox.web.areasAsked().contains("fr"));
  EXPECT_TRUE(shows(Lang::switch_Language4()));
  EXPECT_FALSE(shows(Lang::switch_Language7()));
  enterAsVeteran();
  EXPECT_EQ(player()->Level, 60);
}

TEST_F(Editions, AStoredEditionThatTheServerLacksGivesWayToTheBuildsOwn) {
  // An edition that the version file doesn't name, and a listed one under another package.
  for (const Setting::Edition& edition :
       {Setting::Edition{"de", "org.pelor.de"}, Setting::Edition{"fr", "org.elsewhere"}}) {
    Setting::setLanguageShared(edition);
    reachLogin();
    EXPECT_EQ(Global::analyze()->channelId, "en") << edition.AreaID;
    EXPECT_FALSE(Setting::getLanguageShared()) << edition.AreaID;
    EXPECT_TRUE(sandbox.web.areasAsked().contains(edition.AreaID));
    EXPECT_TRUE(shows(Lang::switch_Language7()));
    quit();
  }
  enterAsVeteran();
}

}  // namespace

}  // namespace pelor::test
