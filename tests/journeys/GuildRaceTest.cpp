#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/ZMGGuildInfo.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TownWalk.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/zmg/BetPane.h"
#include "ui/guild/zmg/ZMGGuildCell.h"
#include "ui/guild/zmg/ZMGJoinRankCell.h"
#include "ui/guild/zmg/ZMGJoinRankPane.h"
#include "ui/guild/zmg/ZMGLayer.h"
#include "ui/guild/zmg/ZMGListPane.h"
#include "ui/guild/zmg/ZMGMsgPane.h"
#include "ui/guild/zmg/ZMGNode.h"
#include "ui/guild/zmg/ZMGNodeDate.h"
#include "ui/guild/zmg/ZMGRulePane.h"
#include "ui/guild/zmg/ZMGSignInPane.h"
#include "ui/guild/zmg/ZMGTitlePane.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/messages/MarqueeSprite.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

namespace request = sandbox::request;
using namespace ui::guild;

/// The veteran, whose guild races, at the guild race.
class GuildRace : public testing::Test, public Journey {
 protected:
  /// The guild slot of the town's menu, opening the menu first if it is closed.
  void tapGuildSlot() {
    wait(0.5);
    const auto shown = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/8");
    wait(1);
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  void setPhase(int phase, int minutes) {
    sandbox.game->act("race.phase", {std::to_string(phase), std::to_string(minutes)});
    wait(0.5);
  }

  /// The race from the town: the guild slot, then the race button.
  Ref<ZMGLayer> openRace() {
    tapGuildSlot();
    tap(Lang::ZMBBtn());
    wait(1);
    return shown<ZMGLayer>();
  }

  std::vector<Ref<ZMGGuildCell>> cells() const {
    std::vector<Ref<ZMGGuildCell>> shownCells;
    for (const auto& cell : findAll<ZMGGuildCell>(stage.get()))
      if (cell->item() && cell->isOnStage()) shownCells.push_back(cell);
    return shownCells;
  }

  static std::string before(const std::string& text) { return text.substr(0, text.find("{0}")); }

  /// The last race's winner as the town's notice and the race's window name it, with its server.
  static std::string winnerShown() {
    const auto race = Global::zmgMgr();
    for (const auto& guild : race->guildList()) {
      if (guild->Name == race->winGuildName()) return guild->guildName();
    }
    return race->winGuildName();
  }

  /// Whether a world notice that begins so has scrolled into its banner, over the town that no
  /// window covers, within the screen: where a player reads it, not only somewhere on the stage.
  bool noticeInSight(const std::string& text) const {
    if (Global::sceneMgr()->sceneType() != Enums::SceneType_City || shown<GameWindows>())
      return false;
    const Rect screen = stage->globalBounds();
    for (const auto& banner : findAll<MarqueeSprite>(Global::noteSp())) {
      bool drawn = banner->isOnStage();
      for (const DisplayObject* holder = banner.get(); holder; holder = holder->parent().get())
        drawn = drawn && holder->visible();
      const Rect strip = banner->globalBounds();
      if (!drawn || strip.intersection(screen) != strip) continue;
      for (const auto& line : findAll<GameLabel>(banner)) {
        const Rect at = line->globalBounds();
        if (line->visible() && line->text().starts_with(text) && at.x < strip.right() - 40 &&
            at.right() > strip.x + 20)
          return true;
      }
    }
    return false;
  }

  /// Lets a race of `minutes` run out by the clock.
  void runOut(int minutes) {
    for (int minute = 0; minute < minutes; ++minute) wait(60);
    wait(2);
  }
};

TEST_F(GuildRace, TheVeteranSignsUpInspiresAndBets) {
  enterAsVeteran();
  // Closed, the race sends the player away with a word.
  setPhase(ZMGManager::Closed, 60);
  tapGuildSlot();
  const auto guild = shown<GuildLayer>();
  ASSERT_TRUE(guild);
  EXPECT_FALSE(guild->raceButton()->promptIcon());
  tap(Lang::ZMBBtn());
  waitFor(Lang::ZMGOpenTime());
  EXPECT_FALSE(shown<ZMGLayer>());
  tap(Lang::OK());

  // The sign-up opens for ten minutes: the button is dotted.
  setPhase(ZMGManager::SigningUp, 10);
  EXPECT_TRUE(guild->raceButton()->promptIcon());
  tap(Lang::ZMBBtn());
  wait(1);
  const auto race = shown<ZMGLayer>();
  ASSERT_TRUE(race);
  EXPECT_EQ(heard<request::ZMGRegiste>(), 2);
  EXPECT_FALSE(race->markers().empty());
  EXPECT_THAT(race->titleBar()->countdown()->text(),
              testing::StartsWith(before(Lang::ZMG_SignInMsg())));

  tap(race->drawer()->toggle());
  wait(0.5);
  EXPECT_EQ(race->drawer()->x(), 0);
  EXPECT_EQ(race->messageBar()->alpha(), 0);
  ASSERT_GE(cells().size(), 3u);
  for (const auto& cell : cells()) EXPECT_EQ(cell->betButton()->url(), "zmg/bet_btn");

  // The readiness refused once: the pane goes.
  sandbox.game->act("race.refuse", {"1"});
  tap(race->drawer()->signInButton());
  wait(1);
  EXPECT_FALSE(shown<ZMGSignInPane>());
  tap(race->drawer()->signInButton());
  wait(1);
  auto pane = shown<ZMGSignInPane>();
  ASSERT_TRUE(pane);
  for (const auto& button : {pane->moneyButton(), pane->goldButton()}) {
    EXPECT_EQ(button->label(), Lang::ZMG_JoinMsg());
    EXPECT_FALSE(button->isEnabled());
  }
  const std::string might = pane->guildPower()->value();
  tap(pane->signInButton());
  wait(0.5);
  EXPECT_EQ(heard<request::ZMGSignIn>(), 1);
  ASSERT_TRUE(pane->myPower());
  // The sign-in's reply carries no might, so the guild's might must not have moved with it: the
  // muster opened afresh says what the pane still shows, and no less than the member's own.
  EXPECT_EQ(pane->guildPower()->value(), might);
  tap(pane->closeButton());
  wait(0.5);
  tap(race->drawer()->signInButton());
  wait(1);
  pane = shown<ZMGSignInPane>();
  ASSERT_TRUE(pane && pane->myPower());
  EXPECT_EQ(pane->guildPower()->value(), might);
  EXPECT_GE(std::stoi(might), std::stoi(pane->myPower()->value()));
  tap(pane->moneyButton());
  tap(Lang::OK());
  wait(0.5);
  EXPECT_EQ(heard<request::ZMGInspireMoney>(), 1);
  EXPECT_EQ(pane->moneyButton()->label(), Lang::ZMG_Inspireed());
  tap(pane->goldButton());
  tap(Lang::OK());
  wait(0.5);
  EXPECT_EQ(heard<request::ZMGInspireGold>(), 1);
  const auto rewards = shown<GetRewardPane>();
  ASSERT_TRUE(rewards);
  EXPECT_TRUE(shows(Lang::ZMG_GoldInspireTitle()));
  EXPECT_EQ(pane->goldButton()->label(), Lang::ZMG_Inspireed());
  tap(Lang::OK());
  wait(0.5);
  const std::string inspired = pane->guildPower()->value();
  EXPECT_GT(std::stoi(inspired), std::stoi(might));
  tap(pane->closeButton());
  wait(0.5);
  // The drawer scores the guild by its hit points, which are its might.
  const auto drawn = cells();
  const auto own = std::ranges::find_if(drawn, [&](const auto& cell) {
    return cell->item()->guildInfo->GuildId == player()->GuildId;
  });
  ASSERT_NE(own, drawn.end());
  EXPECT_EQ((*own)->score()->value(), inspired);

  // A stake on the second guild, doubly tapped: one is sent.
  const int silver = player()->Money;
  tap(cells().at(1)->betButton());
  wait(0.5);
  const auto bet = shown<BetPane>();
  ASSERT_TRUE(bet);
  const auto level = SheetRoleLevelData::findByPK(player()->Level);
  ASSERT_TRUE(level && bet->price());
  const std::int64_t stake = bet->price()->count();
  EXPECT_EQ(stake, 10'000 * std::int64_t{level->ZMGBetMoney});
  const Ref<GameButton> button = bet->betButton();
  stage.tap(button);
  stage.tap(button);
  wait(1);
  EXPECT_EQ(heard<request::ZMGBet>(), 1);
  waitFor(Lang::ZMG_BetSuccess());
  EXPECT_FALSE(shown<BetPane>());
  EXPECT_EQ(player()->Money, silver - stake);
  const auto shownCells = cells();
  for (std::size_t i = 0; i < shownCells.size(); ++i) {
    EXPECT_EQ(shownCells[i]->betButton()->url(), i == 1 ? "zmg/beted_btn" : "zmg/bet_disable");
    EXPECT_FALSE(shownCells[i]->betButton()->isEnabled());
  }

  // The rules, from the message bar once the drawer is in again.
  tap(race->drawer()->toggle());
  wait(0.5);
  tap(race->messageBar()->rulesButton());
  wait(0.5);
  EXPECT_TRUE(shown<ZMGRulePane>());
  EXPECT_TRUE(shows(Lang::ZMGFightRule()));
}

TEST_F(GuildRace, TheGuildsMarchFightAndFallAndTheRankingFollows) {
  enterAsVeteran();
  setPhase(ZMGManager::SigningUp, 10);
  const auto race = openRace();
  ASSERT_TRUE(race);
  ASSERT_TRUE(race->drawer()->signInButton());

  // A stake on the first guild before the run, at ten thousand times the level's stake.
  tap(race->drawer()->toggle());
  wait(0.5);
  const int silver = player()->Money;
  tap(cells().at(0)->betButton());
  wait(0.5);
  const auto bet = shown<BetPane>();
  ASSERT_TRUE(bet && bet->price());
  const auto level = SheetRoleLevelData::findByPK(player()->Level);
  ASSERT_TRUE(level);
  const std::int64_t stake = bet->price()->count();
  EXPECT_EQ(stake, 10'000 * std::int64_t{level->ZMGBetMoney});
  tap(bet->betButton());
  waitFor(Lang::ZMG_BetSuccess());
  EXPECT_EQ(player()->Money, silver - stake);
  EXPECT_EQ(cells().at(0)->betButton()->url(), "zmg/beted_btn");
  tap(race->drawer()->toggle());
  wait(0.5);

  // The run begins: the title says so and the sign-up goes.
  setPhase(ZMGManager::Running, 60);
  EXPECT_THAT(race->titleBar()->countdown()->text(),
              testing::StartsWith(before(Lang::ZMG_ActivityComplete())));
  EXPECT_FALSE(race->drawer()->signInButton());
  const auto marker = race->markers().at(0);
  ASSERT_TRUE(marker->marker() && marker->icon());
  const auto& node = *marker->marker()->mode;
  const Point target = *marker->marker()->targetPoint;
  // Halfway along its first leg by the clock.
  wait(node.Time / 2.0);
  EXPECT_NEAR(marker->x(), (node.PosX + target.x) / 2, 2);
  EXPECT_NEAR(marker->y(), (node.PosY + target.y) / 2, 2);
  EXPECT_FALSE(marker->countdown()->text().empty());
  // Its foe waits at the next node.
  EXPECT_TRUE(std::ranges::any_of(race->markers(), [&](const auto& sprite) {
    return sprite->marker() && sprite->marker()->isMonster && sprite->marker()->mode &&
           sprite->marker()->mode->ID == node.NextId;
  }));

  // The fights at the nodes: the message bar tells the latest, and each guild that fell is drawn
  // fallen on the map and in the drawer. Every track is run in 40 minutes. The guilds are a match
  // for one another and the tolls are drawn anew for each race, so that some races see no guild
  // fall: then a new race is run, until one does.
  constexpr int races = 8;
  std::ptrdiff_t fallen = 0;
  for (int run = 0; run < races && fallen == 0; ++run) {
    if (run > 0) setPhase(ZMGManager::Running, 60);
    sandbox.game->advance(std::chrono::minutes(40));
    wait(1);
    EXPECT_FALSE(race->messageBar()->message()->text().empty());
    fallen = std::ranges::count_if(race->markers(), [](const auto& sprite) {
      return sprite->marker() && sprite->marker()->playerIcon == "zmg/guild_die";
    });
  }
  ASSERT_GE(fallen, 1) << "no guild fell in " << races << " races";
  const auto dead = std::ranges::count_if(Global::zmgMgr()->guildList(),
                                          [](const auto& guild) { return guild->isDead(); });
  EXPECT_EQ(fallen, dead);
  EXPECT_EQ(std::ranges::count_if(cells(), [](const auto& cell) { return cell->item()->isDead; }),
            dead);
  // A fallen guild has no foe left: one marker for each guild on the track, and one more for
  // each living guild that still has a node ahead.
  std::size_t expected = 0;
  for (const auto& guild : Global::zmgMgr()->guildList()) {
    const auto at = SheetZMGNodeData::findByPK(guild->NodeId);
    if (!at) continue;
    ++expected;
    if (!guild->isDead() && SheetZMGNodeData::findByPK(at->NextId)) ++expected;
  }
  EXPECT_EQ(race->markers().size(), expected);
  EXPECT_EQ(race->markerLayer()->numChildren(), static_cast<int>(expected));

  // The race is over: back to the town, and the server hears that the client stops watching.
  setPhase(ZMGManager::Closed, 60);
  wait(1);
  EXPECT_FALSE(shown<ZMGLayer>());
  EXPECT_EQ(Global::sceneMgr()->sceneType(), Enums::SceneType_City);
  EXPECT_EQ(heard<request::ZMGLogout>(), 1);
  // The window closes without a word of the winner: the server names it to every member.
  ASSERT_FALSE(Global::zmgMgr()->winGuildName().empty());
  waitFor(winnerShown() + " has won the guild race that ended on ");

  tapGuildSlot();
  tap(Lang::ZMG_rank_bt());
  wait(1);
  EXPECT_EQ(heard<request::ZMGRequestGuildRank>(), 1);
  const auto ranking = shown<ZMGJoinRankPane>();
  ASSERT_TRUE(ranking);
  std::vector<int> ranks;
  for (const auto& cell : findAll<ZMGJoinRankCell>(ranking))
    if (cell->item()) ranks.push_back(cell->badge()->rank());
  ASSERT_GE(ranks.size(), 4u);
  EXPECT_EQ(std::vector(ranks.begin(), ranks.begin() + 4), (std::vector{1, 2, 3, 4}));
  EXPECT_TRUE(shows(Lang::ZMG_rank_Lab1()));
  // The explanation speaks of the figure by the word that heads it in the rows.
  EXPECT_THAT(Lang::ZMG_rank_Lab1(), testing::HasSubstr("EXP"));

  // The next race's sign-up opens the message bar, which held this race's last news.
  const std::string lastNews = Global::zmgMgr()->zmgMsgList().back();
  tap(ranking->closeButton());
  wait(0.5);
  setPhase(ZMGManager::SigningUp, 10);
  tap(Lang::ZMBBtn());
  wait(1);
  const auto next = shown<ZMGLayer>();
  ASSERT_TRUE(next);
  const auto signUp = SheetErrorCodeData::findByPK(9106);
  ASSERT_TRUE(signUp);
  EXPECT_EQ(next->messageBar()->message()->text(), signUp->Text);
  EXPECT_NE(next->messageBar()->message()->text(), lastNews);
}

// A race played to its end by the clock: the window closes by itself, and the winner scrolls over
// the town as a world notice, for the member who watched and for one who stayed in the town; a
// second race of the day tells its own winner.
TEST_F(GuildRace, TheWinnerOfARaceRunToItsEndScrollsOverTheTownForWhoeverWatchedOrNot) {
  enterAsVeteran();
  setPhase(ZMGManager::SigningUp, 10);
  ASSERT_TRUE(openRace());
  setPhase(ZMGManager::Running, 2);
  ASSERT_TRUE(shown<ZMGLayer>());
  runOut(2);
  EXPECT_FALSE(shown<ZMGLayer>()) << "the window closes at the race's end";
  const std::string first = winnerShown();
  ASSERT_THAT(first, testing::StartsWith("S2."));
  waitUntil([&] { return noticeInSight(first + " has won the guild race that ended on "); });

  // The next race, followed from the town alone.
  setPhase(ZMGManager::Running, 2);
  EXPECT_FALSE(shown<ZMGLayer>());
  runOut(2);
  const std::string second = winnerShown();
  ASSERT_THAT(second, testing::StartsWith("S2."));
  waitUntil([&] { return noticeInSight(second + " has won the guild race that ended on "); });

  // The notices have scrolled by; the courier of the harbour kept both words.
  constexpr int courier = 46;
  ASSERT_TRUE(visitNpc(*this, courier));
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_PROMPMSG_LAYER); });
  wait(0.5);
  waitFor(Lang::Message());
  // Each word says when its race ended, so that the two read apart even for one winner.
  std::vector<std::string> words;
  for (const std::string& text : visibleTexts()) {
    if (text.find(" has won the guild race") != text.npos) words.push_back(text);
  }
  const testing::Matcher<std::string> dated = testing::MatchesRegex(
      ".* has won the guild race that ended on [0-9]+/[0-9]+ at "
      "[0-9:]+ \\(UTC\\)\\.");
  ASSERT_THAT(words, testing::ElementsAre(testing::AllOf(testing::StartsWith(first), dated),
                                          testing::AllOf(testing::StartsWith(second), dated)));
  EXPECT_NE(words[0], words[1]);
}

// The operator moves the clock past the end of a race under way: the links close first, so the
// winner, whom the server tells each member once, is told as the veteran comes in again. The
// courier keeps the word over a further reconnection, read or not, without a second notice.
TEST_F(GuildRace, TheWinnerOfARaceThatTheClockPassesIsToldAsTheVeteranComesInAgain) {
  enterAsVeteran();
  setPhase(ZMGManager::Running, 10);
  sandbox.game->act("clock.advance", {"11m"});
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  ASSERT_FALSE(Global::zmgMgr()->winGuildName().empty());
  const std::string word = winnerShown() + " has won the guild race that ended on ";
  waitFor(word);

  sandbox.game->act("clock.advance", {"1m"});
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  wait(2);
  EXPECT_FALSE(noticeInSight(word)) << "the news was told once";
  constexpr int courier = 46;
  ASSERT_TRUE(visitNpc(*this, courier));
  waitUntil([] { return Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_PROMPMSG_LAYER); });
  wait(0.5);
  waitFor(Lang::Message());
  EXPECT_TRUE(shows(word)) << "the courier keeps the word over a reconnection";
}

}  // namespace
}  // namespace pelor::test
