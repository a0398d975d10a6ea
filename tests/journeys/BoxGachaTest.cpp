/*
 * Opens the timed event of the treasure boxes and plays its board: flipping a box, closing all of
 * them again for gold, running short of gold and losing the event. The fixture reads the board
 * from the window, such as the cost line, the marks in the preview and the prize under each box,
 * and counts the requests that the server heard. Checking both sides shows whether a tap was paid
 * for, merely opened a tooltip or was stopped by the client.
 */
#include <gmock/gmock.h>

#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TimedEvents.h"
#include "tools/protocol/Requests.h"
#include "ui/boxgacha/BoxShowCell.h"
#include "ui/boxgacha/GambleBoxCell.h"
#include "ui/boxgacha/GambleBoxGaCha.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/life/LifeGambleToopTip.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/wonderful/WonderfulCell.h"
#include "ui/wonderful/WonderfulLayer.h"

namespace pelor::test {
namespace {

using ui::boxgacha::BoxShowCell;
using ui::boxgacha::GambleBoxCell;
using ui::boxgacha::GambleBoxGaCha;
namespace request = server::request;

class BoxGacha : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  Ref<GambleBoxGaCha> openBoxes() {
    openTimedEvent(*this, Config::BoxGachaActivity);
    // The window can be on stage before its boxes are filled in, so both are waited for.
    waitUntil([&] { return shown<GambleBoxGaCha>() && !shown<GambleBoxGaCha>()->boxes().empty(); });
    wait(0.5);
    return shown<GambleBoxGaCha>();
  }

  int flips() const { return sandbox.game->visit().heard<request::GambleBoxGacha>(); }
  int refreshes() const { return sandbox.game->visit().heard<request::RefreshBoxGacha>(); }

  // A hidden line reads as empty, whatever text it still holds.
  std::string costLine() const {
    const auto line = shown<GambleBoxGaCha>()->costLine();
    return line->visible() ? line->text() : "";
  }
  // Tells whether the preview's row is marked as taken; a row with no cell on stage counts as
  // unmarked.
  bool marked(int row) const {
    for (const auto& cell : findAll<BoxShowCell>(shown<GambleBoxGaCha>()->preview())) {
      if (cell->index() == row) return cell->isTaken();
    }
    return false;
  }
};

TEST_F(BoxGacha, TheEventsListNamesTheBoxesAsTheirWindowDoes) {
  enterAsVeteran();
  tap(openBoxes()->windowClose());
  waitUntil([&] { return shown<ui::wonderful::WonderfulLayer>() != nullptr; });
  wait(0.5);
  std::vector<std::string> names;
  for (const auto& row : findAll<ui::wonderful::WonderfulCell>(stage.get()))
    names.push_back(row->name()->text());
  EXPECT_THAT(names, testing::Contains("Treasure boxes"));
}

TEST_F(BoxGacha, TheVeteranFlipsABoxRefreshesTheBoardAndIsToldWhenShortOfGold) {
  enterAsVeteran();
  const auto window = openBoxes();
  // A closed box shows -1; an open one shows the index of its prize, from 0 up.
  for (const auto& box : window->boxes()) EXPECT_EQ(box->shownPrize(), -1);
  EXPECT_EQ(costLine(), "Next box: 10 gold");
  EXPECT_EQ(window->preview()->dataProvider().length(), 15);

  const int gold = player()->Gold;
  const auto seven = window->boxes().at(7);
  tap(seven);
  // The second tap comes before the first is answered and must not flip or pay again: one request,
  // 10 gold.
  tap(seven);
  waitUntil([&] { return seven->shownPrize() >= 0; });
  wait(1);
  EXPECT_EQ(flips(), 1);
  // The first prize of the board is the life stone.
  EXPECT_EQ(seven->shownPrize(), 0);
  EXPECT_TRUE(marked(0));
  EXPECT_EQ(costLine(), "Next box: 20 gold");
  waitUntil([&] { return player()->Gold == gold - 10; });
  // On an open box the icon leads to the prize's tooltip, so the number of flips stays at 1.
  tap(seven->icon());
  waitUntil([&] { return shown<LifeGambleToopTip>() != nullptr; });
  EXPECT_EQ(flips(), 1);
  stage.tap({4, 4});
  waitUntil([&] { return shown<LifeGambleToopTip>() == nullptr; });

  tap(window->refreshButton());
  waitFor("Close every box again for 30 gold?");
  tap("OK");
  waitUntil([&] { return window->isShowingAll(); });
  EXPECT_EQ(refreshes(), 1);
  std::set<int> prizes;
  for (const auto& box : window->boxes()) prizes.insert(box->shownPrize());
  // Fifteen different prizes for the fifteen rows of the preview: no prize lies under two boxes.
  EXPECT_EQ(prizes.size(), 15u);
  EXPECT_FALSE(marked(0));
  // While every prize shows, a tap opens its tooltip and flips nothing.
  tap(window->boxes().at(3)->icon());
  // The prizes are laid out anew, so either kind of tooltip may belong to box 3.
  waitUntil(
      [&] { return shown<MonsterTooltip>() != nullptr || shown<LifeGambleToopTip>() != nullptr; });
  stage.tap({4, 4});
  wait(0.5);
  EXPECT_EQ(flips(), 1);
  // The boxes close by themselves, and the price falls from 20 back to the first step of 10.
  waitUntil([&] { return !window->isShowingAll(); });
  for (const auto& box : window->boxes()) EXPECT_EQ(box->shownPrize(), -1);
  EXPECT_EQ(costLine(), "Next box: 10 gold");

  // One gold short of the 10 that the next box costs.
  sandbox.game->act("heroes.wealth", {"100000", "9"});
  waitUntil([&] { return player()->Gold == 9; });
  tap(window->boxes().at(2));
  waitFor("You do not have enough gold. Would you like to get more?");
  tap("Cancel");
  wait(0.5);
  EXPECT_EQ(flips(), 1);

  // Once the event is cleared, the boxes flip nothing.
  sandbox.game->visit().push().ClearBoxGachaInfo();
  sandbox.game->act("heroes.wealth", {"100000", "500"});
  // With 500 gold the price is no hindrance, so the count that stays at 1 is due to the cleared
  // event.
  waitUntil([&] { return player()->Gold == 500; });
  tap(window->boxes().at(2));
  wait(0.5);
  EXPECT_EQ(flips(), 1);
  tap(window->windowClose());
  waitUntil([&] {
    return shown<GambleBoxGaCha>() == nullptr && shown<ui::wonderful::WonderfulLayer>() != nullptr;
  });
}

}  // namespace
}  // namespace pelor::test
