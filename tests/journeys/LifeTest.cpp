/*
 * Plays the life stone screens against a sandbox server: wearing, feeding and removing a stone,
 * buying one for dust, and gambling for more. The fixture's lookups give null while a window is
 * off the stage, so the same calls wait for opening and for closing. The journeys slow, script or
 * silence the server, then compare the requests it heard with the client's own bag, hero and
 * player records. Counts and scores are noted just before each action, because earlier steps have
 * already moved them.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/model/items/LifeManager.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/life/BuyLifeContent.h"
#include "ui/life/LifeBagLayer.h"
#include "ui/life/LifeEquipIcon.h"
#include "ui/life/LifeGamblePages.h"
#include "ui/life/LifeGameble.h"
#include "ui/life/LifeLayer.h"
#include "ui/life/LifeRoleCell.h"
#include "ui/life/LifeShopCell.h"
#include "ui/life/LifeShopLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/life/EquipLife.h"
#include "ui/toolkit/life/LifeEatCell.h"
#include "ui/toolkit/life/LifeEatList.h"
#include "ui/toolkit/life/LifeGambleBoard.h"
#include "ui/toolkit/life/LifeGambleToopTip.h"
#include "ui/toolkit/life/LifeGamebleBox.h"
#include "ui/toolkit/life/LifeToopTipBase.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::test {
namespace {

using sandbox::Visit;
using ui::life::LifeLayer;
namespace request = sandbox::request;

class Life : public testing::Test, public Journey {
 protected:
  // Needs the hall in view, since at(0) throws when no MenuLayer is found. An open menu is left
  // alone, so the picture is tapped just to open it.
  void openMenu() {
    wait(0.5);
    if (findAll<ui::hall::MenuLayer>(stage.get()).at(0)->isOpen()) return;
    tapPicture("hall/menu2");
    wait(0.5);
  }

  /// Menu → Life Stones.
  void openLife() {
    openMenu();
    tapPicture("hall/10");
    waitUntil([&] { return window() != nullptr; });
    wait(0.5);
  }

  Ref<LifeLayer> window() const {
    const auto shown = findAll<LifeLayer>(stage.get());
    return shown.empty() ? nullptr : shown.front();
  }

  Ref<LifeEatList> picker() const {
    const auto shown = findAll<LifeEatList>(stage.get());
    return shown.empty() ? nullptr : shown.front();
  }

  Ref<EquipLife> popUp() const {
    const auto shown = findAll<EquipLife>(stage.get());
    return shown.empty() ? nullptr : shown.front();
  }

  /// The picker's rows in view, top first.
  std::vector<Ref<LifeEatCell>> rows() const {
    // Sorted by height on the screen because the order of the search is not relied on;
    // rows().at(0) is then the topmost row. The picker must be open, as its pointer is used
    // unchecked.
    auto cells = findAll<LifeEatCell>(picker().get());
    std::ranges::sort(cells, {}, [](const auto& cell) { return cell->globalBounds().y; });
    return cells;
  }

  // Counts the client's own list, so waiting for it to change waits until the client has taken in
  // the server's answer.
  std::size_t bagSize() const { return Global::lifeMgr()->lifeList().size(); }

  template <class T>
  Ref<T> shown() const {
    const auto all = findAll<T>(stage.get());
    return all.empty() ? nullptr : all.front();
  }

  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }
};

TEST_F(Life, AStoneIsPutOnOnceFedWithValidPlacesAfterAPushAndTakenOffAgain) {
  enterAsVeteran();
  openLife();
  const auto hero = window()->hero();
  ASSERT_TRUE(hero);
  const auto slot = window()->slots()[0];
  // The slot is still empty here and offers itself for a stone; the same flag is expected to go
  // once one is worn and to return after it is taken off.
  EXPECT_TRUE(slot->showsCanEquip());
  const auto cells = findAll<ui::life::LifeRoleCell>(window()->heroList().get());
  EXPECT_TRUE(std::ranges::any_of(cells, &ui::life::LifeRoleCell::hasRedMark));

  // Confirmed twice while the server is slow: one stone goes on.
  tap(slot);
  waitUntil([&] { return picker() != nullptr; });
  wait(0.5);
  tap(rows().at(0));
  // With 800 ms before the answer, the second tap falls while the first request is still open. An
  // instant answer could close the picker first, and the double tap would test nothing.
  sandbox.game->delayMillis = 800;
  tap("Confirm");
  tap("Confirm");
  sandbox.game->delayMillis = 0;
  waitUntil([&] { return picker() == nullptr; });
  // One request for two taps shows that the second was held back in the client, not merely turned
  // down by the server.
  EXPECT_EQ(heard<request::EquipLife>(), 1);
  ASSERT_EQ(hero->LifeList.size(), 1u);
  EXPECT_EQ(slot->life(), hero->LifeList.front());
  EXPECT_FALSE(slot->showsCanEquip());
  // Noted with the stone already on, so the later comparison measures the feeding and not the
  // wearing.
  const int power = hero->CombatScore;

  // Fed with two stones from the bag; a push while the picker is open rebuilds its rows.
  tap(slot);
  // The same tap that opened the picker on an empty slot opens the pop-up now that the slot is
  // filled.
  waitUntil([&] { return popUp() != nullptr; });
  wait(0.5);
  tap("Feed");
  waitUntil([&] { return picker() != nullptr; });
  wait(0.5);
  tap(rows().at(0));
  tap(rows().at(1));
  EXPECT_EQ(picker()->chosen().size(), 2u);
  sandbox.game->act("life.push", {});
  // The push drops the choice of two, and the emptied choice is the sign that the rows have been
  // rebuilt. Both stones must then be chosen again, through rows() looked up anew.
  waitUntil([&] { return picker()->chosen().empty(); });
  wait(0.2);
  const auto before = bagSize();
  tap(rows().at(0));
  tap(rows().at(1));
  const auto worn = hero->LifeList.front();
  // Copied as a number because the worn record is expected to change in place: read later through
  // the same pointer, it shows the new experience.
  const int experience = worn->Exp;
  tap("Confirm");
  // The two chosen stones are used up, so a bag of 10 would go to 8; the worn stone is not counted
  // in the bag.
  waitUntil([&] { return bagSize() == before - 2; });
  wait(0.3);
  EXPECT_EQ(heard<request::LifeEat>(), 1);
  EXPECT_GT(worn->Exp, experience);
  // An equal score is accepted, since what must grow is the stone's experience.
  EXPECT_GE(hero->CombatScore, power);
  // The picker is still open after a feeding, with nothing chosen, ready for the next one.
  EXPECT_TRUE(picker()->chosen().empty());

  // Taken off: the stone is back in the bag and the slot can be filled again.
  const auto held = bagSize();
  tap("Take off");
  waitUntil([&] { return bagSize() == held + 1; });
  wait(0.3);
  EXPECT_EQ(popUp(), nullptr);
  EXPECT_TRUE(hero->LifeList.empty());
  EXPECT_TRUE(slot->showsCanEquip());
}

TEST_F(Life, AStoneIsBoughtOnceForDustThenFedInThePouchAndChosenAgain) {
  enterAsVeteran();
  openLife();
  const int score = player()->LifeScore;
  tap("Exchange");
  waitUntil([&] { return shown<ui::life::LifeShopLayer>() != nullptr; });
  wait(0.5);
  const auto cells = findAll<ui::life::LifeShopCell>(stage.get());
  ASSERT_FALSE(cells.empty());
  // Picks the leftmost cell by its place on the screen. The iterator can be dereferenced because
  // the list was just asserted not to be empty.
  const auto first =
      *std::ranges::min_element(cells, {}, [](const auto& cell) { return cell->globalBounds().x; });
  const int price = first->good()->price;
  // The sheet's row is fetched before the purchase, as its name is needed for the message after
  // the shop has sold the stone.
  const auto stone = SheetLifeData::findByPK(first->good()->info()->ID);
  ASSERT_TRUE(stone);
  tap(first);
  waitUntil([&] { return shown<ui::life::BuyLifeContent>() != nullptr; });
  wait(0.5);
  const auto held = bagSize();
  // Both taps must land before the answer, as with the doubled confirmation of a worn stone.
  sandbox.game->delayMillis = 600;
  tap(findAll<GameButton>(shown<ui::life::BuyLifeContent>().get()).at(0));
  tap(findAll<GameButton>(shown<ui::life::BuyLifeContent>().get()).at(0));
  sandbox.game->delayMillis = 0;
  // Bought, it shrinks away before it goes.
  waitUntil([&] {
    // Ends on either outcome, and the expectation below tells them apart: a window that vanished
    // without shrinking is already null there and fails.
    const auto buying = shown<ui::life::BuyLifeContent>();
    return !buying || buying->isClosing();
  });
  EXPECT_NE(shown<ui::life::BuyLifeContent>(), nullptr);
  waitUntil([&] { return shown<ui::life::BuyLifeContent>() == nullptr; });
  EXPECT_EQ(heard<request::BuyLife>(), 1);
  // A second purchase would show here too: at a price of 30, a score of 100 must end at 70, not
  // 40, and the bag must gain one stone, not two.
  EXPECT_EQ(player()->LifeScore, score - price);
  EXPECT_EQ(bagSize(), held + 1);
  // The shop says what it sold, as the other shops do.
  waitFor(fmt::format("You gain {} ×1", stone->Name));
  tap(shown<ui::life::LifeShopLayer>()->windowClose());
  waitUntil([&] { return window() != nullptr; });

  // The pouch shows its first stone; a feeding chooses the fed stone again at its new level.
  tap("Stone pouch");
  waitUntil([&] { return shown<ui::life::LifeBagLayer>() != nullptr; });
  wait(0.5);
  const auto bag = shown<ui::life::LifeBagLayer>();
  ASSERT_TRUE(bag->detail());
  EXPECT_EQ(bag->grid()->selectedIndex(), 0);
  const auto fed = bag->grid()->selected<LifeDB>();
  // The place in the bag is noted before the feeding, to show afterwards that the stone has not
  // moved.
  const int place = Global::lifeMgr()->getIndexByLifeDB(fed);
  tap(findAll<GameButton>(bag->detail().get()).at(0));
  waitUntil([&] { return picker() != nullptr; });
  wait(0.6);
  tap(rows().at(0));
  tap(rows().at(1));
  const auto before = bagSize();
  tap("Confirm");
  waitUntil([&] { return bagSize() == before - 2; });
  wait(0.3);
  EXPECT_EQ(heard<request::LifeEat>(), 1);
  const auto again = bag->grid()->selected<LifeDB>();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Id, fed->Id);
  // Unlike the worn stone, a stone in the bag is expected to come back as a new record: fed keeps
  // the old experience while again carries the higher one, under the same Id.
  EXPECT_GT(again->Exp, fed->Exp);
  EXPECT_EQ(Global::lifeMgr()->getIndexByLifeDB(again), place);

  // A tap in the corner of the stage, outside the pop-up, closes it.
  stage.tap({4, 4});
  waitUntil([&] { return popUp() == nullptr; });
  tap("Put on");
  waitUntil([&] { return window() != nullptr; });
}

TEST_F(Life, AGambleLocksThePageUntilItsBoardHasFilledWhateverTheServerSends) {
  enterAsVeteran();
  openLife();
  tap("Stone board");
  waitUntil([&] { return shown<ui::life::LifeTypeListContent>() != nullptr; });
  wait(0.5);
  tap(shown<ui::life::LifeTypeListContent>()->cards().at(0)->button());
  waitUntil([&] { return shown<ui::life::LifeGameble>()->detailPage() != nullptr; });
  wait(0.5);
  const auto gamble = shown<ui::life::LifeGameble>();
  const auto page = gamble->detailPage();
  const int silver = player()->Money;
  const auto held = bagSize();

  tap("Summon once");
  // Checked before any wait for the server, so the lock has to come from the tap itself. The way
  // out is hidden with it, so the window cannot be closed in the middle of a gamble.
  EXPECT_TRUE(page->isLocked());
  EXPECT_FALSE(gamble->windowClose()->visible());
  // At least Rewarding, not exactly: the board may have moved past that state between two looks.
  // The page must still be locked then, and comes free within the 2.1 s that follow.
  waitUntil([&] { return page->board()->state() >= LifeGambleBoard::Rewarding; });
  EXPECT_TRUE(page->isLocked());
  wait(2.1);
  EXPECT_FALSE(page->isLocked());
  EXPECT_TRUE(gamble->windowClose()->visible());
  EXPECT_EQ(heard<request::GambleLife>(), 1);
  // One summon costs 20000 silver, so 50000 would leave 30000.
  EXPECT_EQ(player()->Money, silver - 20000);
  EXPECT_EQ(bagSize(), held + 1);

  // The won box shows its stone; the pouch leads back here.
  const auto won = std::ranges::find_if(page->board()->boxes(), &LifeGamebleBox::isGet);
  // Guards the dereference below: with no won box, find_if returns the end.
  ASSERT_NE(won, page->board()->boxes().end());
  tap(*won);
  waitUntil([&] { return shown<LifeGambleToopTip>() != nullptr; });
  stage.tap({4, 4});
  waitUntil([&] { return shown<LifeGambleToopTip>() == nullptr; });
  tapPicture("life/bagbtn");
  waitUntil([&] { return shown<ui::life::LifeBagLayer>() != nullptr; });
  wait(0.5);
  tap(shown<ui::life::LifeBagLayer>()->windowClose());
  waitUntil([&] { return shown<ui::life::LifeGameble>() != nullptr; });
  wait(0.5);

  // A page that slides takes no gamble, coming in or going out, and the way out stays.
  const int before = heard<request::GambleLife>();
  // Searches at the moment of the call, because the details come onto the stage with the tap on a
  // card and a reference taken earlier would have nothing to point to.
  const auto offerOf = [&](std::size_t place) {
    return findAll<GameButton>(shown<ui::life::LifeDetailsContent>()->offers().at(place).get())
        .at(0);
  };
  // The two taps follow each other without a pause, so the second meets the page while it is still
  // sliding in.
  stage.tap(shown<ui::life::LifeTypeListContent>()->cards().at(0)->button());
  stage.tap(offerOf(0));
  waitUntil([&] { return shown<ui::life::LifeGameble>()->detailPage() != nullptr; });
  wait(0.5);
  // Compared with the count noted above and not with zero, as the first summon has already been
  // heard.
  EXPECT_EQ(heard<request::GambleLife>(), before);
  const auto buttons = findAll<GameImageButton>(stage.get());
  // The button that leads back is found by its picture's address, having no text to look for. The
  // offer is tapped right behind it, while the page slides out.
  stage.tap(*std::ranges::find(buttons, "images/gameble_btn2", &GameImageButton::url));
  stage.tap(offerOf(1));
  waitUntil([&] { return shown<ui::life::LifeGameble>()->detailPage() == nullptr; });
  wait(0.5);
  EXPECT_EQ(heard<request::GambleLife>(), before);
  EXPECT_TRUE(shown<ui::life::LifeGameble>()->windowClose()->visible());

  // Seventeen stones, one above the decoys' qualities, one that no row names: each unlocks.
  tap(shown<ui::life::LifeTypeListContent>()->cards().at(0)->button());
  waitUntil([&] { return shown<ui::life::LifeGameble>()->detailPage() != nullptr; });
  wait(0.5);
  const auto again = shown<ui::life::LifeGameble>()->detailPage();
  for (const std::string script : {"seventeen", "quality6", "unknown"}) {
    // Names the script in a failure's message, as the three passes share the same lines.
    SCOPED_TRACE(script);
    sandbox.game->act("life.script", {script});
    tap("Summon once");
    EXPECT_TRUE(again->isLocked());
    waitUntil([&] { return !again->isLocked(); });
  }

  sandbox.game->act("life.fill", {});
  // 240 stones fill the pouch; the wait makes sure the client knows it before the next summon is
  // tried.
  waitUntil([&] { return bagSize() == 240; });
  const int asked = heard<request::GambleLife>();
  tap("Summon once");
  // The refusal comes from the client: the message shows, the page does not lock, and half a
  // second later the server has still heard no further request.
  EXPECT_TRUE(shows("Your stone pouch is full."));
  EXPECT_FALSE(again->isLocked());
  wait(0.5);
  EXPECT_EQ(heard<request::GambleLife>(), asked);
}

TEST_F(Life, AGambleWhoseReplyIsLostWithTheLinkUnlocksThePage) {
  // Installed before the player enters, so the visit starts with a handler that takes the gamble
  // and answers nothing.
  sandbox.game->onVisit = {sandbox.game, [](Visit& visit) {
                             visit.on<request::GambleLife>([](Visit&, const auto&) {});
                           }};
  enterAsVeteran();
  openLife();
  tap("Stone board");
  waitUntil([&] { return shown<ui::life::LifeTypeListContent>() != nullptr; });
  wait(0.5);
  tap(shown<ui::life::LifeTypeListContent>()->cards().at(0)->button());
  waitUntil([&] { return shown<ui::life::LifeGameble>()->detailPage() != nullptr; });
  wait(0.5);
  const auto gamble = shown<ui::life::LifeGameble>();
  const auto page = gamble->detailPage();

  tap("Summon once");
  // The link may be cut just after the server has the request; cut sooner, the request itself
  // could be lost and not the reply.
  waitUntil([&] { return heard<request::GambleLife>() == 1; });
  EXPECT_TRUE(page->isLocked());
  sandbox.game->dropConnections();
  // The OK belongs to the notice of the lost link, and its showing marks the moment when the page
  // must be free again.
  waitFor("OK");
  EXPECT_FALSE(page->isLocked());
  EXPECT_TRUE(gamble->windowClose()->visible());
  // Unlocking has to reach the offers as well, or the page would look free and still take no new
  // gamble.
  EXPECT_TRUE(page->offers().at(0)->isEnabled());
}

}  // namespace
}  // namespace pelor::test
