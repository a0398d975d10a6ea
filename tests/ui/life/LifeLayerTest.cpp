/*
 * Plays the life window as a user would, by taps, against a server whose requests wait until a
 * test takes and answers them. The fixture's helpers go in order: enterWith starts the game with
 * one hero, sendBag pushes loose stones, openLife brings up the window, and putOnFirst taps its
 * way to a request. The tests then check the layout, the guard against a second request while one
 * is out, and a stone whose quality has no levels.
 */
#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/records/LifeDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "tools/protocol/Requests.h"
#include "ui/life/LifeEquipIcon.h"
#include "ui/life/LifeLayer.h"
#include "ui/life/LifeRoleCell.h"
#include "ui/life/LifeSuit.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/life/EquipLife.h"
#include "ui/toolkit/life/LifeEatList.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::life::LifeLayer;
namespace request = server::request;

/// Quality 2, for the first slot.
constexpr int dimFang = 201;
/// A stone for the first slot whose quality has no levels in the sheets.
constexpr int oddFang = 701;

class Life : public testing::Test, public TestUi {
 protected:
  // Registers the layer under its id before a test asks for the window by that id.
  Life() { WindowTable::provide<LifeLayer>(WindowIds::WINDOW_LIFE); }

  // The worn stones are put on the hero before the game starts with him; by default he wears none,
  // so the first slot is empty.
  void enterWith(RecordList<LifeDB> worn = {}) {
    const auto hero = sampleHero(brannoc, 30);
    hero->LifeList = std::move(worn);
    enter(newPlayer(), {hero});
  }

  // Each id makes a record of its own, so two equal ids are two stones.
  void sendBag(const std::vector<int>& ids) {
    RecordList<LifeDB> stones;
    for (const int id : ids) stones.push_back(LifeDB::create(id));
    server.push().UpdateOneBagLife(stones, 0);
    settle();
  }

  Ref<LifeLayer> openLife() {
    windows()->open(WindowIds::WINDOW_LIFE);
    settle();
    return findAll<LifeLayer>(frame).at(0);
  }

  /// Taps the empty first slot, and confirms the stone that the picker lists first.
  void putOnFirst(const Ref<LifeLayer>& window) {
    // A failed ASSERT returns from this helper alone, and the calling test carries on after it.
    tap(window->slots()[0]);
    const auto picker = window->picker();
    ASSERT_TRUE(picker);
    ASSERT_FALSE(picker->rows().empty());
    picker->choose(picker->rows()[0]);
    picker->confirm();
  }
};

TEST_F(Life, TheSuitBadgeLiesClearOfTheSlotsAndTheButtons) {
  enterWith();
  const auto window = openLife();
  const Rect badge = window->suit()->globalBounds();
  // An empty rectangle meets nothing, so without this check a badge that is not drawn would pass
  // the loops below.
  ASSERT_FALSE(badge.isEmpty());
  for (const auto& slot : window->slots())
    EXPECT_TRUE(badge.intersection(slot->globalBounds()).isEmpty());
  for (const auto& button : findAll<GameButton>(window))
    EXPECT_TRUE(badge.intersection(button->globalBounds()).isEmpty()) << button->label();
}

TEST_F(Life, TheFirstHerosRedMarkShowsWholeInTheList) {
  enterWith();
  sendBag({dimFang});
  const auto window = openLife();
  const auto cells = findAll<ui::life::LifeRoleCell>(window->heroList().get());
  ASSERT_EQ(cells.size(), 1u);
  ASSERT_TRUE(cells[0]->redMark());
  const Rect mark = cells[0]->redMark()->globalBounds();
  ASSERT_FALSE(mark.isEmpty());
  // The overlap equals the mark only when the list's bounds hold the whole mark; a mark cut at an
  // edge would give a smaller rectangle.
  EXPECT_EQ(mark.intersection(window->heroList()->globalBounds()), mark);
}

TEST_F(Life, APuttingOnStillOutHoldsBackTheWindowOpenedAgain) {
  enterWith();
  // Two stones, so that the picker still has one to offer in the window opened second.
  sendBag({dimFang, dimFang});
  auto window = openLife();
  putOnFirst(window);
  auto first = server.take<request::EquipLife>();
  EXPECT_EQ(first.bagIndex, 0);

  // Closed and opened again before the reply: the second stone would go into the same slot.
  windows()->removePopUp(window->picker(), true);
  windows()->closeWindow();
  settle();
  window = openLife();
  putOnFirst(window);
  // The second window is a new one, yet it sends nothing: the wait for the reply does not end with
  // the window that asked.
  EXPECT_THAT(server.requests(), IsEmpty());

  // The push with the one stone left comes before the reply, so the bag is already up to date when
  // the stone goes on.
  sendBag({dimFang});
  first.reply(0);
  settle();
  const auto hero = window->hero();
  ASSERT_EQ(hero->LifeList.size(), 1u);
  // The reply belongs to the closed window's request, and still the slot of the open one shows the
  // stone.
  EXPECT_EQ(window->slots()[0]->life(), hero->LifeList.front());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Life, AWornStoneWhoseQualityHasNoLevelsShowsWithoutOneAndCanBeTakenOff) {
  // The sheet of stones holds this one alone.
  sheets.add<SheetLifeData>({{.ID = oddFang,
                              .Name = "Odd Fang",
                              .Quality = 7,
                              .EquipType = 1,
                              .Prop1 = 6,
                              .PropNum1 = 10,
                              .Icon = 1}});
  // The sheet row must be in place before a hero who wears its stone enters.
  enterWith({LifeDB::create(oddFang)});
  const auto window = openLife();
  const auto slot = window->slots()[0];
  ASSERT_TRUE(slot->life());
  EXPECT_EQ(slot->life()->Id, oddFang);
  EXPECT_FALSE(slot->showsCanEquip());
  EXPECT_EQ(findAll<LifeIcon>(slot).at(0)->level(), "");

  tap(slot);
  ASSERT_FALSE(findAll<EquipLife>(stage.get()).empty());
  EXPECT_TRUE(shows("Odd Fang"));
  // A stone without levels is not offered for eating, while taking it off stays possible.
  EXPECT_FALSE(shows(Lang::Life_Eat_btn()));
  tap(Lang::Life_Down());
  auto takingOff = server.take<request::UnEquipLife>();
  // The request names the stone by its sheet id.
  EXPECT_EQ(takingOff.lifeId, oddFang);
  takingOff.reply(0);
  settle();
  EXPECT_TRUE(window->hero()->LifeList.empty());
  EXPECT_TRUE(findAll<EquipLife>(stage.get()).empty());
}

}  // namespace
}  // namespace pelor::test
