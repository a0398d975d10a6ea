#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/mount/MountLayer.h"
#include "ui/mount/MountProp.h"
#include "ui/prompts/ComparisonLab.h"
#include "ui/prompts/MountLevelUpTip.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::test {
namespace {

class Mount : public testing::Test, public Journey {
 protected:
  static std::vector<int> clientScores() {
    std::vector<int> scores;
    for (const auto& hero : Global::roleMgr()->rolesList()) scores.push_back(hero->CombatScore);
    return scores;
  }

  /// Through the hall menu, opening it first if it is closed.
  void openMount() {
    wait(0.5);
    const auto shown = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    if (shown("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/3");
    waitFor("Auto feed");
  }

  bool popsTheTip() const { return !findAll<ui::prompts::MountLevelUpTip>(stage.get()).empty(); }

  /// The level-up's rows, name and new value, beside what the window's column of the level that
  /// was reached lists and the combat power it shows: each figure of the window stands in the
  /// level-up, and the level-up raises one of them.
  void expectTheTipToAgreeWithTheWindow(const Ref<DisplayObject>& tip) const {
    std::map<std::string, std::pair<std::string, std::string>> tipRows;
    for (const auto& row : findAll<ui::prompts::ComparisonLab>(tip)) {
      const auto labels = findAll<GameLabel>(row);
      ASSERT_EQ(labels.size(), 3u);
      tipRows[TitleLabel::asHeading(labels[0]->text())] = {labels[1]->text(), labels[2]->text()};
    }
    const auto layer = findAll<ui::mount::MountLayer>(stage.get()).at(0);
    const auto cells = findAll<TitleLabel>(findAll<ui::mount::MountProp>(layer).at(0));
    ASSERT_FALSE(cells.empty());
    bool raised = false;
    for (const auto& cell : cells) {
      const auto name = TitleLabel::asHeading(cell->title());
      ASSERT_TRUE(tipRows.contains(name)) << name;
      EXPECT_EQ(tipRows[name].second, cell->value()) << name;
      raised = raised || tipRows[name].first != tipRows[name].second;
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ("c" + tipRows[TitleLabel::asHeading(Lang::Arena_Capacity())].second,
              layer->combatScore()->text());
  }
};

TEST_F(Mount, ANewcomerFeedsOnceThenInBatchesUntilTheMountRisesThenFeedsOnGold) {
  enterAsNewcomer();
  sandbox.game->visit().addItem(17, 11);
  sandbox.game->visit().addGold(100);
  openMount();
  EXPECT_EQ(player()->MountLevel, 1);
  EXPECT_TRUE(shows("On foot"));
  EXPECT_TRUE(shows("0/10"));

  tap("Feed");
  waitFor("Luck +1");
  EXPECT_EQ(player()->MountLuck, 1);

  const auto& heroes = Global::roleMgr()->rolesList();
  ASSERT_FALSE(heroes.empty());
  const int score = heroes.front()->CombatScore;
  tap("Auto feed");
  waitFor("Stop");
  waitUntil([&] { return shows("×3"); });
  waitUntil([&] { return popsTheTip(); });
  EXPECT_EQ(player()->MountLevel, 2);
  EXPECT_EQ(player()->MountLuck, 0);
  EXPECT_TRUE(shows("Your mount is now Meadow Pony"));
  EXPECT_GT(heroes.front()->CombatScore, score);
  const auto tip = findAll<ui::prompts::MountLevelUpTip>(stage.get()).at(0);
  expectTheTipToAgreeWithTheWindow(tip);
  tap(findAll<GameImageButton>(tip).at(0));
  wait(0.5);
  EXPECT_TRUE(shows("Auto feed"));

  // One carrot is left: after it, both buttons feed on gold.
  tap("Feed");
  waitFor("Feed with gold");
  const int gold = player()->Gold;
  tap("Feed with gold");
  waitUntil([&] { return player()->Gold == gold - 20; });
  EXPECT_EQ(player()->MountLuck, 4);

  // Set from outside: level and luck reach the client at once.
  sandbox.game->act("mount.set", {"5", "7"});
  waitUntil([&] { return player()->MountLevel == 5; });
  EXPECT_EQ(player()->MountLuck, 7);
}

TEST_F(Mount, WhatAddsToEveryHeroGivenFromOutsideCountsInEachScoreAsTheServerCountsIt) {
  // The mines give a band the score that the server counts; the line-up sums the client's. The
  // operator's controls and the GM window's request each change, without a feed or a tempering,
  // what adds to every hero: the mount, or a piece of the player's own equipment.
  enterAsNewcomer();
  const auto& character = *sandbox.game->visit().character;
  const std::vector<std::function<void()>> ways{[&] { sandbox.game->act("mount.set", {"6", "0"}); },
                                                [] { Global::rpc()->Debug_ModifyMountLevel(3); },
                                                [&] { sandbox.game->act("bag.piece", {"601"}); }};
  for (std::size_t way = 0; way < ways.size(); ++way) {
    const std::vector<int> before = clientScores();
    ways[way]();
    waitUntil([&] { return clientScores() != before; });
    for (const auto& hero : Global::roleMgr()->rolesList()) {
      const auto held = std::ranges::find(character.roles, hero->RoleId.value(),
                                          [](const auto& role) { return role->RoleId.value(); });
      ASSERT_NE(held, character.roles.end());
      EXPECT_EQ(hero->CombatScore.value(), sandbox::combatScore(*held, character))
          << way << " " << hero->RoleId.value();
    }
  }
}

TEST_F(Mount, AReplyAfterTheWindowHasClosedStillWritesTheLuckAndNothingMoreIsSent) {
  enterAsNewcomer();
  sandbox.game->visit().addItem(17, 30);
  openMount();
  sandbox.game->delayMillis = 800;
  tap("Auto feed");
  wait(0.2);
  tap(findAll<ui::mount::MountLayer>(stage.get()).at(0)->windowClose());
  wait(2);
  EXPECT_EQ(player()->MountLuck, 3);
  EXPECT_EQ(sandbox.game->visit().countOf(17), 27);
}

}  // namespace
}  // namespace pelor::test
